#pragma once

#include <ZUP/Station.h>
#include <zkoui/UI_SplitterView.h>

namespace VNTUI {

/// Divides the main window into the preview side, a view whose first child is the preview pane, and the settings
/// side, which keeps its width when the window is resized. A click on the gripper collapses the settings side and
/// one on the bar restores it; both are announced with PreviewSizeChanged.
class VNTSplitterView : public zkoui::controls::UI_SplitterView {
public:
    explicit VNTSplitterView(ZUP::StationID inStation);

    /// Puts the middle of the bar as near to that place as the minimum widths of the two sides allow.
    void MoveBarTo(float inBarCenter);

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoCursor(zkoui::ui::UI_Node* inTarget, const zkoui::PointF& inPosition) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

private:
    bool HasBothSides() const { return ChildSize() == 2; }
    float GetMinimumPreviewWidth() const;
    /// Where a click collapses or restores.
    zkoui::RectF GetToggleRect() const;
    void MoveBarToRightEdge();
    void ToggleCollapsed();

    bool mCollapsed = false;
    float mSavedSplit = 0;
    ZUP::StationID mStation;
};

} // namespace VNTUI
