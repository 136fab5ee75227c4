/*
 * Lets the user pick a value from a range by moving a thumb along a horizontal track. GetThumbRect
 * turns the value into a thumb position and GetValueAt does the reverse, so the two must agree on
 * the travel: the thumb's centre runs from half a thumb inside one end to half a thumb inside the
 * other. A primary press starts a ThumbCapture, which changes the value as the mouse moves and
 * finishes or cancels the interactive change when it ends. Keys go through MoveTo, which reports a
 * complete change at once. SetValue clamps and redraws but tells nobody, so its callers do the
 * reporting.
 */
#include <zkoui/UI_Slider.h>

#include "ThemePainting.h"

#include <zkoui/UI_NodeManager.h>

#include <cmath>

namespace zkoui::controls {

using namespace ui;

namespace {

constexpr float kThumbSize = 10.0f;
constexpr float kTrackHeight = 3.0f;
constexpr int kStepsPerExtent = 100;
constexpr int kStepsPerPage = 10;

} // namespace

template <typename T>
class UI_SliderT<T>::ThumbCapture : public InputCapture {
public:
    ThumbCapture(UI_SliderT& ioSlider, const MouseEvent& inPress)
        : InputCapture(&ioSlider, inPress), mSlider(ioSlider), mStartValue(ioSlider.GetValue())
    {
    }

    void OnBegin() override
    {
        const RectF thumb = mSlider.GetThumbRect();
        const float x = GetStartPosition().x;
        mSlider.mThumbCaptured = true;
        mSlider.UI_Invalidate();
        // A press on the thumb keeps the pointer's distance from its centre, so the thumb does not
        // jump: pressing at 53 with the centre at 50 gives an offset of 3, and a move to 63 asks
        // for the value at 60. A press beside the thumb leaves the offset at zero and brings the
        // centre to the pointer at once.
        if (x >= thumb.left && x < thumb.Right())
            mGripOffset = x - thumb.Center().x;
        else
            Follow(x);
    }

    bool OnMouseEvent(const MouseEvent& inEvent) override
    {
        if (inEvent.IsAction(kMouse_Move))
            Follow(inEvent.position.x);
        return true;
    }

    void OnEnd() override
    {
        mSlider.mThumbCaptured = false;
        mSlider.UI_Invalidate();
        // A press that never changed the value has no interactive change to end, so nothing is
        // reported.
        if (!mSlider.IsChangingInteractively())
            return;
        if (IsCancelled()) {
            mSlider.SetValue(mStartValue);
            // Those who follow only the moves of the thumb must see it go back.
            mSlider.ContinueInteractiveChange();
            mSlider.CancelInteractiveChange();
        } else {
            mSlider.FinishInteractiveChange();
            mSlider.FinishedUserChange();
        }
    }

private:
    void Follow(float inX)
    {
        const T value = mSlider.GetValueAt(inX - mGripOffset);
        // Moves that give the same value, such as those past an end of the track, are not
        // reported.
        if (value != mSlider.GetValue()) {
            mSlider.SetValue(value);
            mSlider.ContinueInteractiveChange();
        }
    }

    UI_SliderT& mSlider;
    // The value at the press, which a cancelled drag puts back.
    T mStartValue;
    // Pointer position less thumb centre; stays zero when the press missed the thumb.
    float mGripOffset = 0.0f;
};

template <typename T>
UI_SliderT<T>::UI_SliderT() : mMinimum(0), mMaximum(kStepsPerExtent), mValue(0)
{
    UI_SetAccessibleRole(AccessibleRole::kSlider);
    UI_SetWantsKeyboardFocus(true);
}

template <typename T>
void UI_SliderT<T>::SetExtent(T inMinimum, T inMaximum)
{
    mMinimum = inMinimum;
    mMaximum = inMaximum;
    // Setting the value again pulls it into the new range: 80 becomes 50 when the range shrinks to
    // 0 to 50.
    SetValue(mValue);
}

template <typename T>
void UI_SliderT<T>::SetValue(T inValue)
{
    // The maximum is applied first, so a minimum above the maximum wins, where std::clamp would be
    // undefined.
    mValue = std::max(mMinimum, std::min(inValue, mMaximum));
    UI_Invalidate();
}

template <typename T>
RectF UI_SliderT<T>::GetSlideableRect() const
{
    return UI_GetBoundsF();
}

template <typename T>
float UI_SliderT<T>::GetMinThumbSize() const
{
    return kThumbSize;
}

template <typename T>
RectF UI_SliderT<T>::GetThumbRect() const
{
    const RectF area = GetSlideableRect();
    const float width = GetMinThumbSize();
    // With a range of 0 to 200, a value of 50 gives 0.25; in an area 110 wide with a thumb of 10,
    // the thumb then starts 25 from the left. An empty range puts it at the left end and avoids
    // dividing by zero.
    const auto fraction = mMaximum > mMinimum ? static_cast<float>((mValue - mMinimum) / (mMaximum - mMinimum)) : 0.0f;
    return {area.left + std::round(fraction * (area.width - width)), area.top, width, area.height};
}

template <typename T>
T UI_SliderT<T>::GetValueAt(float inThumbCenter) const
{
    // In an area 110 wide with a thumb of 10, centres run from 5 to 105, so a centre at 30 gives
    // 0.25, or 50 in a range of 0 to 200. Positions outside the travel give the nearest end.
    const RectF travel = GetSlideableRect().Inset(GetMinThumbSize() / 2, 0);
    if (travel.width <= 0 || mMaximum <= mMinimum)
        return mValue;
    const double fraction = std::clamp(static_cast<double>(inThumbCenter - travel.left) / travel.width, 0.0, 1.0);
    return std::lerp(mMinimum, mMaximum, fraction);
}

template <typename T>
T UI_SliderT<T>::GetKeyStep() const
{
    // An extent of several whole numbers probably stands for an integer, which a smaller step would never change.
    const T extent = mMaximum - mMinimum;
    const bool whole = extent > 1 && std::trunc(mMinimum) == mMinimum && std::trunc(mMaximum) == mMaximum;
    // A range of 0 to 255 gives 2.55, rounded to 3; 0 to 10 would round to 0 and is raised to 1; 0
    // to 1 is not taken as whole and gives 0.01.
    return whole ? std::max<T>(1, std::round(extent / kStepsPerExtent)) : extent / kStepsPerExtent;
}

template <typename T>
void UI_SliderT<T>::MoveTo(T inValue)
{
    const T previous = mValue;
    SetValue(inValue);
    // The comparison comes after clamping, so a key pressed at the end of the range reports
    // nothing.
    if (mValue != previous)
        ReportCompleteChange();
}

template <typename T>
std::uint32_t UI_SliderT<T>::GetControlState() const
{
    return UI_Control::GetControlState() | (mThumbCaptured ? kState_Pressed : 0U);
}

template <typename T>
void UI_SliderT<T>::UI_Draw(drawing::DrawContext& ioContext)
{
    const std::uint32_t state = GetControlState();
    const bool disabled = (state & kState_Disabled) != 0;
    const RectF thumb = GetThumbRect();
    // The track ends where the thumb's centre does, which also keeps it clear of a neighbouring control.
    const RectF area = GetSlideableRect().Inset(thumb.width / 2, 0);
    // Rounding down puts the track on a whole coordinate: in an area 20 high, 8.5 becomes 8.
    RectF track(area.left, std::floor(area.Center().y - kTrackHeight / 2), area.width, kTrackHeight);
    ioContext.FillRect(GetColor(kColor_Track), track);
    // The filled part is painted over the full track and stops at the thumb's centre.
    track.width = thumb.Center().x - track.left;
    ioContext.FillRect(GetColor(disabled ? kColor_Divider : kColor_TrackFill), track);

    const bool lit = (state & (kState_Hover | kState_Pressed)) != 0;
    const ColorID resting = disabled ? kColor_DisabledText : lit ? kColor_SelectedText : kColor_Text;
    QPainter& painter = PainterOf(ioContext);
    PaintFocusRing(painter, ToQt(UI_GetBoundsF()), state);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColor(resting));
    // The circle takes its height from the track, not the thumb, so the rounding above cannot set
    // the two apart.
    painter.drawEllipse(QPointF(thumb.Center().x, track.Center().y), thumb.width / 2, thumb.width / 2);
}

template <typename T>
bool UI_SliderT<T>::UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent)
{
    if (inTarget != this || !inEvent.IsPrimaryPress())
        return false;
    UI_NodeManager::Get().BeginInputCapture(new ThumbCapture(*this, inEvent));
    return true;
}

template <typename T>
bool UI_SliderT<T>::UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent)
{
    const T step = GetKeyStep();
    // Destinations may lie outside the range, since SetValue clamps them. With the range of 0 to
    // 100 that the constructor sets, an arrow key moves by 1 and a page key by 10.
    const std::pair<KeyCode, T> destinations[] = {
        {kKey_Left, mValue - step},
        {kKey_Down, mValue - step},
        {kKey_Right, mValue + step},
        {kKey_Up, mValue + step},
        {kKey_PageDown, mValue - kStepsPerPage * step},
        {kKey_PageUp, mValue + kStepsPerPage * step},
        {kKey_Home, mMinimum},
        {kKey_End, mMaximum},
    };
    for (const auto& [key, value] : destinations) {
        if (inTarget == this && inEvent.IsKeyDown(key)) {
            MoveTo(value);
            return true;
        }
    }
    return false;
}

template <typename T>
UTF16String UI_SliderT<T>::UI_GetDisplayText() const
{
    return zkocore::utility::FormatDouble(mValue);
}

// The member bodies are defined here and not in the header, so another value type needs its own
// instantiation here to link.
template class UI_SliderT<double>;

} // namespace zkoui::controls
