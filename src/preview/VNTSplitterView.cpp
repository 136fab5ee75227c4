/*
 * Splits a window between a preview side on the left and a settings side on the right, with a bar
 * that is dragged to move it and clicked on its gripper to collapse the settings. The base class
 * keeps the split as a fraction of the width. Drags, resizing and expanding go through MoveBarTo,
 * which applies the limits, while the collapsed position and a cancelled drag set the split
 * directly. When the window changes its width, the settings side keeps its own and the preview
 * takes up the difference, as far as the limits allow.
 */
#include "VNTSplitterView.h"

#include "AdvancedSettingsPaneView.h"
#include "Messages.h"
#include "SplitLimits.h"
#include "UIResources.h"

#include <zkoui/Theme.h>
#include <zkoui/UI_NodeManager.h>

#include <cmath>

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr float kInitialSplit = 0.6f;
constexpr float kGripperHeight = 80;

void ShowCursor(utility::CursorID inCursor)
{
    ui::UI_NodeManager::Get().GetResourceManager().ShowCursor(inCursor);
}

/// Drags the bar; a cancelled drag puts it back.
class SplitViewCapture : public ui::InputCapture {
public:
    SplitViewCapture(VNTSplitterView& inSplitter, const ui::MouseEvent& inPress)
        : InputCapture(&inSplitter, inPress), mSplitter(inSplitter), mStartSplit(inSplitter.GetSplit())
    {
    }

    bool OnMouseEvent(const ui::MouseEvent& inEvent) override
    {
        if (!inEvent.IsAction(ui::kMouse_Move))
            return false;
        // Reckoned from the start of the drag and not from the last step, so moves beyond a limit
        // do not add up. A split of 0.6 in a width of 1000 and a pointer 40 further right ask for
        // a centre at 640.
        mSplitter.MoveBarTo(mStartSplit * mSplitter.UI_GetBoundsF().width + inEvent.GetPosition().x -
                            GetStartPosition().x);
        mSplitter.UI_UpdateNow();
        return true;
    }

    bool OnCursor() override
    {
        ShowCursor(utility::kCursor_ResizeHorizontal);
        return true;
    }

    void OnEnd() override
    {
        if (IsCancelled())
            mSplitter.SetSplit(mStartSplit);
    }

private:
    VNTSplitterView& mSplitter;
    float mStartSplit;
};

} // namespace

VNTSplitterView::VNTSplitterView(ZUP::StationID inStation)
    : UI_SplitterView(kSplit_SideBySide, kInitialSplit, kSplitterBarWidth), mStation(std::move(inStation))
{
}

void VNTSplitterView::MoveBarTo(float inBarCenter)
{
    SetSplit(LimitSplit(inBarCenter, UI_GetBoundsF().width, GetMinimumPreviewWidth()));
}

void VNTSplitterView::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF bar = GetBarRect();
    ioContext.FillRect(drawing::LinearShaderP(ioContext.GetSupplier(), bar.Origin(), bar.TopRight(),
                                              ui::GetColor(ui::kColor_EdgeShadeStart),
                                              ui::GetColor(ui::kColor_EdgeShadeEnd)),
                       bar);

    const drawing::ImageP gripper = VNT::GetUIImage(mCollapsed ? "Gripper02" : "Gripper01");
    ioContext.DrawImage(gripper, {std::floor(bar.Center().x - gripper->GetWidth() / 2),
                                  std::floor(bar.Center().y - gripper->GetHeight() / 2)});
}

bool VNTSplitterView::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (inTarget != this)
        return false;
    // A press past this point is used up here, so the base class does not see it.
    if (!inEvent.IsPrimaryPress() || !HasBothSides())
        return UI_SplitterView::UI_DoMouseEvent(inTarget, inEvent);

    if (GetToggleRect().Contains(inEvent.GetPosition()))
        ToggleCollapsed();
    else
        ui::UI_NodeManager::Get().BeginInputCapture(new SplitViewCapture(*this, inEvent));
    return true;
}

bool VNTSplitterView::UI_DoCursor(ui::UI_Node* inTarget, const PointF& inPosition)
{
    if (!GetToggleRect().Contains(inPosition))
        return UI_SplitterView::UI_DoCursor(inTarget, inPosition);
    ShowCursor(utility::kCursor_PointingHand);
    return true;
}

void VNTSplitterView::UI_SizeChanged(const RectF& inBounds)
{
    if (mCollapsed) {
        MoveBarToRightEdge();
        return;
    }
    // The width is read before MoveBarTo changes the split. Without both sides it counts as 0,
    // which asks for the bar at the right end.
    const float settingsWidth = HasBothSides() ? GetBottomRightView()->UI_GetLocalRectF().width : 0;
    MoveBarTo(inBounds.width - settingsWidth - kSplitterBarWidth / 2);
}

float VNTSplitterView::GetMinimumPreviewWidth() const
{
    const auto* previewSide = dynamic_cast<const ui::UI_Container*>(GetTopLeftView());
    const auto* pane = previewSide ? dynamic_cast<const AdvancedSettingsPaneView*>(previewSide->ChildGet(0)) : nullptr;
    // Where the left side is not built as expected, 0 stands for no minimum.
    return pane ? pane->GetMinimumWidth() : 0;
}

RectF VNTSplitterView::GetToggleRect() const
{
    RectF bar = GetBarRect();
    // In a bar 500 high, 210 go at the top and at the bottom, which leaves the middle 80. When
    // collapsed, the whole bar expands it again and no drag can start there.
    return mCollapsed ? bar : bar.Inset(0, (bar.height - kGripperHeight) / 2);
}

void VNTSplitterView::MoveBarToRightEdge()
{
    // The centre lies half a bar from the right edge, so the bar stays wholly visible. A width of
    // 0 would divide by zero.
    if (const float width = UI_GetBoundsF().width; width > 0)
        SetSplit((width - kSplitterBarWidth / 2) / width);
}

void VNTSplitterView::ToggleCollapsed()
{
    mCollapsed = !mCollapsed;
    if (mCollapsed) {
        // Saved before the bar moves away. As a fraction it follows the window: 0.6 saved at a
        // width of 1000 asks for 480 at a width of 800.
        mSavedSplit = GetSplit();
        GetBottomRightView()->UI_Hide();
        MoveBarToRightEdge();
    } else {
        // The window may have shrunk in the meantime.
        MoveBarTo(mSavedSplit * UI_GetBoundsF().width);
        GetBottomRightView()->UI_Show();
    }
    // Sent last, when the bar and the settings side are already in their new state.
    ZUP::StationUtils::BroadcastMessage(mStation, VNT::PreviewSizeChanged(mCollapsed));
}

} // namespace VNTUI
