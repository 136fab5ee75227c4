#pragma once

#include <VNT/ControlWindows.h>

#include <memory>
#include <vector>

namespace VNT {

/// The items of a pop-up, radio group or choice widget. An item keeps its address until it is removed.
template <class Item>
class ItemList {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(mItems.size()); }
    bool Has(std::int32_t inIndex) const { return inIndex >= 0 && inIndex < Count(); }

    /// Null for an index outside the list.
    Item* At(std::int32_t inIndex) const { return Has(inIndex) ? mItems[inIndex].get() : nullptr; }

    /// The index of the first item whose field has the value, or kNoSelection.
    template <class Field, class Value>
    std::int32_t Find(Field Item::*inField, const Value& inValue) const
    {
        for (std::int32_t index = 0; index < Count(); ++index) {
            if (At(index)->*inField == inValue)
                return index;
        }
        return kNoSelection;
    }

    Item& Insert(std::int32_t inIndex, Item inItem)
    {
        return **mItems.insert(mItems.begin() + inIndex, std::make_unique<Item>(std::move(inItem)));
    }

    Item& Append(Item inItem) { return Insert(Count(), std::move(inItem)); }
    void Remove(std::int32_t inIndex) { mItems.erase(mItems.begin() + inIndex); }
    void Clear() { mItems.clear(); }

private:
    std::vector<std::unique_ptr<Item>> mItems;
};

} // namespace VNT
