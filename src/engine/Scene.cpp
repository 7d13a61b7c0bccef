/*
 * Runs a frame in a fixed order: the clock, pointer events, due routines, and last the freeing of
 * nodes that were handed to FreeLater, which stay allocated until then.
 */
#include "engine/Scene.h"

#include "engine/Pointer.h"
#include "engine/Time.h"

namespace {

std::vector<std::unique_ptr<Node>> destroyed;
std::uint64_t revision = 0;
bool isEnglish = false;

// Routines first: their locals may still refer to the nodes.
void CleanUp() {
    Routines::Sweep();
    destroyed.clear();
}

}  // namespace

Node& Scene::Root() {
    static Node root("Scene");
    root.isActive = true;
    return root;
}

void Scene::RunFrame(double realSeconds) {
    Time::Advance(realSeconds);
    Pointer::Dispatch();
    Routines::ResumeDue();
    CleanUp();
    // Taken up once, at the end of a frame, so the pointer events and routines before it see one
    // language; the switch counts as a change to draw.
    if (isEnglish != Caption::IsEnglish()) {
        isEnglish = !isEnglish;
        NoteChange();
    }
}

void Scene::Clear() {
    Root().DestroyChildren();
    CleanUp();
}

std::uint64_t Scene::Revision() {
    return revision;
}

void Scene::NoteChange() {
    ++revision;
}

bool Scene::IsEnglish() {
    return isEnglish;
}

void Scene::FreeLater(std::unique_ptr<Node> node) {
    destroyed.push_back(std::move(node));
}
