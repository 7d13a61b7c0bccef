// What the asset registry hands out: a template, a picture, a sound clip or nothing.
#pragma once

#include <variant>

#include "engine/Picture.h"
#include "engine/Template.h"
#include "platform/AudioClip.h"

using Clip = std::shared_ptr<const AudioClip>;

// In the order of Asset's alternatives.
enum class AssetKind { Any, Template, Sprite, Clip };
using Asset = std::variant<std::monostate, ObjectTemplate, Sprite, Clip>;

inline bool IsOfKind(const Asset& asset, AssetKind kind) {
    return kind == AssetKind::Any ? asset.index() != 0 : asset.index() == static_cast<std::size_t>(kind);
}

// Null when the asset is of another kind.
template <class Pointer>
Pointer As(const Asset& asset) {
    const Pointer* const value = std::get_if<Pointer>(&asset);
    return value ? *value : nullptr;
}
