#pragma once
// An indexed list of values that tells its subscribers about replaced and added entries.
//
//   ObservableCollection<int> amounts({0, 0, 0, 0});
//   Subscription sub = amounts.ObserveReplace([](const CollectionReplaceEvent<int>& e) { ... });
//   amounts.Set(2, amounts[2] + 5);  // e.index 2, e.oldValue 0, e.newValue 5
//
// Unlike an observable value, Set notifies even when the new value equals the old one: callers
// that assign an entry expect every assignment to be seen (a zero change still reaches the
// listeners, which decide for themselves that it changes nothing).
// Indices out of range are a programming error and throw std::out_of_range.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/subscriber_list.h"
#include "engine/reactive/subscription.h"
#include "engine/reactive/unit.h"

namespace engine {

template <class T>
struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
    bool operator==(const CollectionReplaceEvent&) const = default;
};

template <class T>
struct CollectionAddEvent {
    int index;
    T value;
    bool operator==(const CollectionAddEvent&) const = default;
};

template <class T>
class ObservableCollection {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    ObservableCollection() = default;
    explicit ObservableCollection(std::vector<T> items) : items_(std::move(items)) {}
    ObservableCollection(std::initializer_list<T> items) : items_(items) {}
    ObservableCollection(const ObservableCollection&) = delete;
    ObservableCollection& operator=(const ObservableCollection&) = delete;

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const T& operator[](int index) const { return Get(index); }
    const T& Get(int index) const { return items_[CheckedIndex(index)]; }
    const std::vector<T>& items() const { return items_; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Replaces the entry and raises a replace notification, equal value or not.
    void Set(int index, T value) {
        T& entry = items_[CheckedIndex(index)];
        CollectionReplaceEvent<T> event{index, std::move(entry), value};
        entry = std::move(value);
        replaced_.Notify(event);
    }

    void Add(T value) {
        items_.push_back(value);
        added_.Notify(CollectionAddEvent<T>{size() - 1, std::move(value)});
    }

    // Removes every entry and raises a reset notification.
    void Clear() {
        items_.clear();
        reset_.Notify(Unit{});
    }

    [[nodiscard]] Subscription ObserveReplace(
        std::function<void(const CollectionReplaceEvent<T>&)> callback) {
        return replaced_.Add(std::move(callback));
    }
    [[nodiscard]] Subscription ObserveAdd(
        std::function<void(const CollectionAddEvent<T>&)> callback) {
        return added_.Add(std::move(callback));
    }
    [[nodiscard]] Subscription ObserveReset(std::function<void(const Unit&)> callback) {
        return reset_.Add(std::move(callback));
    }

private:
    std::size_t CheckedIndex(int index) const {
        if (index < 0 || index >= size())
            throw std::out_of_range("collection index " + std::to_string(index) + " of " +
                                    std::to_string(size()));
        return static_cast<std::size_t>(index);
    }

    std::vector<T> items_;
    SubscriberList<CollectionReplaceEvent<T>> replaced_;
    SubscriberList<CollectionAddEvent<T>> added_;
    SubscriberList<Unit> reset_;
};

}  // namespace engine
