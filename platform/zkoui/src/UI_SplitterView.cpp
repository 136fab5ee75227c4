/*
 * Divides its area between two views with a bar that can be dragged. The split is the fraction of
 * the length at which the middle of the bar lies, so it holds its proportion when the view is
 * resized. Along and GetSpan hide the direction, which lets the same arithmetic serve both
 * layouts. Dragging, SetSplit, replacing a view and resizing all lead to LayoutChildren, which
 * derives both children's places from GetBarRect.
 */
#include <zkoui/UI_SplitterView.h>

#include <zkoui/UI_NodeManager.h>

#include <cmath>

namespace zkoui::controls {

using namespace ui;

class UI_SplitterView::BarCapture : public InputCapture {
public:
    BarCapture(UI_SplitterView& ioSplitter, const MouseEvent& inPress)
        : InputCapture(&ioSplitter, inPress), mSplitter(ioSplitter), mStartSplit(ioSplitter.GetSplit())
    {
    }

    bool OnMouseEvent(const MouseEvent& inEvent) override
    {
        const float length = mSplitter.GetLength();
        const float halfBar = mSplitter.mBarWidth / 2;
        // A length above the bar's width keeps the limits of the clamp in order and the division
        // away from zero.
        if (inEvent.IsAction(kMouse_Move) && length > mSplitter.mBarWidth) {
            // The distance is counted from the press, not from the last move, so clamping leaves
            // no error behind. With a length of 400, a split of 0.5 and a drag of 40, the middle
            // goes from 200 to 240 and the split to 0.6.
            const float middle = mStartSplit * length + mSplitter.Along(inEvent.position - GetStartPosition());
            mSplitter.SetSplit(std::clamp(middle, halfBar, length - halfBar) / length);
        }
        return true;
    }

    bool OnCursor() override
    {
        // Keeps the resize cursor while the pointer runs ahead of a bar that has reached its
        // limit.
        mSplitter.ShowBarCursor();
        return true;
    }

    void OnEnd() override
    {
        if (IsCancelled())
            mSplitter.SetSplit(mStartSplit);
    }

private:
    UI_SplitterView& mSplitter;
    float mStartSplit;
};

UI_SplitterView::UI_SplitterView(int inDirection, float inSplit, float inBarWidth)
    : mDirection(inDirection), mSplit(inSplit), mBarWidth(inBarWidth)
{
}

void UI_SplitterView::SetTopLeftView(const UI_NodePtr& inView)
{
    ReplaceView(mTopLeft, inView, 0);
}

void UI_SplitterView::SetBottomRightView(const UI_NodePtr& inView)
{
    ReplaceView(mBottomRight, inView, 1);
}

void UI_SplitterView::ReplaceView(UI_NodePtr& ioSlot, const UI_NodePtr& inView, std::size_t inIndex)
{
    // The old view must be removed before the slot is overwritten, as the slot is what names it.
    ChildRemove(ioSlot.get());
    ioSlot = inView;
    if (inView)
        ChildInsert(inIndex, inView);
    LayoutChildren();
}

void UI_SplitterView::SetSplit(float inSplit)
{
    // A split worked out for a width of zero is no number.
    if (std::isfinite(inSplit))
        mSplit = inSplit;
    LayoutChildren();
}

float UI_SplitterView::Along(const PointF& inPoint) const
{
    return mDirection == kSplit_SideBySide ? inPoint.x : inPoint.y;
}

float UI_SplitterView::GetLength() const
{
    return Along(UI_GetBoundsF().Size());
}

RectF UI_SplitterView::GetSpan(float inStart, float inLength) const
{
    const RectF bounds = UI_GetBoundsF();
    // A view too short for the bar would give a child a negative length; it gets zero instead.
    const float length = std::max(inLength, 0.0f);
    return mDirection == kSplit_SideBySide ? RectF(inStart, 0, length, bounds.height)
                                           : RectF(0, inStart, bounds.width, length);
}

RectF UI_SplitterView::GetBarRect() const
{
    // Rounded so that the bar starts on a whole coordinate: a length of 401, a split of 0.5 and a
    // bar of 6 give 197.5, hence 198.
    return GetSpan(std::round(mSplit * GetLength() - mBarWidth / 2), mBarWidth);
}

void UI_SplitterView::LayoutChildren()
{
    if (UI_GetBoundsF().IsEmpty())
        return;
    // The first child ends where the bar starts and the second starts where it ends, which leaves
    // the bar's strip to the splitter itself.
    const float barStart = Along(GetBarRect().Origin());
    const float barEnd = barStart + mBarWidth;
    if (mTopLeft)
        mTopLeft->UI_SetLocalRectF(GetSpan(0, barStart));
    if (mBottomRight)
        mBottomRight->UI_SetLocalRectF(GetSpan(barEnd, GetLength() - barEnd));
    UI_Invalidate();
}

bool UI_SplitterView::UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent)
{
    if (inTarget != this || !inEvent.IsPrimaryPress() || !GetBarRect().Contains(inEvent.position))
        return false;
    UI_NodeManager::Get().BeginInputCapture(new BarCapture(*this, inEvent));
    return true;
}

bool UI_SplitterView::UI_DoCursor(UI_Node* inTarget, const PointF& inPosition)
{
    if (inTarget != this || !GetBarRect().Contains(inPosition))
        return false;
    ShowBarCursor();
    return true;
}

void UI_SplitterView::ShowBarCursor() const
{
    UI_NodeManager::Get().GetResourceManager().ShowCursor(
        mDirection == kSplit_SideBySide ? utility::kCursor_ResizeHorizontal : utility::kCursor_ResizeVertical);
}

void UI_SplitterView::UI_SizeChanged(const RectF&)
{
    LayoutChildren();
}

} // namespace zkoui::controls
