/*
 * Keeps the entries in a vector, which gives the order, and beside it a sorted index from each key
 * to its position there. Lookups go through the index, while iteration and comparison use the
 * vector alone. New entries go in at the end through `try_emplace`, and whatever moves existing
 * entries must rebuild the index before the next lookup.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace kio {

/// A map that keeps its entries in the order they were added, and is saved in that order. Leave the keys of its
/// entries as they are.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // When a key is listed twice, the first entry wins.
        for (const value_type& entry : entries) try_emplace(entry.first, entry.second);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const Key& key) {
        const auto place = index_.find(key);
        return place == index_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(place->second);
    }
    const_iterator find(const Key& key) const {
        const auto place = index_.find(key);
        return place == index_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(place->second);
    }
    bool contains(const Key& key) const { return find(key) != end(); }

    // Casting away const is sound here, as this overload is called on a map that is not const
    // itself.
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("No such key in the map");
        return entry->second;
    }
    // A key that is not there is added with a default value, whereas `at` throws. The reference
    // holds only until entries are added, erased or reordered, since they live in a vector.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// An existing key keeps its place and its value.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto entry = find(key); entry != end()) return {entry, false};
        // The size before the append is the position that the new entry will get.
        index_.emplace(key, entries_.size());
        // Builds the value in place from the arguments; with none of them it is value-initialized,
        // so a number starts at 0.
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    iterator erase(const_iterator entry) {
        const auto next = entries_.erase(entry);
        // Later entries have moved down: after erasing b from a, b, c, the index would still give
        // 2 for c, which is now at 1.
        Reindex();
        return next;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    /// Puts the entries in a new order, which `before` decides as `std::ranges::stable_sort` would.
    template <class Before>
    void Reorder(Before before) {
        // `before` is handed whole key and value pairs, so it can sort by either.
        std::ranges::stable_sort(entries_, before);
        Reindex();
    }

    // Order counts: the same entries added in another order make an unequal map.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    // The index holds positions and not iterators, so it stays right when this vector grows and
    // moves its storage.
    std::vector<value_type> entries_;
    /// Where each key's entry is.
    std::map<Key, std::size_t> index_;
};

}  // namespace kio
