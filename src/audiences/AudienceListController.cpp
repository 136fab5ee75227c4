/*
 * Turns list input into calls on the rename editor and the selection callback. A double click on a
 * name or F2 opens the editor on that row.
 */
#include "AudienceListController.h"

namespace VNTUI {

using namespace zkoui;

void AudienceListController::OnSelectionChanged()
{
    if (mOnSelection)
        mOnSelection(mList.GetSelectedEntry() != nullptr);
}

bool AudienceListController::OnDoubleClick(const PointF& inPoint, yrn::UIMultiTreeListNode& ioRow)
{
    // The row's rectangle is cut to the first column, so a double click on the bit rate opens
    // nothing.
    RectF name = mList.GetRowRect(mList.FindEntry(ioRow));
    name.width = mList.GetColumnWidth(AudienceRow::kNameColumn);
    if (name.Contains(inPoint))
        mEditor.Open(*ui::CheckedCast<AudienceListData>(&ioRow));
    return mEditor.IsOpen();
}

bool AudienceListController::OnKeyEvent(const ui::KeyboardEvent& inEvent)
{
    if (!inEvent.IsKeyDown(ui::kKey_F2) || mList.GetSelectedEntry() == nullptr)
        return false;
    mEditor.Open(*ui::CheckedCast<AudienceListData>(mList.GetSelectedEntry()));
    return true;
}

} // namespace VNTUI
