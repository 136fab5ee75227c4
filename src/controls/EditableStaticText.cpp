/*
 * Swaps a static text for an in-place text editor and back. A click or key calls StartEditing,
 * which lays the editor over the text as a child; its finish or cancel message reaches
 * OnEditChanged, which hides it and starts a timer, and the timer deletes it. mEditing is true
 * only between opening and that first closing message, so that later messages from the same editor
 * are ignored.
 */
#include "EditableStaticText.h"

#include <zkoui/UI_TextEdit.h>

namespace VNTUI {

using namespace zkoui;
using namespace zkoui::controls;

namespace {
constexpr int kRemoveEditorDelay = 1; // milliseconds
}

EditableStaticText::EditableStaticText(UTF16String inText) : UI_StaticText(std::move(inText))
{
    UI_SetWantsKeyboardFocus(true);
}

void EditableStaticText::RemoveEditor()
{
    // Cleared before the editor is deleted, so that a message it sends on its way out is not taken
    // for a finished edit.
    mEditing = false;
    UI_RemoveTimer(mTimerID);
    DeleteChildren();
}

bool EditableStaticText::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (inTarget != this || UI_IsDisabled() || !inEvent.IsPrimaryPress())
        return false;
    StartEditing();
    return true;
}

bool EditableStaticText::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    // Repeats are refused below, so holding a key down does not open the editor again and again.
    const bool opens =
        inEvent.IsKeyDown(ui::kKey_F2) || inEvent.IsKeyDown(ui::kKey_Enter) || inEvent.IsKeyDown(ui::kKey_Space);
    if (inTarget != this || !opens || inEvent.isRepeat)
        return false;
    StartEditing();
    return true;
}

bool EditableStaticText::UI_DoTimerNotify(ui::TimerID inID)
{
    if (inID != mTimerID)
        return false;
    RemoveEditor();
    return true;
}

void EditableStaticText::UI_SizeChanged(const RectF& inBounds)
{
    // There is a child only while an editor is open or waiting for its timer.
    if (UI_Node* editor = ChildGet(0))
        editor->UI_SetLocalRectF(inBounds);
}

void EditableStaticText::StartEditing()
{
    // An earlier editor may still be hidden and waiting for the timer. Left alone, it would stay
    // the first child, and its timer would delete the new editor too.
    RemoveEditor();
    const auto editor = AddChild<UI_TextEdit>(UI_TextEdit::kStyle_InPlace);
    editor->UI_SetLocalRectF(UI_GetBoundsF());
    editor->UI_SetAccessibleName(UI_GetAccessibleName());
    editor->SetText(GetText());
    editor->UI_SetKeyboardFocus();
    editor->SelectAll();
    editor->NotifyWhenChangedInteractively([this](const auto& inMessage) { OnEditChanged(inMessage); });
    mEditing = true;
}

void EditableStaticText::OnEditChanged(const UI_InteractiveControlChangedMessage& inMessage)
{
    const ChangeKind kind = inMessage.GetChangeMessage();
    if (!mEditing || IsBeingDestroyed() || (kind != kChange_Finish && kind != kChange_Cancel))
        return;
    // Must come before UI_Hide: hiding may take the focus away and bring a second finish message,
    // which would report the edit twice.
    mEditing = false;

    auto* editor = ui::CheckedCast<UI_TextEdit>(inMessage.GetSource());
    if (const UTF16String text = editor->GetText(); !text.empty())
        SetText(text);

    // The editor is in the middle of its own notification, so it only goes on the timer.
    editor->UI_Hide();
    UI_InstallTimer(mTimerID, kRemoveEditorDelay);
    UI_Invalidate();
    if (kind == kChange_Finish)
        SendValueChangedMessage();
}

} // namespace VNTUI
