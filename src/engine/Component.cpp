/*
 * Passes a component's lookups and lifetime on to its node, and keeps the table from names to
 * factories.
 */
#include "engine/Component.h"

#include <map>

#include "engine/Node.h"

namespace {

std::map<std::string, Component::Factory> factories;

}  // namespace

Node& Component::Find(std::string_view path) const {
    return node->Find(path);
}

std::weak_ptr<const void> Component::Life() const {
    return node->Life();
}

// Needs the node, as Find and Life do, so none of them works inside a constructor.
RoutineHandle Component::StartRoutine(Routine routine) const {
    return Routines::Start(std::move(routine), Life());
}

void Component::Register(const std::string& name, Factory factory) {
    // A name registered again takes the new factory.
    factories[name] = factory;
}

Component::Factory Component::FactoryOf(const std::string& name) {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}
