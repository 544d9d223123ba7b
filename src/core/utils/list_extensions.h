#pragma once

#include <iterator>
#include <utility>

#include "platform/platform.h"

namespace VXCore::ListExtensions {

/// An empty list gives the element type's empty value.
template <class List>
typename List::value_type GetRandom(const List& list) {
    if (list.empty()) return {};
    return platform::Rng().Pick(list);
}

/// Makes one random cycle of the list: no element stays in its place.
template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[platform::Rng().Range(0, i)], list[i]);
}

} // namespace VXCore::ListExtensions
