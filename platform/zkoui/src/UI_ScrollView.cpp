/*
 * Shows content larger than the view by moving a content view inside a clipped viewport. The
 * values of the two scroll bars are the actual position, and mWantedPosition is what was asked for
 * before the bars limited it. Data flows one way: the bars are chosen, then given range and value,
 * and then the content is placed from what the bars report. Dragging a bar, the wheel, the page
 * keys and ScrollIntoView all end in ScrollTo, while a change of size goes through Update.
 */
#include <zkoui/UI_ScrollView.h>

#include "Peer.h"
#include "QtConversions.h"
#include "Toolkit.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

namespace zkoui::controls {

using namespace ui;

namespace {

constexpr int kLineStep = 18;
constexpr float kWheelStep = 3 * kLineStep;
/// Content that keeps asking for another set of bars is left as it is after this many rounds.
constexpr int kMostRelayouts = 3;

float ThicknessOf(const QScrollBar& inBar)
{
    return static_cast<float>(inBar.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

int ToPosition(float inCoordinate)
{
    // Negative values and NaN both fail the comparison and give 0, and the upper limit keeps the
    // value within int before rounding.
    return inCoordinate > 0 ? qRound(std::min<float>(inCoordinate, QWIDGETSIZE_MAX)) : 0;
}

void FitBar(QScrollBar& ioBar, bool inShown, const RectF& inFrame, float inContent, float inViewed, float inPosition)
{
    // Without the blocker, setRange or setValue would emit valueChanged, which calls ScrollTo and
    // would enter this again with the bars half set.
    const QSignalBlocker blocker(ioBar);
    ioBar.setGeometry(ToQt(inFrame).toRect());
    // The range has to be set before the value, because the bar limits the value to its range. A
    // bar that is not shown gets the range 0 to 0, which returns its axis to the start.
    ioBar.setRange(0, inShown ? ToPosition(inContent - inViewed) : 0);
    ioBar.setPageStep(ToPosition(inViewed));
    ioBar.setValue(ToPosition(inPosition));
    ioBar.setVisible(inShown);
}

/// The position nearest to inPosition from which the span is in view; its start when it cannot all be.
float Reveal(float inPosition, float inViewed, float inStart, float inEnd)
{
    // With 100 in view from position 0, a span from 150 to 180 gives max(0, 80) = 80, just enough
    // to reach its end. From position 200 the same span gives min(200, 150) = 150. A span from 50
    // to 300 does not fit, and the outer min settles on its start, 50.
    return std::min(std::max(inPosition, inEnd - inViewed), inStart);
}

PointF GetWheelDistance(const MouseEvent& inEvent)
{
    const auto* wheel = dynamic_cast<const QWheelEvent*>(inEvent.platformEvent);
    const QPointF notches =
        wheel ? QPointF(wheel->angleDelta()) / QWheelEvent::DefaultDeltasPerStep : QPointF(0, inEvent.wheelDelta);
    // Turning the wheel away from the user is positive in Qt but moves towards the start of the
    // content, hence the minus sign. One notch is 120 units of angleDelta and scrolls by 3 * 18 =
    // 54.
    const PointF distance = FromQt(-notches * kWheelStep);
    return (inEvent.modifiers & kModifier_Shift) != 0 ? PointF(distance.y, distance.x) : distance;
}

} // namespace

// The content view is created inside mViewport, so mViewport must be declared, and thereby
// initialised, before mContentView.
UI_ScrollView::UI_ScrollView(std::uint32_t inFlags)
    : mFlags(inFlags), mViewport(AddChild<UI_SubView>()), mContentView(mViewport->AddChild<UI_TransformSubView>()),
      mHorizontalBar(MakeScrollBar(false)), mVerticalBar(MakeScrollBar(true))
{
}

QScrollBar* UI_ScrollView::MakeScrollBar(bool inVertical)
{
    auto* bar = new QScrollBar(inVertical ? Qt::Vertical : Qt::Horizontal, UI_GetPlatformView());
    Toolkit::Get().ApplyStyle(*bar);
    bar->setSingleStep(kLineStep);
    bar->setRange(0, 0);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->hide();
    // Reads both bars again rather than the value of the signal, so one handler serves either
    // direction.
    GetPeer().Connect(bar, &QScrollBar::valueChanged, [this] { ScrollTo(GetScrollPosition()); });
    return bar;
}

RectF UI_ScrollView::GetViewableRectF() const
{
    const RectF bounds = UI_GetBoundsF();
    return {0, 0, std::max(0.0f, bounds.width - (mHasVerticalBar ? ThicknessOf(*mVerticalBar) : 0)),
            std::max(0.0f, bounds.height - (mHasHorizontalBar ? ThicknessOf(*mHorizontalBar) : 0))};
}

RectF UI_ScrollView::GetViewedContentRectF() const
{
    return {GetScrollPosition(), GetViewableRectF().Size()};
}

PointF UI_ScrollView::GetScrollPosition() const
{
    return FromQt(QPointF(mHorizontalBar->value(), mVerticalBar->value()));
}

bool UI_ScrollView::ChooseScrollBars()
{
    constexpr float kTolerance = 0.5f;
    const RectF bounds = UI_GetBoundsF();
    const float bar = ThicknessOf(*mVerticalBar);
    // Content that exceeds the view by no more than half a pixel, as rounding may cause, does not
    // bring up a bar.
    const float excessWidth = mContentRect.width - bounds.width - kTolerance;
    const float excessHeight = mContentRect.height - bounds.height - kTolerance;

    // Each bar takes room from the other direction. With bars 15 thick, content of 190 x 150 in a
    // view of 200 x 100 needs the vertical bar, which leaves 185 for the width, so the horizontal
    // one is shown too. Content of 300 x 90 gets there the other way round, through the next line.
    const bool horizontal = mFlags == kScroll_Both && excessWidth + (excessHeight > 0 ? bar : 0) > 0;
    const bool vertical = excessHeight + (horizontal ? bar : 0) > 0;
    const bool changed = horizontal != mHasHorizontalBar || vertical != mHasVerticalBar;
    mHasHorizontalBar = horizontal;
    mHasVerticalBar = vertical;
    return changed;
}

void UI_ScrollView::PlaceScrollBars()
{
    const RectF viewable = GetViewableRectF();
    const float bar = ThicknessOf(*mVerticalBar);
    FitBar(*mHorizontalBar, mHasHorizontalBar, {0, viewable.height, viewable.width, bar}, mContentRect.width,
           viewable.width, mWantedPosition.x);
    FitBar(*mVerticalBar, mHasVerticalBar, {viewable.width, 0, bar, viewable.height}, mContentRect.height,
           viewable.height, mWantedPosition.y);
}

void UI_ScrollView::PlaceContent()
{
    const RectF viewable = GetViewableRectF();
    const PointF origin = -GetScrollPosition();
    // Compared before the content view is moved, since afterwards the two would agree.
    const bool scrolled = origin != mContentView->UI_GetLocalRectF().Origin();
    mViewport->UI_SetLocalRectF(viewable);
    // The content view is never smaller than the visible area, so short content still fills it.
    mContentView->UI_SetLocalRectF(
        {origin, {std::max(mContentRect.width, viewable.width), std::max(mContentRect.height, viewable.height)}});
    if (scrolled) {
        UI_Invalidate();
        Scrolled();
    }
}

void UI_ScrollView::Update()
{
    const bool barsChanged = ChooseScrollBars();
    PlaceScrollBars();
    PlaceContent();
    // The wanted position is not given up at once: if another Update with longer content comes
    // before the deferred call, the bars can still reach it. ScrollTo, in contrast, settles for
    // the limited position straight away.
    if (GetScrollPosition() != mWantedPosition)
        GetPeer().Defer([this] { mWantedPosition = GetScrollPosition(); });

    // A bar that comes or goes changes the visible area, so the size change is announced again for
    // overrides that fit their content to it. That leads back here, and the depth counter stops
    // content for which the bars keep alternating.
    if (barsChanged && mRelayoutDepth < kMostRelayouts) {
        const QScopedValueRollback<int> depth(mRelayoutDepth, mRelayoutDepth + 1);
        const LayoutScope layout;
        UI_SizeChanged(UI_GetBoundsF());
    }
}

void UI_ScrollView::ScrollTo(const PointF& inPosition)
{
    mWantedPosition = inPosition;
    PlaceScrollBars();
    mWantedPosition = GetScrollPosition();
    PlaceContent();
}

bool UI_ScrollView::ScrollBy(const PointF& inDistance)
{
    const PointF previous = GetScrollPosition();
    ScrollTo(previous + inDistance);
    // False at the end of the range, so a wheel turn or page key that moves nothing is reported as
    // not handled.
    return GetScrollPosition() != previous;
}

void UI_ScrollView::ScrollIntoView(const RectF& inContentRect)
{
    const RectF viewed = GetViewedContentRectF();
    // Each direction is worked out alone, so a rectangle already in view leaves the position as it
    // is.
    ScrollTo({Reveal(viewed.left, viewed.width, inContentRect.left, inContentRect.Right()),
              Reveal(viewed.top, viewed.height, inContentRect.top, inContentRect.Bottom())});
}

bool UI_ScrollView::UI_DoMouseEvent(UI_Node*, const MouseEvent& inEvent)
{
    return inEvent.IsAction(kMouse_Wheel) && ScrollBy(GetWheelDistance(inEvent));
}

bool UI_ScrollView::UI_DoKeyboardEvent(UI_Node*, const KeyboardEvent& inEvent)
{
    const float page = GetViewableRectF().height;
    return (inEvent.IsKeyDown(kKey_PageUp) && ScrollBy({0, -page})) ||
           (inEvent.IsKeyDown(kKey_PageDown) && ScrollBy({0, page}));
}

void UI_ScrollView::UI_SizeChanged(const RectF&)
{
    Update();
}

void UI_ScrollView::Scrolled() {}

} // namespace zkoui::controls
