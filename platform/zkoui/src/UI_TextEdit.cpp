/*
 * An editable text control for one or several lines, whose text lives in the TextField peer.
 * Typing arrives at TextEdited, which keeps an interactive change open until EndChange finishes or
 * cancels it on Enter, Escape or loss of focus. mTextBeforeChange holds the text that a cancel
 * puts back. An edit with the in-place style ends once, and later edits or attempts to end it do
 * nothing.
 */
#include <zkoui/UI_TextEdit.h>

#include "QtConversions.h"
#include "TextField.h"

#include <QPlainTextEdit>

namespace zkoui::controls {

UI_TextEdit::UI_TextEdit(std::uint32_t inStyleFlags, int inAlignment)
    : UI_Control((inStyleFlags & kStyle_Multiline) != 0 ? TextField::MakeMultiline : TextField::MakeSingleLine),
      mStyleFlags(inStyleFlags)
{
    // The cast gives null for a single-line field, so only a multiline one has its wrapping turned
    // off.
    if (auto* lines = qobject_cast<QPlainTextEdit*>(UI_GetPlatformView());
        lines && (inStyleFlags & kStyle_WordWrap) == 0)
        lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetAlignment(inAlignment);
    UI_SetWantsKeyboardFocus(true);
    GetField().WhenEdited([this] { TextEdited(); });
}

TextField& UI_TextEdit::GetField() const
{
    // A cast to a reference throws std::bad_cast if the peer is no TextField, rather than giving
    // null.
    return dynamic_cast<TextField&>(GetPeer());
}

void UI_TextEdit::SetText(const UTF16String& inText)
{
    // Text set while the user is typing must not replace what a cancel goes back to.
    if (!IsChangingInteractively())
        mTextBeforeChange = inText;
    // Setting the same text again leaves the caret and the selection where they are.
    if (inText == GetText())
        return;

    GetField().SetText(ToQt(inText));
    // Typing goes on at the end; otherwise the start of a long text is what should show.
    const int caret = IsChangingInteractively() ? std::numeric_limits<int>::max() : 0;
    SetSelection(caret, caret);
}

UTF16String UI_TextEdit::GetText() const
{
    return GetField().GetText().toStdU16String();
}

UTF16String UI_TextEdit::UI_GetDisplayText() const
{
    return GetField().GetDisplayText().toStdU16String();
}

void UI_TextEdit::SetAlignment(int inAlignment)
{
    GetField().SetAlignment(ToQtAlignment(inAlignment));
}

void UI_TextEdit::SetMargins(float inHorizontal, float inVertical)
{
    GetField().SetMargins(qRound(inHorizontal), qRound(inVertical));
}

void UI_TextEdit::SetPasswordMode(bool inOn)
{
    GetField().SetPasswordMode(inOn);
}

void UI_TextEdit::SetSelection(int inStart, int inEnd)
{
    const auto length = static_cast<int>(GetField().GetText().size());
    // Limits both ends to the text: in a text of 5, a selection from 2 to the largest int covers 2
    // to 5. SetText and SelectAll rely on this to name the end without knowing the length.
    GetField().SetSelection(std::clamp(inStart, 0, length), std::clamp(inEnd, 0, length));
}

void UI_TextEdit::SelectAll()
{
    SetSelection(0, std::numeric_limits<int>::max());
}

UTF16String UI_TextEdit::GetSelectedText() const
{
    return GetField().GetSelectedText().toStdU16String();
}

int UI_TextEdit::GetCaretPosition() const
{
    return GetField().GetCaretPosition();
}

void UI_TextEdit::TextEdited()
{
    if (mInPlaceEditEnded)
        return;
    ContinueInteractiveChange();
    // Text dropped on an edit that does not have the focus: no loss of focus will end that change, so it ends here.
    if (!UI_HasKeyboardFocus())
        EndChange(kChange_Finish);
}

bool UI_TextEdit::EndChange(ChangeKind inKind)
{
    if ((mStyleFlags & kStyle_InPlace) != 0) {
        // The flag is set before any handler runs, so a loss of focus that a handler causes cannot
        // end the edit a second time.
        if (std::exchange(mInPlaceEditEnded, true))
            return false;
        // Opens a change even if nothing was typed, so that the end of an in-place edit is still
        // reported.
        BeginInteractiveChange();
    }
    if (!IsChangingInteractively())
        return false;

    if (inKind == kChange_Cancel) {
        // The text goes back while the change is still open, so SetText leaves mTextBeforeChange
        // alone.
        SetText(mTextBeforeChange);
        CancelInteractiveChange();
    } else {
        // The accepted text becomes the one that the next cancel restores.
        mTextBeforeChange = GetText();
        FinishInteractiveChange();
        FinishedUserChange();
    }
    return true;
}

bool UI_TextEdit::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    const bool commits = inEvent.IsKeyDown(ui::kKey_Enter) && (mStyleFlags & kStyle_Multiline) == 0;
    if (inTarget != this || (!commits && !inEvent.IsKeyDown(ui::kKey_Escape)))
        return UI_Control::UI_DoKeyboardEvent(inTarget, inEvent);

    const bool ended = EndChange(commits ? kChange_Finish : kChange_Cancel);
    // The key is used up if it ended a change that somebody follows, and always by an in-place
    // edit. Otherwise it is reported as not handled, though the change may have ended.
    return (ended && HasInteractiveHandlers()) || (mStyleFlags & kStyle_InPlace) != 0;
}

void UI_TextEdit::UI_NodeChanged(ui::NodeChange inChange)
{
    // A context menu or a look at another window leaves the edit open.
    if (inChange == ui::kNodeChange_Focus && !UI_HasKeyboardFocus())
        EndChange(kChange_Finish);
}

} // namespace zkoui::controls
