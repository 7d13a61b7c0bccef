// Behaviour attached to a node. A template names a component by the name it was registered under.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"

class Node;

enum class PointerAction { Click, Enter, Exit, Press, Release };

class Component {
public:
    using Factory = std::unique_ptr<Component> (*)();

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not yet known inside the constructor.
    Node& GetNode() const { return *node; }
    Node& Find(std::string_view path) const;
    std::weak_ptr<const void> Life() const;

    // Runs the first step at once. The routine goes on while the node is hidden, and ends with it.
    RoutineHandle StartRoutine(Routine routine) const;

    // The node has come to be shown in the scene, or has ceased to be (hidden or destroyed).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // The pointer did something to the node's hit shape.
    virtual void OnPointer(PointerAction) {}

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }
    template <class T>
    static void Register(const std::string& name) {
        Register(name, &Make<T>);
    }
    static void Register(const std::string& name, Factory factory);
    // Null for a name that was never registered.
    static Factory FactoryOf(const std::string& name);

private:
    friend class Node;

    Node* node = nullptr;
    Factory factory = nullptr;  // gives a copy of the node a fresh component of the same class
};
