#pragma once

#include <zkoui/UI_SubView.h>

namespace zkoui::controls {

/// Two views with a bar between them that the user can drag. The views are its only children, the top-left one first.
class UI_SplitterView : public ui::UI_SubView {
public:
    enum Direction : int { kSplit_Stacked = 0, kSplit_SideBySide = 1 };

    UI_SplitterView(int inDirection, float inSplit, float inBarWidth);

    void SetTopLeftView(const ui::UI_NodePtr& inView);
    ui::UI_Node* GetTopLeftView() const { return mTopLeft.get(); }
    void SetBottomRightView(const ui::UI_NodePtr& inView);
    ui::UI_Node* GetBottomRightView() const { return mBottomRight.get(); }

    /// The middle of the bar as a fraction of the width (or height). Lays the views out at once, on whole pixels.
    void SetSplit(float inSplit);
    float GetSplit() const { return mSplit; }
    RectF GetBarRect() const;
    void LayoutChildren();

    bool UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent) override;
    bool UI_DoCursor(ui::UI_Node* inTarget, const PointF& inPosition) override;
    /// Keeps the split.
    void UI_SizeChanged(const RectF& inBounds) override;

private:
    class BarCapture;

    void ReplaceView(ui::UI_NodePtr& ioSlot, const ui::UI_NodePtr& inView, std::size_t inIndex);
    /// The coordinate along which the bar moves.
    float Along(const PointF& inPoint) const;
    float GetLength() const;
    RectF GetSpan(float inStart, float inLength) const;
    void ShowBarCursor() const;

    ui::UI_NodePtr mTopLeft;
    ui::UI_NodePtr mBottomRight;
    int mDirection;
    float mSplit;
    float mBarWidth;
};

} // namespace zkoui::controls
