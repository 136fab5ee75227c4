/*
 * Divides a view evenly among its shown children, in a row or a column, each taking the full
 * breadth. Hidden children leave no gap.
 */
#include <zkoui/UI_ArrangementView.h>

#include <cmath>

namespace zkoui::ui {

void UI_ArrangementView::Arrange(const RectF& inRect)
{
    UI_SetLocalRectF(inRect);
    ArrangeChildren();
}

void UI_ArrangementView::UI_SizeChanged(const RectF&)
{
    ArrangeChildren();
}

void UI_ArrangementView::ArrangeChildren()
{
    std::vector<UI_NodePtr> members;
    for (std::size_t i = 0; i < ChildSize(); ++i) {
        if (ChildGet(i)->UI_IsShown())
            members.emplace_back(ChildGet(i));
    }
    if (members.empty())
        return;

    const RectF bounds = UI_GetBoundsF();
    const bool inRow = mType == zkocore::arrange::kArrangement_Row;
    // One spacing is added because the last child has none after it. Width 100, spacing 10 and
    // three children give a pitch of 36.67.
    const float pitch = ((inRow ? bounds.width : bounds.height) + mSpacing) / static_cast<float>(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float start = std::round(pitch * static_cast<float>(i));
        // Rounding edges, not lengths, keeps errors from adding up: that example gives 0 to 27, 37
        // to 63 and 73 to 100.
        const float length = std::round(pitch * static_cast<float>(i + 1) - mSpacing) - start;
        members[i]->UI_SetLocalRectF(inRow ? RectF(start, 0, length, bounds.height)
                                           : RectF(0, start, bounds.width, length));
    }
}

} // namespace zkoui::ui
