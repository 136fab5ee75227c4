#pragma once

#include <zkoui/UI_SubView.h>

class QScrollBar;

namespace zkoui::controls {

/// Shows part of a larger content view, with scroll bars while they are needed. Its first child is the viewport, which
/// clips, and the content view is the viewport's child. Both are transparent, so a subclass may draw the content itself
/// under GetContentView()->UI_GetMatrix(). The wheel and Page Up and Down scroll; Tab scrolls the focus into view.
class UI_ScrollView : public ui::UI_SubView {
public:
    enum Flags : std::uint32_t { kScroll_Vertical = 1, kScroll_Both = 2 };

    explicit UI_ScrollView(std::uint32_t inFlags = kScroll_Vertical);

    /// Never smaller than the viewable rectangle.
    ui::UI_SubView* GetContentView() const { return mContentView.get(); }

    /// The size of what is scrolled, from (0, 0); takes effect at Update.
    void SetContentRectF(const RectF& inRect) { mContentRect = inRect; }
    RectF GetContentRectF() const { return mContentRect; }
    /// The bounds without the scroll bars.
    RectF GetViewableRectF() const;
    /// The part of the content that is in view, in the content's coordinates.
    RectF GetViewedContentRectF() const;

    /// Fits scroll bars and position to the content rectangle. When a bar comes or goes, UI_SizeChanged is called again
    /// so that a subclass can lay out for the new viewable rectangle. Content that shrinks and grows again before the
    /// event loop next runs, as in a rebuild, keeps its scroll position.
    void Update();

    /// The content point at the viewport's top left.
    PointF GetScrollPosition() const;
    void ScrollTo(const PointF& inPosition);
    /// Scrolls no further than needed to show a rectangle of the content.
    void ScrollIntoView(const RectF& inContentRect);

    bool UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;

    /// Calls Update.
    void UI_SizeChanged(const RectF& inBounds) override;

protected:
    /// The scroll position has changed.
    virtual void Scrolled();

private:
    QScrollBar* MakeScrollBar(bool inVertical);
    /// Answers whether a bar came or went.
    bool ChooseScrollBars();
    void PlaceScrollBars();
    void PlaceContent();
    bool ScrollBy(const PointF& inDistance);

    std::uint32_t mFlags;
    ui::UI_SubViewPtr mViewport;
    ui::UI_SubViewPtr mContentView;
    QScrollBar* mHorizontalBar;
    QScrollBar* mVerticalBar;
    RectF mContentRect;
    PointF mWantedPosition;
    bool mHasHorizontalBar = false;
    bool mHasVerticalBar = false;
    int mRelayoutDepth = 0;
};

} // namespace zkoui::controls
