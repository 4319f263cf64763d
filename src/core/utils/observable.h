// Collections that tell of `Add`, `Remove` and `Clear`, after the change. Every other change is silent.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace kio {

template <class T>
class ObservableList : public std::vector<T> {
public:
    Event<T> ItemAdded;
    /// Also for an item that was not there.
    Event<T> ItemRemoved;
    Event<> OnClear;

    void Add(T item) {
        this->push_back(item);
        ItemAdded(item);
    }

    void Remove(T item) {
        if (const auto found = std::find(this->begin(), this->end(), item); found != this->end()) this->erase(found);
        ItemRemoved(item);
    }

    void Clear() {
        this->clear();
        OnClear();
    }
};

template <class K, class V>
class ObservableDictionary : public std::map<K, V> {
public:
    Event<K, V> ItemAdded;
    /// Also for a key that was not there.
    Event<K> ItemRemoved;
    Event<> OnClear;

    /// A key that is there already is a checked error.
    void Add(K key, V value) {
        Check(this->emplace(key, value).second, "The dictionary has that key already");
        ItemAdded(key, value);
    }

    void Remove(K key) {
        this->erase(key);
        ItemRemoved(key);
    }

    void Clear() {
        this->clear();
        OnClear();
    }
};

}  // namespace kio
