/*
 * Offers a choice as plain text for one item, as radio buttons for two and as a pop-up from three
 * on. All three rows exist from the start, and mRow points to the one on show; OnItemAdded and
 * DeleteAllItems switch it through ShowRow as the number of items changes. mSelectedIndex, not a
 * control, is what GetSelectedItem goes by, because the text has no selection and the radio
 * buttons hold only the first two items.
 */
#include "ListPropertyWidget.h"

namespace VNT {
namespace {

/// It has a row for each of its three controls and shows the one that suits the number of items.
class IVNTEnumPropertyWidgetImpl final : public ListPropertyWidget<IVNTEnumPropertyWidget, ChoiceItem> {
public:
    // The members are initialised in the order of their declaration, so the windows must stay
    // declared before the rows that are built on them.
    IVNTEnumPropertyWidgetImpl(const WidgetSetup& inSetup, bool inFlag)
        : ListPropertyWidget(inSetup), mText(AddWindow(CreateStaticTextWindow, inSetup)),
          mRadios(AddWindow(CreateRadioButtonGroupWindow, inSetup)), mTextRow(AddRow(*mText, inSetup)),
          mRadioRow(AddRow(*mRadios, inSetup)), mPopUpRow(AddRow(*mPopUp, inSetup)), mFlag(inFlag)
    {
        mRadios->SetSelectionCallback(ForwardChangeEvent, Self());
        mRadioRow.SetState(kStateHidden);
        mPopUpRow.SetState(kStateHidden);
    }

    Result DeleteAllItems() override
    {
        mText->SetText(u"");
        // The radio buttons were given pointers to the items, so they are emptied before the base
        // class deletes those.
        mRadios->DeleteAll();
        ShowRow(mTextRow);
        return ListPropertyWidget::DeleteAllItems();
    }

    // Sets the hidden controls as well, so that the choice is already right when another row comes
    // on show.
    Result SetSelectedIndex(std::int32_t inIndex) override
    {
        mSelectedIndex = inIndex;
        mPopUp->SetSelectedIndex(inIndex);
        mRadios->SetSelectedIndex(inIndex);
        return kSuccess;
    }

    // An unknown value leaves the selection as it was.
    Result SelectByValue(std::int32_t inValue) override
    {
        const std::int32_t index = mItems.Find(&ChoiceItem::value, inValue);
        return index == kNoSelection ? kErrNotFound : SetSelectedIndex(index);
    }

    const ChoiceItem* GetSelectedItem() const override { return mItems.At(mSelectedIndex); }
    bool GetFlag() const override { return mFlag; }

private:
    static constexpr float kHeight = 20.0f;
    static constexpr std::int32_t kRadioCount = 2;

    float GetFixedHeight(float) const override { return kHeight; }

    // The count already includes the new item. The first fills the text, whose row is on show; the
    // second brings on the radio row, and the text it overwrites is hidden by then; the third and
    // later ones go to the pop-up row.
    void OnItemAdded(const ChoiceItem& inItem) override
    {
        // Later items never show anywhere but in the pop-up, so a long list costs no radio buttons.
        if (mItems.Count() <= kRadioCount) {
            mText->SetText(inItem.text.c_str());
            mRadios->AddRadioItem(&inItem);
        }
        if (mItems.Count() >= kRadioCount)
            ShowRow(mItems.Count() == kRadioCount ? mRadioRow : mPopUpRow);
    }

    void ShowRow(Row& ioRow)
    {
        if (&ioRow == mRow)
            return;
        // Read before the old row is hidden, so that the new row takes over the state the widget
        // had and not the hidden one.
        const StateFlags state = GetState();
        mRow->SetState(kStateHidden);
        mRow = &ioRow;
        mRow->SetState(state);
    }

    void OnWindowChanged(VNTWindow& inWindow) override
    {
        // Copies the user's choice to the other controls before the notification, so that a
        // listener asking for the selected item gets the new one.
        SetSelectedIndex(&inWindow == mPopUp.Get() ? mPopUp->GetSelectedIndex() : mRadios->GetSelectedIndex());
        NotifyChanged();
    }

    const IVUnknownRef<VNTStaticTextWindow> mText;
    const IVUnknownRef<VNTRadioButtonGroupWindow> mRadios;
    Row& mTextRow;
    Row& mRadioRow;
    Row& mPopUpRow;
    const bool mFlag;
    std::int32_t mSelectedIndex = kNoSelection;
};

} // namespace
} // namespace VNT

ZUP::Result CreateEnumPropertyWidget(VNT::IVNTEnumPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                     VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                     std::int32_t inFlag, const zkocore::UTF16Char* inLabel,
                                     const zkocore::UTF16Char* inTooltip,
                                     VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    // Any number but zero counts as true. The flag is only kept for GetFlag and changes nothing in
    // the widget.
    return VNT::CreatePropertyWidget<VNT::IVNTEnumPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData},
        inFlag != 0);
}
