#pragma once

#include <zkoui/UI_StaticText.h>

#include <optional>

namespace yrn {

/// The titles of a list's columns, which share its width. The user drags the border between two of them.
class ListHeader : public zkoui::ui::UI_SubView {
public:
    explicit ListHeader(std::function<void()> inOnColumnsMoved) : mOnColumnsMoved(std::move(inOnColumnsMoved)) {}

    void AddColumn(const zkoui::UTF16String& inTitle, float inWeight, float inIndent);
    std::size_t GetColumnCount() const { return mColumns.size(); }
    void SetTitle(std::size_t inColumn, const zkoui::UTF16String& inTitle);

    /// The left edge of a column, on a whole pixel; for the column count, the right edge of the last.
    float GetEdge(std::size_t inColumn) const;
    /// The part of a row that the column's content takes.
    zkoui::RectF GetContentRect(std::size_t inColumn, const zkoui::RectF& inRow) const;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoCursor(UI_Node* inTarget, const zkoui::PointF& inPosition) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

private:
    class EdgeCapture;

    struct Column {
        boost::intrusive_ptr<zkoui::controls::UI_StaticText> title;
        float weight;
        float indent;
    };

    /// The column whose left edge can be grabbed there.
    std::optional<std::size_t> FindEdge(float inX) const;
    /// Only the two columns beside the edge change.
    void MoveEdge(std::size_t inColumn, float inX);
    void ColumnsMoved();

    std::vector<Column> mColumns;
    std::function<void()> mOnColumnsMoved;
};

} // namespace yrn
