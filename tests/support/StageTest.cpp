/*
 * Starts the application without letting it reach its title, and puts an empty node in the layout
 * for tests to build on. Its helpers add nodes, replace resource files and record callbacks as a
 * list of events.
 */
#include "support/StageTest.h"

#include <fstream>

#include "engine/Scene.h"
#include "framework/Kelvo_LayoutController.h"
#include "platform/Resources.h"
#include "platform/native/ProgramFolder.h"

namespace fs = std::filesystem;

StageTest::StageTest() {
    BeginLaunch();
    Scene::Root().Find("Initializer").Destroy();  // before it can ask for the title
    stage = Kelvo_LayoutController::TF->AddChild("Stage");
}

Node& StageTest::AddArea(Node& parent, const std::string& name, Vec3 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetPosition(position);
    node.SetLook({.size = size});
    return node;
}

void StageTest::WriteResource(const std::string& path, const std::string& text) {
    const fs::path folder = dataFolder / "assets";
    // The first call copies all assets and points Resources at the copy; later calls write into
    // that same copy. The program's own assets stay as they are.
    if (!fs::exists(folder)) {
        fs::copy(ProgramFolder() / "assets", folder, fs::copy_options::recursive);
        Resources::SetFolder(folder);
    }
    fs::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << text;
}

std::function<void()> StageTest::Note(std::string event) {
    // The callback holds a pointer to the fixture, so it must not run after the test. Each run
    // adds the event once more.
    return [this, event = std::move(event)] { events.push_back(event); };
}
