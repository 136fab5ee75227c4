/*
 * Shows a number as hot text that is changed by dragging, with the arrow keys, or in an edit field
 * laid over it. SetValue stores the number and derives the text from it. A press starts a
 * DragCapture, which turns into a drag or opens the editor. The editor is a child whose
 * interactive messages TextEditChanged passes on as this control's own; when editing ends it is
 * hidden at once and removed later by a timer.
 */
#include <zkoui/UI_HotTextNumber.h>

#include "Delivery.h"

#include <zkoui/UI_NodeManager.h>

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cmath>

namespace zkoui::controls {

using namespace ui;

namespace {

constexpr double kShiftFactor = 10.0;
/// A double has no more digits to show.
constexpr int kMostDecimalPlaces = 15;

double FactorFor(std::uint32_t inModifiers)
{
    return (inModifiers & kModifier_Shift) != 0 ? kShiftFactor : 1.0;
}

bool StartsNumber(const KeyboardEvent& inEvent)
{
    const zkocore::UTF16View characters = u"0123456789+-.";
    return std::any_of(characters.begin(), characters.end(),
                       [&](char16_t inCharacter) { return inEvent.IsKeyDown(CharacterKey(inCharacter)); });
}

void ShowCursor(utility::CursorID inCursor)
{
    UI_NodeManager::Get().GetResourceManager().ShowCursor(inCursor);
}

} // namespace

/// A press: a drag once the pointer has moved a little, else a click that opens the editor.
class UI_HotTextNumber::DragCapture : public InputCapture {
public:
    DragCapture(UI_HotTextNumber& ioNumber, const MouseEvent& inPress)
        : InputCapture(&ioNumber, inPress), mNumber(ioNumber), mStartValue(ioNumber.GetValue())
    {
    }

    bool OnMouseEvent(const MouseEvent& inEvent) override
    {
        constexpr float kDragThreshold = 4.0f;
        const float distance = inEvent.position.x - GetStartPosition().x;
        // Once a drag has begun the threshold no longer counts, so the pointer can return to the
        // start value.
        if (!inEvent.IsAction(kMouse_Move) || (!mDragging && std::abs(distance) < kDragThreshold))
            return true;

        mDragging = true;
        const double increments = std::trunc(distance / kPixelsPerIncrement) * FactorFor(inEvent.modifiers);
        // Counts from the start value, not the last one, so rounding does not add up. From 50 with
        // an increment of 1, three increments to the right give 53, or 80 with Shift.
        const double value = mNumber.Constrain(mStartValue + increments * mNumber.mIncrement);
        // A drag that never changes the value sends no beginning, so OnEnd has nothing to finish.
        if (value != mNumber.GetValue()) {
            mNumber.SetValue(value);
            mNumber.ContinueInteractiveChange();
        }
        return true;
    }

    void OnEnd() override
    {
        // A press that was cancelled before it became a drag falls through all branches and does
        // nothing.
        if (!mDragging && !IsCancelled()) {
            mNumber.BeginInPlaceEdit();
        } else if (mNumber.IsChangingInteractively() && IsCancelled()) {
            // Restored before the message, so that handlers read the old value.
            mNumber.SetValue(mStartValue);
            mNumber.CancelInteractiveChange();
        } else if (mNumber.IsChangingInteractively()) {
            mNumber.FinishInteractiveChange();
            mNumber.FinishedUserChange();
        }
    }

private:
    UI_HotTextNumber& mNumber;
    double mStartValue;
    bool mDragging = false;
};

UI_HotTextNumber::UI_HotTextNumber()
{
    UI_SetAccessibleRole(AccessibleRole::kNumber);
    UI_HotTextNumber::UpdateStringFromValue();
}

void UI_HotTextNumber::SetValue(double inValue)
{
    mValue = inValue;
    mUnknown = false;
    UpdateStringFromValue();
}

// mValue is kept, and Step goes on from it.
void UI_HotTextNumber::SetValueUnknown()
{
    mUnknown = true;
    SetText(u"\u2013");
}

void UI_HotTextNumber::SetDecimalPlaces(int inPlaces)
{
    mDecimalPlaces = std::clamp(inPlaces, 0, kMostDecimalPlaces);
    UpdateStringFromValue();
}

void UI_HotTextNumber::SetFormatFlags(std::uint32_t inFlags)
{
    mFormatFlags = inFlags;
    UpdateStringFromValue();
}

double UI_HotTextNumber::Constrain(double inValue) const
{
    // Going through the text makes the value exactly the one that is shown.
    const auto rounded = zkocore::utility::ParseDouble(zkocore::utility::FormatFixed(inValue, mDecimalPlaces));
    // Limits apply after rounding, so rounding cannot carry the value past one. Should the minimum
    // exceed the maximum, the minimum wins.
    return std::max(mMinimum, std::min(rounded.value_or(inValue), mMaximum));
}

void UI_HotTextNumber::Step(double inIncrements)
{
    const double value = Constrain(mValue + inIncrements * mIncrement);
    // At a limit nothing changes and no message goes out.
    if (value != mValue) {
        SetValue(value);
        ReportCompleteChange();
    }
}

void UI_HotTextNumber::UpdateStringFromValue()
{
    if (mUnknown)
        return;
    UTF16String text = zkocore::utility::FormatFixed(mValue, mDecimalPlaces);
    // Two places turn 1.50 into 1.5 and 2.00 into 2. Without decimals nothing may be stripped, or
    // 100 would become 1.
    if (mDecimalPlaces > 0 && (mFormatFlags & kFormat_FixedDecimals) == 0) {
        text.erase(text.find_last_not_of(u'0') + 1);
        if (text.ends_with(u'.'))
            text.pop_back();
    }
    // A small negative value can round to -0.00; the sign goes when no digit but zero is left.
    if (text.starts_with(u'-') && text.find_first_not_of(u"-0.") == UTF16String::npos)
        text.erase(0, 1);
    SetText(text);
}

void UI_HotTextNumber::UpdateValueFromEdit()
{
    // An untouched text must not round a value that has more digits than are shown.
    const UTF16String typed = GetInPlaceEditor().GetText();
    if (const auto value = zkocore::utility::ParseDouble(typed); value && typed != GetText())
        SetValue(Constrain(*value));
}

void UI_HotTextNumber::UpdateEditFromValue()
{
    // An unknown value opens an empty field instead of the dash.
    GetInPlaceEditor().SetText(mUnknown ? UTF16String() : GetText());
}

bool UI_HotTextNumber::IsEditingInPlace() const
{
    // A hidden editor that waits for its removal does not count, so the number is drawn again
    // right away.
    return ChildSize() > 0 && ChildGet(0)->UI_IsShown();
}

// Needs an editor among the children, shown or hidden.
UI_TextEdit& UI_HotTextNumber::GetInPlaceEditor() const
{
    return *CheckedCast<UI_TextEdit>(ChildGet(0));
}

void UI_HotTextNumber::BeginInPlaceEdit()
{
    OpenInPlaceEditor(new UI_TextEdit(UI_TextEdit::kStyle_InPlace));
}

void UI_HotTextNumber::OpenInPlaceEditor(const boost::intrusive_ptr<UI_TextEdit>& inEditor)
{
    RemovePreviousInPlaceEdit();
    {
        // While the count is raised, TextEditChanged ignores what the editor sends, so filling it
        // in is not taken for a user's change.
        const QScopedValueRollback<int> building(mBuildingCount, mBuildingCount + 1);
        inEditor->UI_SetLocalRectF(UI_GetBoundsF());
        inEditor->SetAlignment(GetTextAlignment());
        inEditor->UI_SetAccessibleName(UI_GetAccessibleName());
        ChildPushBack(inEditor);
        UpdateEditFromValue();
        inEditor->NotifyWhenChangedInteractively(
            [this](const UI_InteractiveControlChangedMessage& inMessage) { TextEditChanged(inMessage); });
    }
    inEditor->UI_Show(true);
    inEditor->UI_SetKeyboardFocus();
    // The first character typed then replaces the whole number.
    inEditor->SelectAll();
    ShowCursor(utility::kCursor_Text);
}

void UI_HotTextNumber::RemovePreviousInPlaceEdit()
{
    const QScopedValueRollback<int> building(mBuildingCount, mBuildingCount + 1);
    // A timer left from the previous edit would otherwise remove the editor that is opened next.
    UI_RemoveTimer(kRemoveEditorTimer);
    DeleteChildren();
}

void UI_HotTextNumber::TextEditChanged(const UI_InteractiveControlChangedMessage& inMessage)
{
    if (IsBuildingInPlaceEdit())
        return;

    const UI_NodePtr hold = Hold(this);
    const ChangeKind kind = inMessage.GetChangeMessage();
    if (kind == kChange_Begin)
        return BeginInteractiveChange();
    // Typing leaves the value alone until the edit finishes, so a cancelled edit has nothing to
    // restore.
    if (kind == kChange_Continue)
        return ContinueInteractiveChange();

    // Runs on return, after the handlers of both finishing and cancelling. The editor is still
    // sending this message, so it is only hidden here and the timer removes it.
    const auto closeEditor = qScopeGuard([&] {
        inMessage.GetSource()->UI_Hide();
        UI_InstallTimer(kRemoveEditorTimer, kInPlaceEditDelay);
        UI_Invalidate();
    });
    if (kind == kChange_Cancel)
        return CancelInteractiveChange();
    // Before the messages, so that handlers read the new value.
    UpdateValueFromEdit();
    FinishInteractiveChange();
    FinishedUserChange();
}

void UI_HotTextNumber::UI_Draw(drawing::DrawContext& ioContext)
{
    if (!IsEditingInPlace())
        UI_HotText::UI_Draw(ioContext);
}

bool UI_HotTextNumber::UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent)
{
    // Presses in the editor are its own.
    if (inTarget != this || !inEvent.IsPrimaryPress())
        return false;
    UI_NodeManager::Get().BeginInputCapture(new DragCapture(*this, inEvent));
    return true;
}

bool UI_HotTextNumber::UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent)
{
    if (inTarget != this)
        return false;

    const std::uint32_t shift = inEvent.modifiers & kModifier_Shift;
    if (inEvent.IsKeyDown(kKey_Up, shift) || inEvent.IsKeyDown(kKey_Down, shift)) {
        // With an increment of 0.5, Up adds 0.5 and Shift with Up adds 5.
        Step(inEvent.key == kKey_Up ? FactorFor(shift) : -FactorFor(shift));
    } else if (inEvent.IsKeyDown(kKey_Enter) || inEvent.IsKeyDown(kKey_Space) || inEvent.IsKeyDown(kKey_F2)) {
        BeginInPlaceEdit();
    } else if (StartsNumber(inEvent)) {
        BeginInPlaceEdit();
        // Passes the key on, so that the character which opened the editor is also its first
        // input.
        GetInPlaceEditor().UI_DoKeyboardEvent(&GetInPlaceEditor(), inEvent);
    } else {
        return false;
    }
    return true;
}

bool UI_HotTextNumber::UI_DoCursor(UI_Node* inTarget, const PointF&)
{
    // Any other target is the editor, which gets the text cursor.
    ShowCursor(inTarget == this ? utility::kCursor_ResizeHorizontal : utility::kCursor_Text);
    return true;
}

bool UI_HotTextNumber::UI_DoTimerNotify(TimerID inID)
{
    if (inID != kRemoveEditorTimer)
        return false;
    RemovePreviousInPlaceEdit();
    return true;
}

} // namespace zkoui::controls
