#pragma once

#include <zkoui/UI_Control.h>

namespace zkoui::controls {

/// A horizontal slider. A press on the thumb drags it; a press elsewhere brings it there first. The arrow keys, Page Up
/// and Down, Home and End move it too. A cancelled drag reports the way back as one more continue. Built for T =
/// double.
template <typename T>
class UI_SliderT : public UI_Control {
public:
    /// Extent 0 to 100, value 0.
    UI_SliderT();

    /// Brings the value into the new extent.
    void SetExtent(T inMinimum, T inMaximum);
    T GetMinValue() const { return mMinimum; }
    T GetMaxValue() const { return mMaximum; }
    /// Clamped into the extent.
    void SetValue(T inValue);
    T GetValue() const { return mValue; }

    /// Where the thumb travels: its left edge from this rectangle's left, its right edge up to this one's right.
    virtual RectF GetSlideableRect() const;
    /// The thumb's width.
    virtual float GetMinThumbSize() const;
    /// As high as the slideable rectangle.
    RectF GetThumbRect() const;

    /// Has kState_Pressed while the thumb is being dragged.
    std::uint32_t GetControlState() const override;
    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }
    UTF16String UI_GetDisplayText() const override;

private:
    class ThumbCapture;

    T GetValueAt(float inThumbCenter) const;
    T GetKeyStep() const;
    void MoveTo(T inValue);

    T mMinimum;
    T mMaximum;
    T mValue;
    bool mThumbCaptured = false;
};

extern template class UI_SliderT<double>;

using UI_Slider = UI_SliderT<double>;

} // namespace zkoui::controls
