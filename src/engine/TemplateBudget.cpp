/*
 * Counts down the bytes and nodes one template may still use, and walks a value to charge for it
 * in full before copying it.
 */
#include "engine/TemplateBudget.h"

namespace {

constexpr int deepest = 128;
constexpr std::size_t bytesPerValue = 32;

}  // namespace

void TemplateBudget::CheckDepth(int depth) {
    if (depth > deepest) throw std::runtime_error("入れ子が深すぎます");
}

void TemplateBudget::Spend(std::size_t bytes) {
    // Compared first, because the unsigned subtraction would wrap round.
    if (bytes > bytesLeft) throw std::runtime_error("展開すると大きすぎます");
    bytesLeft -= bytes;
}

void TemplateBudget::SpendNode() {
    if (--nodesLeft < 0) throw std::runtime_error("ノードが多すぎます");
}

Json TemplateBudget::Copy(const Json& value, int depth) {
    SpendOn(value, depth);
    return value;
}

void TemplateBudget::SpendOn(const Json& value, int depth) {
    CheckDepth(depth);
    // {"a": "xyz"} costs 68: 32 for the object, 1 for the key and 32 + 3 for the text.
    Spend(bytesPerValue + (value.is_string() ? value.get_ref<const std::string&>().size() : 0));
    if (!value.is_structured()) return;
    for (auto inner = value.begin(); inner != value.end(); ++inner) {
        if (value.is_object()) Spend(inner.key().size());
        SpendOn(*inner, depth + 1);
    }
}
