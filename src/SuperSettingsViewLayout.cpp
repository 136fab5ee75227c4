/*
 * Positions the dialog's controls and paints the panel behind them. LayOut first places the top
 * controls, then gives their lower edge to PlaceLowerArea, which divides up the remaining space.
 * The resulting frames are kept in mLowerArea because UI_Draw paints the panel and the shadow from
 * them. While the view is hidden, layout is put off and caught up when it is shown.
 */
#include "SuperSettingsView.h"

#include "HotTextButtonWithTruncation.h"
#include "PropertyDescriptionBar.h"
#include "SummaryView.h"
#include "TabbedSettingsView.h"
#include "UIText.h"

namespace VNTUI {
namespace {

using namespace zkoui;

constexpr float kPanelRadius = 5;
constexpr float kHalfPixel = 0.5F;
constexpr float kCaptionLeft = 39;

// Controls the dialog was built without are null and are skipped, so callers can place the full
// set without testing each one.
void Place(const ui::UI_NodePtr& inNode, const RectF& inFrame)
{
    if (inNode)
        inNode->UI_SetLocalRectF(inFrame);
}

void Place(const VNT::PopUpWindowRef& inPopup, const RectF& inFrame)
{
    // The popup takes edges instead of a size: a frame at 10, 20 that is 200 wide and 22 high
    // becomes 10, 20, 210, 42.
    const VNT::WidgetRect edges{inFrame.left, inFrame.top, inFrame.Right(), inFrame.Bottom()};
    if (inPopup)
        inPopup->SetRect(&edges);
}

// Fills the rounded outline twice, first in the caption colour and then in the panel colour with
// the clip moved down by kCaptionHeight. Only the caption strip keeps the first colour, and both
// fills share the same rounded corners.
void DrawPanel(drawing::DrawContext& ioContext, const RectF& inPanel)
{
    const drawing::SupplierInterface* supplier = ioContext.GetSupplier();
    const drawing::PathP outline(supplier);
    outline->AddRoundRect(RectF(inPanel).Inset(kHalfPixel), kPanelRadius);
    ioContext.FillPath({supplier, ui::GetColor(ui::kColor_PanelCaption)}, outline);

    // Restores the clip on return; otherwise it would also cut off the caption text drawn next.
    const drawing::DrawContext::ScopedState state(ioContext);
    ioContext.ClipRect(RectF(inPanel).Offset(0, SettingsLayout::kCaptionHeight));
    ioContext.FillPath({supplier, ui::GetColor(ui::kColor_Panel)}, outline);
}

void DrawShadow(drawing::DrawContext& ioContext, const RectF& inStrip)
{
    const drawing::LinearShaderP shade(ioContext.GetSupplier(), inStrip.Origin(), {inStrip.left, inStrip.Bottom()},
                                       ui::GetColor(ui::kColor_FooterShadeTop),
                                       ui::GetColor(ui::kColor_FooterShadeBottom));
    ioContext.FillRect(shade, inStrip);
}

} // namespace

void SuperSettingsView::UI_SizeChanged(const RectF&)
{
    LayOut();
}

void SuperSettingsView::UI_NodeChanged(ui::NodeChange inChange)
{
    UI_SubView::UI_NodeChanged(inChange);
    // Catches up on a layout that was requested while the view was hidden.
    if (inChange == ui::kNodeChange_Shown && mPendingLayout)
        LayOut();
}

// Safe to call at any time: a hidden view only records that layout is due. The flag is cleared
// again by the first call made while visible.
void SuperSettingsView::LayOut()
{
    mPendingLayout = !UI_IsVisible();
    if (mPendingLayout)
        return;

    const float topAreaBottom = LayoutTopControls();
    mLowerArea =
        SettingsLayout::PlaceLowerArea(UI_GetBoundsF().Size(), topAreaBottom, mSummary ? mSummary->GetHeight() : 0);
    Place(mSummary, mLowerArea.summary);
    Place(mTabbedView, mLowerArea.tabs);
    Place(mDescriptionBar, mLowerArea.descriptionBar);
    Place(mEstimatedSizeLabel, mLowerArea.estimatedSizeLabel);
    Place(mEstimatedSizeValue, mLowerArea.estimatedSizeValue);
    Place(mOKButton, mLowerArea.ok);
    Place(mCancelButton, mLowerArea.cancel);
    // The panel and shadow are painted by this view and are not child controls, so moving the
    // children alone would not redraw them.
    UI_Invalidate();
}

float SuperSettingsView::LayoutTopControls()
{
    const SettingsLayout::TopControls frames =
        SettingsLayout::PlaceTopControls(mElements, UI_GetBoundsF().width, MeasureTexts());
    Place(mFormatLabel, frames.format.label);
    Place(mFormatPopup, frames.format.control);
    Place(mPresetLabel, frames.preset.label);
    Place(mPresetPopup, frames.preset.control);
    Place(mSaveButton, frames.savePreset);
    Place(mImportButton, frames.importPreset);
    Place(mDeleteButton, frames.deletePreset);
    Place(mSaveMarkerButton, frames.saveMarker);
    Place(mImportMarkerButton, frames.importMarker);
    Place(mCommentsLabel, frames.comments.label);
    Place(mCommentsEdit, frames.comments.control);
    Place(mOutputNameLabel, frames.outputName.label);
    Place(mOutputName, frames.outputName.control);
    Place(mExportVideoBox, frames.exportVideo);
    Place(mExportAudioBox, frames.exportAudio);
    Place(mOpenInHandsetryBox, frames.openInHandsetry);
    Place(mModeToggle, frames.modeToggle);
    return frames.bottom;
}

// Absent controls count as zero width. The label column is the widest of the three labels plus
// one: widths of 42, 40 and 63 give 64.
SettingsLayout::TextWidths SuperSettingsView::MeasureTexts() const
{
    const auto widthOf = [this](const ui::UI_NodePtr& inNode) {
        return inNode ? MeasureUIText(UI_GetDrawSupplier(), inNode->UI_GetDisplayText()) : 0;
    };
    return {.widestLabel = std::max({widthOf(mFormatLabel), widthOf(mPresetLabel), widthOf(mCommentsLabel)}) + 1,
            .exportVideo = widthOf(mExportVideoBox),
            .exportAudio = widthOf(mExportAudioBox),
            .openInHandsetry = widthOf(mOpenInHandsetryBox)};
}

void SuperSettingsView::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF& panel = mLowerArea.panel;
    // The panel goes first because its fill would cover the caption. The caption's width is
    // reduced by its left offset: with the panel's right edge at 500, it starts at 39, is 461 wide
    // and ends at 500.
    DrawPanel(ioContext, panel);
    DrawCaption(ioContext, mCaption,
                {kCaptionLeft, panel.top, panel.Right() - kCaptionLeft, SettingsLayout::kCaptionHeight});
    DrawShadow(ioContext, mLowerArea.shadow);
}

} // namespace VNTUI
