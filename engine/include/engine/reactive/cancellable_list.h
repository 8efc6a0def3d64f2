#pragma once
// The list behind every source that hands out subscriptions: items in the order they were
// added, each with an id, that may be cancelled at any moment — also while the list is being
// walked and by the very item being visited.
//
// While a walk is in progress a cancelled item is only marked; it is freed when the outermost
// walk ends, so a callback that cancels itself is never destroyed while it runs. Items added
// during a walk are not visited by it. Items are kept behind pointers so they stay in place
// while the list grows. Keep the list in a shared_ptr: subscriptions refer to it weakly.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/subscription.h"

namespace engine {

template <class Item>
class CancellableList : public SubscriptionSource,
                        public std::enable_shared_from_this<CancellableList<Item>> {
public:
    using Id = std::uint64_t;

    Id Add(Item item) {
        Id id = nextId_++;
        nodes_.push_back(std::make_unique<Node>(Node{id, false, std::move(item)}));
        ++liveCount_;
        return id;
    }

    Subscription SubscriptionFor(Id id) { return Subscription(this->weak_from_this(), id); }

    void Cancel(Id id) override {
        auto it = FindNode(id);
        if (it == nodes_.end() || (*it)->cancelled) return;
        (*it)->cancelled = true;
        --liveCount_;
        if (walkDepth_ > 0) return;
        // The item's destructor may come back to this list; let it find the list in order.
        std::unique_ptr<Node> doomed = std::move(*it);
        nodes_.erase(it);
    }

    bool IsActive(Id id) const override {
        auto it = FindNode(id);
        return it != nodes_.end() && !(*it)->cancelled;
    }

    // The id of the newest item; a walk up to it leaves out everything added later.
    Id lastId() const { return nextId_ - 1; }
    std::size_t size() const { return liveCount_; }
    bool walking() const { return walkDepth_ > 0; }

    // Calls visit(id, item) for each live item with an id up to lastId, in order.
    template <class Visit>
    void ForEach(Id lastId, Visit&& visit) {
        WalkScope scope(*this);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            Node* node = nodes_[i].get();
            if (node->id > lastId) break;
            if (!node->cancelled) visit(node->id, node->item);
        }
    }

    // Calls visit(item) for one live item, with the same protection as a walk.
    template <class Visit>
    void VisitOne(Id id, Visit&& visit) {
        WalkScope scope(*this);
        auto it = FindNode(id);
        if (it != nodes_.end() && !(*it)->cancelled) visit((*it)->item);
    }

private:
    struct Node {
        Id id;
        bool cancelled;
        Item item;
    };
    using Nodes = std::vector<std::unique_ptr<Node>>;

    // Also ends the walk when a visited item throws.
    class WalkScope {
    public:
        explicit WalkScope(CancellableList& list) : list_(list) { ++list_.walkDepth_; }
        ~WalkScope() {
            if (--list_.walkDepth_ == 0) list_.FreeCancelled();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        CancellableList& list_;
    };

    // Nodes are kept in id order, so an id is found by halving.
    typename Nodes::iterator FindNode(Id id) {
        auto it = std::lower_bound(nodes_.begin(), nodes_.end(), id,
                                   [](const auto& node, Id wanted) { return node->id < wanted; });
        return it != nodes_.end() && (*it)->id == id ? it : nodes_.end();
    }
    typename Nodes::const_iterator FindNode(Id id) const {
        return const_cast<CancellableList*>(this)->FindNode(id);
    }

    void FreeCancelled() {
        Nodes doomed;
        for (auto& node : nodes_)
            if (node->cancelled) doomed.push_back(std::move(node));
        std::erase(nodes_, nullptr);
        // doomed goes here, after the list is whole again.
    }

    Nodes nodes_;
    Id nextId_ = 1;
    std::size_t liveCount_ = 0;
    int walkDepth_ = 0;
};

}  // namespace engine
