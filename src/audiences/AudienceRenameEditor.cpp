/*
 * Lays a text edit over a list row and hands the typed name to that row when the edit finishes.
 * Open and Close are a pair: one disables the scroll view, the other enables it again, and mEditor
 * being set is what counts as open.
 */
#include "AudienceRenameEditor.h"

#include <zkoui/UI_ScrollView.h>

namespace VNTUI {

using namespace zkoui;
using namespace zkoui::controls;

void AudienceRenameEditor::Open(AudienceListData& ioRow)
{
    // An edit still open on another row is dropped without renaming.
    Close();
    mList.SelectEntry(ioRow);
    const RectF row = mList.GetRowRect(mList.FindEntry(ioRow));

    mRow = &ioRow;
    mEditor = mList.AddChild<UI_TextEdit>(UI_TextEdit::kStyle_InPlace);
    mEditor->UI_SetLocalRectF(RectF::FromEdges(row.left + kIndent, row.top, row.Right(), row.Bottom()));
    mEditor->UI_SetAccessibleName(ioRow.GetName());
    mEditor->SetText(ioRow.GetName());
    mEditor->NotifyWhenChangedInteractively([this](const auto& inMessage) { OnEditChanged(inMessage); });
    mEditor->UI_SetKeyboardFocus();
    mEditor->SelectAll();
    mList.GetScrollView().UI_SetDisabled(true);
}

void AudienceRenameEditor::Close()
{
    // The editor takes the loss of the focus for a finish, by when it must no longer count as open.
    if (const auto editor = std::exchange(mEditor, nullptr))
        editor->UI_RemoveFromParent();
    mRow = nullptr;
    mList.GetScrollView().UI_SetDisabled(false);
}

void AudienceRenameEditor::OnEditChanged(const UI_InteractiveControlChangedMessage& inMessage)
{
    const ChangeKind kind = inMessage.GetChangeMessage();
    if (inMessage.GetSource() != mEditor || (kind != kChange_Finish && kind != kChange_Cancel))
        return;

    // Close clears both members, so the row and the text are taken out first; the counted pointer
    // keeps the row alive meanwhile.
    const boost::intrusive_ptr<AudienceListData> row = mRow;
    const UTF16String name = mEditor->GetText();
    Close();
    if (kind == kChange_Finish) {
        row->OnNameEditChanged(name);
        // Runs after a refused rename too, when the row still has its old name.
        mList.RebuildCells();
    }
}

} // namespace VNTUI
