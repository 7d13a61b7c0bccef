/*
 * Runs the tree of nodes: ownership, lifetime, visibility, placing and the calls into components.
 * A parent owns its children and keeps them sorted from the greatest z to the least. Whether a
 * node is active follows from its own switch and its parent's state, and UpdateActive carries a
 * change down the tree. Component callbacks may alter the tree while it is being walked, so the
 * loops around them go by index and check the state again, and Destroy hands the node to
 * Scene::FreeLater.
 */
#include "engine/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/Guarded.h"
#include "engine/Scene.h"
#include "engine/TextLayout.h"

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

bool IsFarther(const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
    return a->Position().z > b->Position().z;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    // Stops below the scene's root, whose name is left out.
    return parent && parent != &Scene::Root() ? parent->Path() + "/" + name : name;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *child;
    adopted.parent = this;
    // Found before `child` is moved from, since the comparison reads it. A newcomer goes after the
    // siblings of equal depth.
    const auto place = std::upper_bound(children.begin(), children.end(), child, IsFarther);
    children.insert(place, std::move(child));
    // Under a destroyed parent the child is dead at once, so handles to it find it gone.
    if (!life) adopted.EndLife();
    adopted.UpdateActive();
    return adopted;
}

Node& Node::AddChild(std::string childName) {
    return Adopt(std::make_unique<Node>(std::move(childName)));
}

// The copy has no parent, so nothing in it becomes active until it is adopted under an active
// node.
std::unique_ptr<Node> Node::Clone() const {
    auto copy = std::make_unique<Node>(name);
    copy->isShown = isShown;
    copy->hasHitShape = hasHitShape;
    copy->hitRadius = hitRadius;
    copy->position = position;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->color = color;
    copy->clip = clip;
    copy->look = look;
    // Components are made afresh by their factories; what they held is not copied.
    for (const auto& component : components) copy->Add(component->factory);
    copy->children.reserve(children.size());
    for (const auto& child : children) copy->Adopt(child->Clone());
    return copy;
}

void Node::Destroy() {
    if (!life || !parent) return;
    // Hidden while still alive and in its place, so that OnDisable can still reach the node and
    // its surroundings.
    Hide();
    if (!life) return;  // an OnDisable has destroyed it, or an ancestor
    EndLife();
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto self = std::find_if(siblings.begin(), siblings.end(),
                                   [this](const auto& node) { return node.get() == this; });
    Scene::FreeLater(std::move(*self));
    siblings.erase(self);
}

void Node::DestroyChildren() {
    while (life && !children.empty()) children.back()->Destroy();
}

// The children stay attached but lose their life too, so handles into the whole subtree expire
// together.
void Node::EndLife() {
    life.reset();
    for (const auto& child : children) child->EndLife();
}

Node& Node::Find(std::string_view path) const {
    if (Node* const found = TryFind(path)) return *found;
    throw std::runtime_error("Node:「" + Path() + "/" + std::string(path) + "」が見つかりません");
}

// The first child of a matching name decides. If two are called "a", then "a/b" is sought in the
// first alone.
Node* Node::TryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name != first) continue;
        return slash == std::string_view::npos ? child.get() : child->TryFind(path.substr(slash + 1));
    }
    return nullptr;
}

void Node::Show(bool shown) {
    isShown = shown;
    UpdateActive();
}

void Node::UpdateActive() {
    const bool active = isShown && parent && parent->isActive;
    // The children depend on this state, so when it stays the same the subtree needs no visit.
    if (active == isActive) return;
    isActive = active;
    Scene::NoteChange();
    // By index, since a callback may add components and children; those are told as they are added.
    for (std::size_t i = 0, count = components.size(); i < count && isActive == active; ++i) {
        // An exception in one component must not keep the others from being told. If a callback
        // switches the node back, a nested call tells the components and this loop stops.
        Guarded([&] { active ? components[i]->OnEnable() : components[i]->OnDisable(); });
    }
    for (std::size_t i = 0; i < children.size();) {
        Node* const child = children[i].get();
        child->UpdateActive();
        // A callback that destroys or reorders children shifts the rest. A second visit changes nothing.
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
}

void Node::NoteChange() const {
    if (isActive) Scene::NoteChange();
}

void Node::SetPosition(Vec3 value) {
    // Compared before Change overwrites the old depth.
    const bool changesDepth = value.z != position.z;
    Change(position, value);
    if (changesDepth && parent) parent->SortChildren();
}

void Node::SortChildren() {
    std::stable_sort(children.begin(), children.end(), IsFarther);
}

void Node::SetScale(Vec3 value) {
    Change(scale, value);
}

void Node::SetRotation(Vec3 value) {
    Change(rotation, value);
}

void Node::Turn(float degrees) {
    // The remainder keeps the angle within a turn, and so its precision, however long the node
    // spins: 350 and 20 give 10.
    SetRotation({rotation.x, rotation.y, std::fmod(rotation.z + degrees, 360.0f)});
}

Transform Node::LocalTransform() const {
    if (rotation == Vec3{}) return {{scale.x, 0}, {0, scale.y}, position.XY()};
    const float cos = std::cos(rotation.z * radiansPerDegree);
    const float sin = std::sin(rotation.z * radiansPerDegree);
    // Turns about x and y only narrow the flat picture: 60 degrees about y halves its width, and
    // past 90 it is mirrored.
    return {Vec2{cos, sin} * (scale.x * std::cos(rotation.y * radiansPerDegree)),
            Vec2{-sin, cos} * (scale.y * std::cos(rotation.x * radiansPerDegree)), position.XY()};
}

Transform Node::WorldTransform() const {
    // Worked out anew up to the top on each call, so the cost grows with depth.
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 value) {
    const Vec2 local = parent ? parent->WorldTransform().InversePoint(value) : value;
    SetPosition({local.x, local.y, position.z});
}

void Node::SetLook(Look value) {
    look = std::move(value);
    textLayout.reset();
    NoteChange();
}

void Node::SetCaption(Caption value) {
    // Must come before Change, since `value` is moved from there. An equal caption keeps its
    // layout.
    if (value != look.text) textLayout.reset();
    Change(look.text, std::move(value));
}

const TextLayout& Node::GetTextLayout() const {
    // Laid out only when asked for, and again after a change of language, which is noticed here.
    if (!textLayout || textLayout->isEnglish != Scene::IsEnglish()) {
        const std::string& text = Scene::IsEnglish() ? look.text.english : look.text.japanese;
        textLayout = std::make_unique<TextLayout>(TextLayout::Of(text, look.textStyle));
        textLayout->isEnglish = Scene::IsEnglish();
    }
    return *textLayout;
}

Component& Node::Add(Component::Factory factory) {
    Component& added = *components.emplace_back(factory());
    added.node = this;
    added.factory = factory;
    // Told only once `node` is set, since OnEnable may use it. On an inactive node, UpdateActive
    // tells it later.
    if (isActive) added.OnEnable();
    return added;
}

void Node::SendPointer(PointerAction action) {
    // The count is fixed first, so components added by a handler miss this action. The loop ends
    // once a handler destroys the node.
    for (std::size_t i = 0, count = components.size(); i < count && life; ++i) {
        Guarded([&] { components[i]->OnPointer(action); });
    }
}
