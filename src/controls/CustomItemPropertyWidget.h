/*
 * Keeps a pop-up list and the edit fields beside it in step. A choice in the pop-up is shown in
 * the fields through Refresh and ShowInFields, while an entry in a field goes the other way,
 * through StoreField, and only when the selected item is the custom one. Both kinds of user change
 * arrive in OnWindowChanged. A derived class makes its fields with AddField in its constructor,
 * when the pop-up's row already exists.
 */
#pragma once

#include "ListPropertyWidget.h"

namespace VNT {

/// Base of the ratio and editable-choice kinds: a pop-up with fields beside it, which edit its custom item.
template <class Interface, class Item>
class CustomItemPropertyWidget : public ListPropertyWidget<Interface, Item> {
    using Base = ListPropertyWidget<Interface, Item>;

public:
    Result SetState(StateFlags inState) final
    {
        // The base goes first, because ShowInFields may read GetState() to decide how the fields
        // look.
        Base::SetState(inState);
        return Refresh();
    }

    Result SetSelectedIndex(std::int32_t inIndex) final
    {
        mPopUp->SetSelectedIndex(inIndex);
        return Refresh();
    }

    /// The fields follow only at the next refresh.
    Result SelectByValue(std::int32_t inValue) final { return mPopUp->SelectByValue(inValue); }

    // Moves the custom mark to the items with this value and takes it from the others. With items
    // 1, 2 and 3, the value 2 leaves only the second custom; the value 9 leaves none, yet
    // GetCustomItemValue then answers 9.
    Result SetCustomItemValue(std::int32_t inValue) override
    {
        mCustomItemValue = inValue;
        for (std::int32_t index = 0; index < mItems.Count(); ++index)
            mItems.At(index)->custom = mItems.At(index)->value == inValue;
        return Refresh();
    }

    std::int32_t GetCustomItemValue() const final { return mCustomItemValue; }
    const Item* GetSelectedItem() const final { return mItems.At(mPopUp->GetSelectedIndex()); }

protected:
    using Base::mItems;
    using Base::mPopUp;

    explicit CustomItemPropertyWidget(const WidgetSetup& inSetup) : Base(inSetup) { this->AddRow(*mPopUp, inSetup); }

    /// Gives the fields the item's values, and shows or hides them.
    virtual void ShowInFields(const Item& inItem) = 0;
    /// Stores what the user has entered in the custom item.
    virtual void StoreField(VNTWindow& inField) = 0;
    virtual void LayoutFields(const WidgetRect& inRect) = 0;

    IVUnknownRef<VNTFloatEditWindow> AddField(const WidgetSetup& inSetup, std::int32_t inDecimalPlaces, double inMax)
    {
        auto field = AddWindow(CreateFloatEditWindow, inSetup);
        field->SetDecimalPlaces(inDecimalPlaces);
        field->SetMin(kFieldMin);
        field->SetMax(inMax);
        // Fields and pop-up share one change handler, so OnWindowChanged has to tell them apart by
        // address.
        field->SetChangedCallback(this->ForwardChangeEvent, this->Self());
        field->SetCallback(this->ForwardHoverEvent, this->Self());
        this->NameAfterLabel(*field);
        return field;
    }

    /// The first custom item, or null.
    Item* GetCustomItem() const { return mItems.At(mItems.Find(&Item::custom, true)); }

    // Without a selected item the fields keep what they last showed.
    Result Refresh()
    {
        if (const Item* item = GetSelectedItem())
            ShowInFields(*item);
        return kSuccess;
    }

private:
    static constexpr float kFieldsWidth = 70.0f;
    static constexpr double kFieldMin = 1.0;

    void OnItemAdded(const Item& inItem) final
    {
        if (inItem.custom)
            mCustomItemValue = inItem.value;
    }

    // The fields get the whole rectangle and must keep to its right-hand 70 units, which the
    // pop-up's row gives up. In a rectangle from 0 to 300 the row ends at 230.
    Result Layout(const WidgetRect& inRect) final
    {
        LayoutFields(inRect);
        return Base::Layout({inRect.left, inRect.top, inRect.right - kFieldsWidth, inRect.bottom});
    }

    // A change in a field while an ordinary item is selected is dropped, and nobody is notified of
    // it.
    void OnWindowChanged(VNTWindow& inWindow) final
    {
        if (&inWindow == mPopUp.Get())
            Refresh();
        else if (const Item* item = GetSelectedItem(); item != nullptr && item->custom)
            StoreField(inWindow);
        else
            return;
        this->NotifyChanged();
    }

    std::int32_t mCustomItemValue = -1;
};

} // namespace VNT
