/*
 * Keeps a list of items and the entries of a toolkit pop-up menu in step. Methods that add or
 * remove change mItems first and then the menu, because the control's value serves directly as an
 * index into mItems. A pick by the user goes through OnChanged, which stores it in mSelectedIndex
 * and then calls the selection callback.
 */
#include "VNTPopUpWindowImpl.h"

#include "WindowFactories.h"

namespace VNT {

using zkocore::UTF16Char;
using zkocore::UTF16String;

VNTPopUpWindowImpl::VNTPopUpWindowImpl(std::int32_t inID) : ControlWindow(inID)
{
    NotifyWhenChanged([this](const auto&) { OnChanged(); });
}

Result VNTPopUpWindowImpl::AddItem(const UTF16Char* inText, std::intptr_t inValue, bool inSeparator)
{
    if (inText == nullptr && !inSeparator)
        return kErrNullArgument;
    // A separator may come without a text and gets an empty one, since a string must not be built
    // from null.
    const PopUpItem item{inText != nullptr ? inText : u"", inValue, inSeparator};
    return AddPopUpItem(&item);
}

Result VNTPopUpWindowImpl::AddPopUpItem(const PopUpItem* inItem)
{
    if (inItem == nullptr)
        return kErrNullArgument;
    const PopUpItem& item = mItems.Append(*inItem);
    if (item.separator)
        AppendSeparator();
    else
        AppendItem(item.text);
    return kSuccess;
}

Result VNTPopUpWindowImpl::InsertItem(const PopUpItem* inItem, std::int32_t inIndex)
{
    // Stricter than AddPopUpItem, which takes an empty text: here only a separator may have one.
    if (inItem == nullptr || (inItem->text.empty() && !inItem->separator))
        return kErrNullArgument;
    if (inIndex < 0)
        return kErrBadIndex;
    // Every index from the count upwards appends: with three items, 3 and 9 do the same.
    if (inIndex >= mItems.Count())
        return AddPopUpItem(inItem);

    mItems.Insert(inIndex, *inItem);
    // The menu is refilled as a whole from mItems. The two vectors run in parallel, with one entry
    // each per item.
    std::vector<UTF16String> texts;
    std::vector<bool> separators;
    for (std::int32_t index = 0; index < mItems.Count(); ++index) {
        const PopUpItem& item = *mItems.At(index);
        texts.push_back(item.text);
        separators.push_back(item.separator);
    }
    SetItems(texts, separators);
    return kSuccess;
}

Result VNTPopUpWindowImpl::DeleteItem(std::int32_t inIndex)
{
    if (!mItems.Has(inIndex))
        return kErrBadIndex;
    // With A, B and C and index 1 selected, deleting index 0 leaves mSelectedIndex at 1. C is then
    // the selected item, and the menu is set to it.
    mItems.Remove(inIndex);
    RemoveItem(inIndex);
    // The menu's selection has moved with its entry; it must show the item that GetSelectedItem answers.
    SetValue(mItems.Has(mSelectedIndex) ? mSelectedIndex : kNoSelection);
    return kSuccess;
}

Result VNTPopUpWindowImpl::DeleteAllItems()
{
    mItems.Clear();
    RemoveAllItems();
    mSelectedIndex = kNoSelection;
    return kSuccess;
}

Result VNTPopUpWindowImpl::SetSelectedIndex(std::int32_t inIndex)
{
    if (!mItems.Has(inIndex))
        return kErrBadIndex;
    // Stored before SetValue, so that a change message from the control finds no difference in
    // OnChanged and calls nobody back.
    mSelectedIndex = inIndex;
    SetValue(inIndex);
    return kSuccess;
}

Result VNTPopUpWindowImpl::SelectByValue(std::intptr_t inValue)
{
    const std::int32_t index = mItems.Find(&PopUpItem::value, inValue);
    return index == kNoSelection ? kErrNotFound : SetSelectedIndex(index);
}

Result VNTPopUpWindowImpl::SetItemText(std::int32_t inIndex, const UTF16Char* inText)
{
    if (!mItems.Has(inIndex))
        return kErrBadIndex;
    if (inText == nullptr)
        return kErrNullArgument;
    mItems.At(inIndex)->text = inText;
    return kSuccess;
}

const UTF16Char* VNTPopUpWindowImpl::GetItemText(std::int32_t inIndex) const
{
    return mItems.Has(inIndex) ? mItems.At(inIndex)->text.c_str() : nullptr;
}

std::int32_t VNTPopUpWindowImpl::FindItemByText(const UTF16Char* inText) const
{
    return inText != nullptr ? mItems.Find(&PopUpItem::text, inText) : kNoSelection;
}

Result VNTPopUpWindowImpl::SetSelectionCallback(WindowChangeCallback inCallback, UserData inUserData)
{
    return mSelectionCallback.Set(inCallback, inUserData);
}

void VNTPopUpWindowImpl::OnChanged()
{
    if (IsDetached() || GetValue() == mSelectedIndex)
        return;
    // Stored before the call, so that the callback can ask for the new item.
    mSelectedIndex = GetValue();
    mSelectionCallback(this);
}

Result CreatePopUpWindow(VNTPopUpWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTPopUpWindowImpl, PopupException>(outWindow, inID, inParent);
}

} // namespace VNT
