/*
 * Clones a node under a new parent and sets its local rotation so that the angles summed up to the
 * root match the pattern's.
 */
#include "framework/Kelvo_CloneMaker.h"

namespace {

Vec3 SceneRotation(const Node* node) {
    Vec3 sum;
    for (; node; node = node->Parent()) sum = sum + node->Rotation();
    return sum;
}

}  // namespace

Node& Kelvo_CloneMaker::Make(const Node& pattern, Node& parent) {
    std::unique_ptr<Node> copy = pattern.Clone();
    // With sums of 90 for the pattern and 30 for the parent, the copy gets 60.
    copy->SetRotation(SceneRotation(&pattern) - SceneRotation(&parent));
    return parent.Adopt(std::move(copy));
}
