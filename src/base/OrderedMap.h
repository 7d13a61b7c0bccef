// A hash map that is walked in the order in which its keys were first added.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

// Walking it gives read-only pairs: change a value through operator[], at() or iterator.value().
// As with a vector, adding a key invalidates references to the values.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;
