#pragma once

#include "ControlWindow.h"
#include "ItemList.h"

#include <zkoui/UI_Popup.h>

namespace VNT {

/// The pop-up window; entry i of the menu belongs to item i. A view that also needs it as a toolkit node makes
/// it with MakeControlWindow<VNTPopUpWindowImpl>(id, view) and keeps the reference as a member.
class VNTPopUpWindowImpl final : public ControlWindow<VNTPopUpWindow, zkoui::controls::UI_Popup> {
public:
    explicit VNTPopUpWindowImpl(std::int32_t inID);

    Result AddItem(const zkocore::UTF16Char* inText, std::intptr_t inValue, bool inSeparator) override;
    Result AddPopUpItem(const PopUpItem* inItem) override;
    Result InsertItem(const PopUpItem* inItem, std::int32_t inIndex) override;
    Result DeleteItem(std::int32_t inIndex) override;
    std::int32_t GetItemCount() const override { return mItems.Count(); }
    const PopUpItem* GetItem(std::int32_t inIndex) const override { return mItems.At(inIndex); }
    Result DeleteAllItems() override;
    Result SetSelectedIndex(std::int32_t inIndex) override;
    Result SelectByValue(std::intptr_t inValue) override;
    Result SetItemText(std::int32_t inIndex, const zkocore::UTF16Char* inText) override;
    const zkocore::UTF16Char* GetItemText(std::int32_t inIndex) const override;
    const PopUpItem* GetSelectedItem() const override { return mItems.At(mSelectedIndex); }
    std::int32_t GetSelectedIndex() const override { return mSelectedIndex; }
    std::int32_t FindItemByText(const zkocore::UTF16Char* inText) const override;
    Result SetSelectionCallback(WindowChangeCallback inCallback, UserData inUserData) override;

private:
    void OnChanged();

    ItemList<PopUpItem> mItems;
    std::int32_t mSelectedIndex = kNoSelection;
    ChangeCallback mSelectionCallback;
};

using PopUpWindowRef = IVUnknownRef<VNTPopUpWindowImpl>;

} // namespace VNT
