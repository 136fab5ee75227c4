#pragma once

#include "FormatUnsigned.h"
#include "ItemList.h"
#include "PropertyWidget.h"

namespace VNT {

/// Base of the three kinds that offer a list of items in a pop-up.
template <class Interface, class Item>
class ListPropertyWidget : public PropertyWidget<Interface> {
public:
    UserData SetUserData(UserData inUserData) final
    {
        PropertyWidget<Interface>::SetUserData(inUserData);
        return 0;
    }

    Result AddItem(const Item* inItem, bool inSelect) final
    {
        if (inItem == nullptr)
            return kErrNullArgument;
        Item& item = mItems.Append(*inItem);
        if (item.text.empty())
            item.text = FormatUnsigned(static_cast<std::uint32_t>(item.value));
        mPopUp->AddItem(item.text.c_str(), item.value, false);
        OnItemAdded(item);
        if (inSelect || mItems.Count() == 1)
            this->SetSelectedIndex(mItems.Count() - 1);
        return kSuccess;
    }

    std::int32_t GetItemCount() const final { return mItems.Count(); }
    const Item* GetItem(std::int32_t inIndex) const final { return mItems.At(inIndex); }

    Result DeleteAllItems() override
    {
        mItems.Clear();
        return mPopUp->DeleteAllItems();
    }

protected:
    explicit ListPropertyWidget(const WidgetSetup& inSetup)
        : PropertyWidget<Interface>(inSetup), mPopUp(AddWindow(CreatePopUpWindow, inSetup))
    {
        mPopUp->SetSelectionCallback(this->ForwardChangeEvent, this->Self());
    }

    virtual void OnItemAdded(const Item& inItem) = 0;

    const IVUnknownRef<VNTPopUpWindow> mPopUp;
    ItemList<Item> mItems;
};

} // namespace VNT
