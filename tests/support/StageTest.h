// The fixture of engine and framework tests: the running application, with an empty stage for a screen.
#pragma once

#include "support/AppTest.h"

class StageTest : public AppTest {
protected:
    using Events = std::vector<std::string>;

    StageTest();
    ~StageTest() override { Quit(); }

    // A node with an area, as yet without a hit shape.
    Node& AddArea(Node& parent, const std::string& name, Vec3 position = {}, Vec2 size = {100, 100});

    // Adds a file to this test's own copy of the resource folder, or replaces one that was not yet loaded.
    void WriteResource(const std::string& path, const std::string& text);

    // A callback that adds `event` to what TakeEvents gives next.
    std::function<void()> Note(std::string event);
    Events TakeEvents() { return std::exchange(events, {}); }

    Handle<Node> stage;
    Events events;
};
