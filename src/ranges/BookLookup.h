// Look-ups in the nested tables of the built-in books.
#pragma once

// The leaf that the keys lead to, in turn; null when one of them is missing.
template <class Leaf>
const Leaf* FindLeaf(const Leaf& leaf) {
    return &leaf;
}

template <class Table, class Key, class... Keys>
const auto* FindLeaf(const Table& table, const Key& key, const Keys&... keys) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : FindLeaf(entry->second, keys...);
}

template <class Leaf>
Leaf CopyOrEmpty(const Leaf* leaf) {
    return leaf ? *leaf : Leaf{};
}
