#include "ListHeader.h"

#include <zkoui/UI_NodeManager.h>

#include <cmath>

namespace yrn {

using namespace zkoui;

namespace {

constexpr float kMinimumColumnWidth = 30;
constexpr float kGrabDistance = 4;
constexpr float kRightMargin = 2;

bool ShowResizeCursor()
{
    ui::UI_NodeManager::Get().GetResourceManager().ShowCursor(utility::kCursor_ResizeHorizontal);
    return true;
}

} // namespace

class ListHeader::EdgeCapture : public ui::InputCapture {
public:
    EdgeCapture(ListHeader& ioHeader, const ui::MouseEvent& inPress, std::size_t inColumn)
        : InputCapture(&ioHeader, inPress), mHeader(ioHeader), mColumn(inColumn), mStartEdge(ioHeader.GetEdge(inColumn))
    {
    }

    bool OnMouseEvent(const ui::MouseEvent& inEvent) override
    {
        mHeader.MoveEdge(mColumn, mStartEdge + inEvent.position.x - GetStartPosition().x);
        return true;
    }

    void OnEnd() override
    {
        if (IsCancelled())
            mHeader.MoveEdge(mColumn, mStartEdge);
    }

    bool OnCursor() override { return ShowResizeCursor(); }

private:
    ListHeader& mHeader;
    std::size_t mColumn;
    float mStartEdge;
};

void ListHeader::AddColumn(const UTF16String& inTitle, float inWeight, float inIndent)
{
    mColumns.push_back({AddChild<controls::UI_StaticText>(inTitle), inWeight, inIndent});
    ColumnsMoved();
}

void ListHeader::SetTitle(std::size_t inColumn, const UTF16String& inTitle)
{
    mColumns.at(inColumn).title->SetText(inTitle);
}

float ListHeader::GetEdge(std::size_t inColumn) const
{
    float before = 0;
    float total = 0;
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        before += i < inColumn ? mColumns[i].weight : 0;
        total += mColumns[i].weight;
    }
    return total > 0 ? std::round(UI_GetBoundsF().width * before / total) : 0;
}

RectF ListHeader::GetContentRect(std::size_t inColumn, const RectF& inRow) const
{
    return RectF::FromEdges(GetEdge(inColumn) + mColumns.at(inColumn).indent, inRow.top,
                            std::min(GetEdge(inColumn + 1), inRow.Right()) - kRightMargin, inRow.Bottom());
}

std::optional<std::size_t> ListHeader::FindEdge(float inX) const
{
    for (std::size_t column = 1; column < mColumns.size(); ++column) {
        if (std::abs(inX - GetEdge(column)) <= kGrabDistance)
            return column;
    }
    return std::nullopt;
}

void ListHeader::MoveEdge(std::size_t inColumn, float inX)
{
    const float left = GetEdge(inColumn - 1);
    const float width = GetEdge(inColumn + 1) - left;
    if (width < 2 * kMinimumColumnWidth)
        return;

    const float share = std::clamp(inX - left, kMinimumColumnWidth, width - kMinimumColumnWidth) / width;
    const float weight = mColumns[inColumn - 1].weight + mColumns[inColumn].weight;
    mColumns[inColumn - 1].weight = weight * share;
    mColumns[inColumn].weight = weight * (1 - share);
    ColumnsMoved();
}

void ListHeader::ColumnsMoved()
{
    for (std::size_t column = 0; column < mColumns.size(); ++column)
        mColumns[column].title->UI_SetLocalRectF(GetContentRect(column, UI_GetBoundsF()));
    mOnColumnsMoved();
}

void ListHeader::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF bounds = UI_GetBoundsF();
    ioContext.FillRect(ui::GetColor(ui::kColor_HeaderBar), bounds);
    for (std::size_t column = 1; column < mColumns.size(); ++column)
        ioContext.FillRect(ui::GetColor(ui::kColor_Border), {GetEdge(column) - 1, 0, 1, bounds.height});
}

bool ListHeader::UI_DoMouseEvent(UI_Node*, const ui::MouseEvent& inEvent)
{
    if (!inEvent.IsPrimaryPress())
        return false;
    if (const std::optional<std::size_t> column = FindEdge(inEvent.position.x))
        ui::UI_NodeManager::Get().BeginInputCapture(new EdgeCapture(*this, inEvent, *column));
    return true;
}

bool ListHeader::UI_DoCursor(UI_Node*, const PointF& inPosition)
{
    return FindEdge(inPosition.x) && ShowResizeCursor();
}

void ListHeader::UI_SizeChanged(const RectF&)
{
    ColumnsMoved();
}

} // namespace yrn
