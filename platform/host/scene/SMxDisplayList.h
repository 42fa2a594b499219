#pragma once

#include "host/scene/SMxDisplayListItem.h"
#include "host/store/RSeAllocator.h"

/// Items in drawing order. A list is an item itself, so lists nest.
class SMxDisplayList : public SMxDisplayListItem {
public:
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Takes each item it holds into its own place, as the host does once a node shows the list.
    void AdoptItems() {
        for (const auto& item : items_) item->parent_ = this;
    }

    // Authoring.
    void Add(RSeRef<SMxDisplayListItem> item) {
        item->parent_ = this;
        items_.push_back(item);
    }
    /// Holds an item that stays in its own list until this one is adopted.
    void Hold(RSeRef<SMxDisplayListItem> item) { items_.push_back(item); }

protected:
    /// For a list that stands in for another: the item keeps its parent.
    void Share(RSeRef<SMxDisplayListItem> item) { items_.push_back(item); }

private:
    RSeVector<RSeRef<SMxDisplayListItem>> items_;
};
