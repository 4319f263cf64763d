// Helpers for vectors and arrays. Asking an empty list for an element is a checked error.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "platform/random/random.h"

namespace kio::Utils {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<List&>()))>;

/// The element at the nearest index that the list has.
template <class List>
decltype(auto) GetClampled(List&& list, int index) {
    Check(Count(list) > 0, "Asked an empty list for an element");
    return list[std::clamp(index, 0, Count(list) - 1)];
}

template <class List>
decltype(auto) FirstElement(List&& list) {
    return GetClampled(list, 0);
}

template <class List>
decltype(auto) LastElement(List&& list) {
    return GetClampled(list, Count(list) - 1);
}

template <class List>
int GetRandomIndex(const List& list, RandomGenerator& random = Random::Shared()) {
    return random.Range(0, Count(list));
}

template <class List>
ElementOf<List> GetRandom(const List& list, RandomGenerator& random = Random::Shared()) {
    return GetClampled(list, GetRandomIndex(list, random));
}

template <class T>
T RemoveRandom(std::vector<T>& list) {
    const int index = GetRandomIndex(list);
    T taken = std::move(GetClampled(list, index));
    list.erase(list.begin() + index);
    return taken;
}

/// Of the first element that equals `sought`, or for which the predicate `sought` holds; else -1.
template <class List, class Sought>
int IndexOfItem(const List& list, const Sought& sought) {
    for (int i = 0; i < Count(list); ++i) {
        if constexpr (std::is_invocable_v<const Sought&, const ElementOf<List>&>) {
            if (std::invoke(sought, list[i])) return i;
        } else {
            if (list[i] == sought) return i;
        }
    }
    return -1;
}

template <class List>
bool ContainsItem(const List& list, const ElementOf<List>& item) {
    return IndexOfItem(list, item) >= 0;
}

/// The highest index for which the predicate holds, else -1.
template <class List, class Predicate>
int IndexOfMax(const List& list, Predicate holds) {
    int index = Count(list) - 1;
    while (index >= 0 && !std::invoke(holds, list[index])) --index;
    return index;
}

template <class List, class Predicate>
ElementOf<List> First(const List& list, Predicate holds, ElementOf<List> defaultValue = {}) {
    const auto found = std::find_if(std::begin(list), std::end(list), holds);
    return found == std::end(list) ? defaultValue : *found;
}

template <class List, class Predicate>
ElementOf<List> Second(const List& list, Predicate holds, ElementOf<List> defaultValue = {}) {
    int matches = 0;
    return First(list, [&](const auto& element) { return holds(element) && ++matches == 2; }, std::move(defaultValue));
}

/// The earliest element with the smallest key; none for an empty list.
template <class List, class Key>
std::optional<ElementOf<List>> GetMin(const List& list, Key key) {
    if (Count(list) == 0) return std::nullopt;
    return *std::min_element(std::begin(list), std::end(list),
                             [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// The indices by rising key. In all these orderings, equal keys keep their order.
template <class List, class Key, class Before = std::less<>>
std::vector<int> OrderIndexes(const List& list, Key key, Before before = {}) {
    std::vector<int> order(std::size(list));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return before(std::invoke(key, list[a]), std::invoke(key, list[b])); });
    return order;
}

template <class List, class Key>
std::vector<int> OrderAndGetOrderedIndexes(const List& list, Key key) {
    return OrderIndexes(list, key);
}

template <class List, class Key>
std::vector<int> OrderIndexesDescending(const List& list, Key key) {
    return OrderIndexes(list, key, std::greater<>());
}

/// For each element, its place from 0 when the highest key comes first.
template <class List, class Key>
std::vector<int> GetRanksDescending(const List& list, Key key) {
    return OrderIndexes(OrderIndexesDescending(list, key), std::identity());
}

/// A copy whose first elements are rotated by one.
template <class List>
List shiftLeft(List list, int firstXElementsOnly) {
    Check(firstXElementsOnly >= 1 && firstXElementsOnly <= Count(list), "Shifted elements that the list lacks");
    std::rotate(list.begin(), list.begin() + 1, list.begin() + firstXElementsOnly);
    return list;
}

template <class List>
List shiftRight(List list, int firstXElementsOnly) {
    Check(firstXElementsOnly >= 1 && firstXElementsOnly <= Count(list), "Shifted elements that the list lacks");
    std::rotate(list.begin(), list.begin() + firstXElementsOnly - 1, list.begin() + firstXElementsOnly);
    return list;
}

/// `count` consecutive indices around `index`, moved to fit a list of that length. An even count has one more before.
inline std::vector<int> GetElementsAroundIndex(int length, int index, int count) {
    count = std::max(std::min(count, length), 0);
    std::vector<int> window(count);
    std::iota(window.begin(), window.end(), std::max(std::min(index - count / 2, length - count), 0));
    return window;
}

}  // namespace kio::Utils
