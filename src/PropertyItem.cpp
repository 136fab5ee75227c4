#include "PropertyItem.h"

#include <zkocore/Error.h>

#include <algorithm>

namespace VNT {

namespace {

constexpr ZUP::Result kNoFurtherInterface = 1;

PropertyItems::iterator FindSibling(PropertyItems& inItems, std::int32_t inID)
{
    return std::find_if(inItems.begin(), inItems.end(),
                        [&](const PropertyItemRef& inItem) { return inItem->GetID() == inID; });
}

} // namespace

void InsertItem(PropertyItems& ioItems, const PropertyItemRef& inItem, std::int32_t inAfterID)
{
    ZKO_REQUIRE(inItem, "inItem!=NULL");
    if (inAfterID == kAfterLastItem) {
        ioItems.push_back(inItem);
        return;
    }
    const auto previous = FindSibling(ioItems, inAfterID);
    ioItems.insert(previous == ioItems.end() ? ioItems.begin() : previous + 1, inItem);
}

PropertyItemRef FindItem(const PropertyItems& inItems, std::int32_t inID)
{
    for (const PropertyItemRef& item : inItems) {
        if (PropertyItemRef found = item->FindItem(inID))
            return found;
    }
    return nullptr;
}

bool RemoveItem(PropertyItems& ioItems, std::int32_t inID)
{
    if (const auto found = FindSibling(ioItems, inID); found != ioItems.end()) {
        const PropertyItemRef removed = *found;
        ioItems.erase(found);
        // A row that is in its own callback lives on until that returns.
        removed->Hide();
        return true;
    }
    return std::any_of(ioItems.begin(), ioItems.end(),
                       [&](const PropertyItemRef& inItem) { return inItem->RemoveChildByID(inID); });
}

ZUP::Result PropertyItem::QueryInterface(const ZUP::Guid&, void**)
{
    return kNoFurtherInterface;
}

std::int32_t PropertyItem::Release()
{
    const std::int32_t count = --mReferenceCount;
    if (count == 0)
        delete this;
    return count;
}

float PropertyItem::GetLabelPreferredWidth() const
{
    float widest = 0.0f;
    for (const PropertyItemRef& child : mChildren)
        widest = std::max(widest, child->GetLabelPreferredWidth());
    return widest;
}

void PropertyItem::SetLabelWidth(float inWidth)
{
    for (const PropertyItemRef& child : mChildren)
        child->SetLabelWidth(inWidth);
}

PropertyItemRef PropertyItem::FindItem(std::int32_t inID)
{
    return inID == mID ? PropertyItemRef(this) : VNT::FindItem(mChildren, inID);
}

void PropertyItem::AddChild(const PropertyItemRef& inItem, std::int32_t inAfterID)
{
    InsertItem(mChildren, inItem, inAfterID);
}

bool PropertyItem::RemoveChildByID(std::int32_t inID)
{
    if (!RemoveItem(mChildren, inID))
        return false;
    OnChildRemoved();
    return true;
}

float PropertyItem::GetChildrenHeight() const
{
    float height = 0.0f;
    for (const PropertyItemRef& child : mChildren)
        height += child->GetHeight() + kRowGap;
    return height;
}

} // namespace VNT
