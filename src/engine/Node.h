// One object of the scene tree. A parent owns its children; everything else holds a Handle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Look.h"

struct TextLayout;

class Node {
public:
    explicit Node(std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // From the top of its tree.
    std::string Path() const;
    std::weak_ptr<const void> Life() const { return life; }

    // The tree. Siblings are drawn from far to near, and at equal depth in the order they were added.
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node& Adopt(std::unique_ptr<Node> child);
    Node& AddChild(std::string childName);
    // A copy of the whole subtree, without a parent. Its components are fresh ones of the same classes.
    std::unique_ptr<Node> Clone() const;
    // Takes the subtree out of look-ups, input and routines at once, and frees it when the frame ends; so a
    // handler or routine may destroy its own node.
    void Destroy();
    void DestroyChildren();

    // Paths are names joined by slashes. Find throws when there is no such node.
    Node& Find(std::string_view path) const;
    Node* TryFind(std::string_view path) const;

    void Show(bool shown = true);
    void Hide() { Show(false); }
    bool IsShown() const { return isShown; }
    // Shown, with every ancestor, in the scene.
    bool IsActive() const { return isActive; }

    // Placement, relative to the parent. Angles are degrees: z turns anticlockwise, x and y flip like a card.
    Vec3 Position() const { return position; }
    Vec3 Scale() const { return scale; }
    Vec3 Rotation() const { return rotation; }
    void SetPosition(Vec3 value);
    void SetScale(Vec3 value);
    void SetRotation(Vec3 value);
    void Turn(float degrees);
    Transform LocalTransform() const;
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 value);

    // Multiplies what the node and everything below it draw.
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }

    const Look& GetLook() const { return look; }
    void SetLook(Look value);
    const Sprite& GetSprite() const { return look.sprite; }
    void SetSprite(Sprite value) { Change(look.sprite, std::move(value)); }
    const std::string& Text() const { return look.text.Current(); }
    void SetText(const std::string& value) { SetCaption({value, value}); }
    void SetCaption(Caption value);
    void SetDrawn(bool value) { Change(look.isDrawn, value); }
    // The text in the current language, set in lines.
    const TextLayout& GetTextLayout() const;

    // With a hit shape the node's area takes the pointer, whether or not anything listens.
    bool HasHitShape() const { return hasHitShape; }
    void AddHitShape() { hasHitShape = true; }
    // A radius makes the hit shape the disc of that radius about the area's centre, in the node's units, as
    // far as it lies within the area; 0 takes the whole area.
    float HitRadius() const { return hitRadius; }
    void SetHitRadius(float radius) { hitRadius = radius; }

    // Confines drawing and hits of the subtree. In the parent's units, so it stays put when the node moves.
    const std::optional<Rect>& Clip() const { return clip; }
    void SetClip(Rect value) { Change(clip, std::optional(value)); }

    Component& Add(Component::Factory factory);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&Component::Make<T>));
    }
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (T* const match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // Throws when the node has no such component.
    template <class T>
    T& Get() const {
        if (T* const match = TryGet<T>()) return *match;
        throw std::runtime_error("Node:「" + Path() + "」に必要なコンポーネントがありません");
    }
    void SendPointer(PointerAction action);

private:
    friend class Scene;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        NoteChange();
    }
    void NoteChange() const;
    void UpdateActive();
    void EndLife();
    void SortChildren();

    std::string name;
    std::shared_ptr<const void> life = std::make_shared<char>();
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    bool isShown = true;
    bool isActive = false;
    bool hasHitShape = false;
    float hitRadius = 0;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    Vec3 rotation;
    Color color;
    std::optional<Rect> clip;
    Look look;
    mutable std::unique_ptr<TextLayout> textLayout;
};
