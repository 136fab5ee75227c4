/*
 * Arranges radio buttons in two columns and treats them as one control with a single selection.
 * AddRadio appends a choice and its button; both lists must keep the same length and order, since
 * buttons are found by index. A click travels from the button through its hook to OnRadioClicked,
 * which looks up the choice by value, sets the buttons and calls the selection callback. Selecting
 * through the interface sets the buttons too, but without that call.
 */
#include "ControlWindow.h"
#include "ItemList.h"
#include "WindowFactories.h"

#include <zkoui/UI_RadioButton.h>

#include <cmath>

namespace VNT {
namespace {

using namespace zkoui::controls;
using zkocore::UTF16Char;

/// One choice of a group. A click calls the hook with its value, unless it has left the group.
class VNTRadioButtonWindowImpl final : public UI_RadioButton {
public:
    VNTRadioButtonWindowImpl(const ChoiceItem& inChoice, std::function<void(std::int32_t)> inClickHook)
        : UI_RadioButton(inChoice.text), mChoiceValue(inChoice.value), mClickHook(std::move(inClickHook))
    {
        // Listens to interactive changes only, so that the group's own SetValue calls do not come
        // back as clicks.
        NotifyWhenChangedInteractively([this](const auto& inMessage) { OnChanged(inMessage.GetChangeMessage()); });
    }

private:
    void OnChanged(ChangeKind inKind)
    {
        // The hook holds a plain pointer to the group, so a button without a parent must not call
        // it.
        if (inKind == kChange_Finish && UI_GetParentNode() != nullptr)
            mClickHook(mChoiceValue);
    }

    const std::int32_t mChoiceValue;
    const std::function<void(std::int32_t)> mClickHook;
};

/// Child i of the group is the radio button of choice i.
class VNTRadioButtonGroupWindowImpl final : public ControlWindow<VNTRadioButtonGroupWindow, UI_RadioGroup> {
public:
    explicit VNTRadioButtonGroupWindowImpl(std::int32_t inID) : ControlWindow(inID)
    {
        mState = kStateHidden;
        // AddRadio lays out in this rectangle until the group is first placed.
        mWindowRect = kInitialRect;
    }

    std::intptr_t ReservedA() override { return reinterpret_cast<std::intptr_t>(UI_GetParentNode()); }

    Result SetState(StateFlags inState) override
    {
        ControlWindow::SetState(inState);
        for (std::int32_t index = 0; index < GetCount(); ++index)
            ApplyState(GetRadio(index));
        return kSuccess;
    }

    Result SetTooltip(const UTF16Char* inText) override
    {
        const Result result = ControlWindow::SetTooltip(inText);
        for (std::int32_t index = 0; index < GetCount(); ++index)
            GetRadio(index).UI_SetToolTip(GetTooltip());
        return result;
    }

    Result AddRadio(const UTF16Char* inText, std::int32_t inValue) override
    {
        if (inText == nullptr)
            return kErrNullArgument;
        // The choice goes in first and the layout comes last, as Place expects a button for each
        // choice.
        const ChoiceItem& choice = mChoices.Append({inText, inValue});
        ApplyState(
            *AddChild<VNTRadioButtonWindowImpl>(choice, [this](std::int32_t inClicked) { OnRadioClicked(inClicked); }));
        // All buttons are placed again, since a new row can move the earlier ones: a third choice
        // turns one row into two.
        Place(mWindowRect);
        return kSuccess;
    }

    Result AddRadioItem(const ChoiceItem* inItem) override
    {
        return inItem != nullptr ? AddRadio(inItem->text.c_str(), inItem->value) : kErrNullArgument;
    }

    std::int32_t GetCount() const override { return mChoices.Count(); }
    const ChoiceItem* GetItem(std::int32_t inIndex) const override { return mChoices.At(inIndex); }

    Result DeleteAll() override
    {
        // Choices and buttons must go together; for a choice left behind, GetRadio would ask for a
        // child that is gone.
        mChoices.Clear();
        mSelectedIndex = kNoSelection;
        DeleteChildren();
        return kSuccess;
    }

    Result SetSelectedIndex(std::int32_t inIndex) override
    {
        if (!mChoices.Has(inIndex))
            return kErrBadIndex;
        mSelectedIndex = inIndex;
        // Going over all buttons leaves just the one at inIndex on, whatever was set before.
        for (std::int32_t index = 0; index < GetCount(); ++index)
            GetRadio(index).SetValue(index == inIndex);
        return kSuccess;
    }

    Result SelectByValue(std::int32_t inValue) override
    {
        // Clicks are resolved here as well, so the choices of a group need distinct values to be
        // told apart.
        const std::int32_t index = mChoices.Find(&ChoiceItem::value, inValue);
        return index == kNoSelection ? kErrNotFound : SetSelectedIndex(index);
    }

    Result SetRadioText(std::int32_t inIndex, const UTF16Char* inText) override
    {
        if (!mChoices.Has(inIndex))
            return kErrBadIndex;
        if (inText == nullptr)
            return kErrNullArgument;
        GetRadio(inIndex).SetText(mChoices.At(inIndex)->text = inText);
        return kSuccess;
    }

    const UTF16Char* GetRadioText(std::int32_t inIndex) const override
    {
        return mChoices.Has(inIndex) ? mChoices.At(inIndex)->text.c_str() : nullptr;
    }

    const ChoiceItem* GetSelectedItem() const override { return mChoices.At(mSelectedIndex); }
    std::int32_t GetSelectedIndex() const override { return mSelectedIndex; }

    Result SetSelectionCallback(WindowChangeCallback inCallback, UserData inUserData) override
    {
        return mSelectionCallback.Set(inCallback, inUserData);
    }

private:
    static constexpr WidgetRect kInitialRect{0.0f, 0.0f, 100.0f, 18.0f};
    static constexpr std::int32_t kColumns = 2;

    // The cast is unchecked: the index must be below GetCount(), and the children must be the
    // radio buttons that AddRadio creates.
    UI_RadioButton& GetRadio(std::int32_t inIndex) const { return *static_cast<UI_RadioButton*>(ChildGet(inIndex)); }

    void Place(const WidgetRect& inRect) override
    {
        ControlWindow::Place(inRect);
        // Without choices, rows would be zero, and the height is divided by it.
        if (GetCount() == 0)
            return;

        // Rounds up, so that an odd last choice gets its own row: three choices give (3 + 2 - 1) /
        // 2 = 2.
        const std::int32_t rows = (GetCount() + kColumns - 1) / kColumns;
        const float share = std::floor(inRect.Height() / rows);
        const float height = std::min(share, kControlHeight);
        // Half of one row's spare space goes above the first row, and the rows then follow without
        // gaps: a share of 30 with a height of 20 gives an offset of 5 and rows at 5 and 25.
        const float offset = std::floor((share - height) / 2);
        const float width = std::floor(inRect.Width() / kColumns);
        for (std::int32_t index = 0; index < GetCount(); ++index) {
            const std::int32_t row = index / kColumns;
            // Positions are relative to the group. With a width of 50, index 3 lands in row 1 with
            // its left edge at 50.
            GetRadio(index).UI_SetLocalRectF({index % kColumns * width, row * height + offset, width, height});
        }
    }

    void OnRadioClicked(std::int32_t inValue)
    {
        if (IsDetached())
            return;
        // The callback may release the last other reference to the group, which has to last until
        // the call returns.
        const zkoui::ui::UI_NodePtr self(this); // the toolkit holds only the radio button
        // Selecting first lets the callback read the new choice. The old selection is not
        // compared, so choosing the same one again is reported too.
        SelectByValue(inValue);
        mSelectionCallback(this);
    }

    ItemList<ChoiceItem> mChoices;
    std::int32_t mSelectedIndex = kNoSelection;
    ChangeCallback mSelectionCallback;
};

} // namespace

Result CreateRadioButtonGroupWindow(VNTRadioButtonGroupWindow** outWindow, std::int32_t inID,
                                    zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTRadioButtonGroupWindowImpl, RadioGroupException>(outWindow, inID, inParent);
}

} // namespace VNT
