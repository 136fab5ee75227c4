/*
 * Computes frames from the element flags, the view size and the measured texts, without touching
 * any control. The upper controls are placed row by row: a running top edge moves down by each
 * row's height and a gap, and a row with none of its controls takes no space. The lower area
 * starts at a given height with the summary and has its footer pinned to the view's bottom edge,
 * so the tabs get the height left between them.
 */
#include "SettingsLayout.h"

#include <VNT/DialogFlags.h>

#include <cmath>

namespace VNTUI::SettingsLayout {
namespace {

constexpr float kPanelMargin = 15;
constexpr float kRowMargin = 30;
constexpr float kGap = 10;
constexpr float kLabelWidth = 105;
constexpr float kRowHeight = 20;
constexpr float kTextHeight = 14;
constexpr float kPictureButtonSize = 20;
constexpr float kPictureButtonGap = 2;
constexpr float kCheckBoxTextGap = 3;
constexpr float kModeToggleSize = 16;

constexpr float kSummaryToTabs = 25;
// The space below the tabs. Shadow and description bar fill its upper 4 + 19 = 23, which leaves
// 41; the buttons start 37 above the view's bottom and so clear the bar by 4. Change these values
// together.
constexpr float kFooterHeight = 64;
constexpr float kShadowHeight = 4;
constexpr float kDescriptionBarHeight = 19;
constexpr float kEstimatedSizeRise = 35;
constexpr float kButtonRise = 37;
constexpr PointF kButtonSize{90, 22};

/// Hands out the rows from the top down.
class TopControlsPlacer {
public:
    TopControlsPlacer(std::uint32_t inElements, float inViewWidth, const TextWidths& inTextWidths)
        : mElements(inElements), mTextWidths(inTextWidths), mRight(inViewWidth - kRowMargin)
    {
    }

    // The order of the calls is the order of the rows, since each row starts at mTop. The picture
    // buttons are placed before the preset and comments rows, whose fields end beside them.
    TopControls Place()
    {
        if (Has(VNT::kElementFormatRow))
            mFrames.format = TakeRow(kRowHeight, mRight);
        if (Has(VNT::kElementPresetRow)) {
            PlacePictureButtons();
            mFrames.preset =
                TakeRow(kRowHeight, RightEndBeside({mFrames.savePreset, mFrames.importPreset, mFrames.deletePreset}));
        }
        PlaceCommentsRow();
        if (Has(VNT::kElementOutputName))
            mFrames.outputName = TakeRow(kTextHeight, mRight);
        if (Has(VNT::kElementExportVideo | VNT::kElementExportAudio | VNT::kElementOpenInHandsetry |
                VNT::kElementModeButton))
            PlaceCheckBoxRow();
        // Takes back the gap after the last row. With no elements at all this gives 42 - 10 = 32,
        // the lower edge of the caption.
        mFrames.bottom = mTop - kGap;
        return mFrames;
    }

private:
    bool Has(std::uint32_t inAnyOf) const { return (mElements & inAnyOf) != 0; }

    // The first row, 20 high with narrow labels, has its label at 30, 42 and its control from 30 +
    // 105 + 10 = 145 to inRight; mTop then moves to 72. A label text wider than 105 shifts the
    // controls of all labelled rows alike, so they stay aligned.
    LabelledRow TakeRow(float inHeight, float inRight)
    {
        const RectF label(kRowMargin, mTop, std::max(kLabelWidth, mTextWidths.widestLabel), inHeight);
        mTop += inHeight + kGap;
        return {label, RectF::FromEdges(label.Right() + kGap, label.top, inRight, label.Bottom())};
    }

    float RightEndBeside(std::initializer_list<RectF> inButtons) const
    {
        // Buttons that are absent have empty frames and don't count. In a view 400 wide, mRight is
        // 370; a button at 350 makes the field end at 340.
        float right = mRight;
        for (const RectF& button : inButtons) {
            if (!button.IsEmpty())
                right = std::min(right, button.left - kGap);
        }
        return right;
    }

    /// From the right end leftwards; a marker button stands in the next row, under its preset button.
    void PlacePictureButtons()
    {
        constexpr float kStep = kPictureButtonSize + kPictureButtonGap;
        const struct {
            std::uint32_t element;
            RectF& frame;
            std::uint32_t markerElement;
            RectF* markerFrame;
        } columns[] = {
            {VNT::kElementDeletePreset, mFrames.deletePreset, 0, nullptr},
            {VNT::kElementImportPreset, mFrames.importPreset, VNT::kElementImportMarker, &mFrames.importMarker},
            {VNT::kElementSavePreset, mFrames.savePreset, VNT::kElementSaveMarker, &mFrames.saveMarker},
        };

        RectF button(mRight - kPictureButtonSize, mTop, kPictureButtonSize, kPictureButtonSize);
        // The offset equals what TakeRow adds for the preset row, so the markers line up with the
        // comments row that follows.
        RectF marker = RectF(button).Offset(0, kRowHeight + kGap);
        for (const auto& column : columns) {
            if (Has(column.element)) {
                column.frame = button;
                button.left -= kStep;
            }
            // The delete column has element 0 for its marker, for which Has is false, so its null
            // frame pointer isn't followed.
            if (Has(column.markerElement))
                *column.markerFrame = marker;
            // The marker position also moves on when just one of the pair is present. A marker
            // without its preset button thus keeps a column to itself and the next marker can't
            // land on it.
            if (Has(column.element | column.markerElement))
                marker.left -= kStep;
        }
    }

    /// The marker buttons share this row, and keep it when there are no comments.
    void PlaceCommentsRow()
    {
        const float right = RightEndBeside({mFrames.saveMarker, mFrames.importMarker});
        if (Has(VNT::kElementComments))
            mFrames.comments = TakeRow(kRowHeight, right);
        else if (right < mRight)
            mTop += kRowHeight + kGap;
    }

    void PlaceCheckBoxRow()
    {
        // Besides spacing the row, this height is the width allowed for the box beside its text. A
        // text 50.2 wide gives 20 + 3 + 51 = 74 with a format row and 17 + 3 + 51 = 71 without;
        // rounding up keeps the text from being cut.
        const float rowHeight = Has(VNT::kElementFormatRow) ? kRowHeight : kCaptionHeight;
        float left = kRowMargin;
        const auto takeBox = [&](float inTextWidth) {
            const RectF box(left, mTop, rowHeight + kCheckBoxTextGap + std::ceil(inTextWidth), kTextHeight);
            left = box.Right() + kGap;
            return box;
        };

        const RectF toggle(mRight - kModeToggleSize, mTop, kModeToggleSize, kModeToggleSize);
        if (Has(VNT::kElementExportVideo))
            mFrames.exportVideo = takeBox(mTextWidths.exportVideo);
        if (Has(VNT::kElementExportAudio))
            mFrames.exportAudio = takeBox(mTextWidths.exportAudio);
        if (Has(VNT::kElementOpenInHandsetry)) {
            RectF& box = mFrames.openInHandsetry = takeBox(mTextWidths.openInHandsetry);
            // Cuts the box so that it ends a gap before the toggle's place, whether or not there
            // is a toggle. In a view 400 wide the toggle starts at 354, so a box at 200 that wants
            // 160 gets 144. The lower bound keeps the width from going negative.
            box.width = std::clamp(toggle.left - kGap - box.left, 0.0F, box.width);
        }
        if (Has(VNT::kElementModeButton))
            mFrames.modeToggle = toggle;
        mTop += rowHeight + kGap;
    }

    const std::uint32_t mElements;
    const TextWidths mTextWidths;
    const float mRight;
    // Top of the next row. TakeRow, PlaceCommentsRow and PlaceCheckBoxRow move it; the picture
    // buttons just read it.
    float mTop = kCaptionTop + kCaptionHeight + kGap;
    TopControls mFrames;
};

} // namespace

TopControls PlaceTopControls(std::uint32_t inElements, float inViewWidth, const TextWidths& inTextWidths)
{
    return TopControlsPlacer(inElements, inViewWidth, inTextWidths).Place();
}

// Each frame builds on earlier ones, so their order matters. For a view of 400 by 600, a top area
// ending at 200 and a summary 17 high, the tabs reach from 242 to 536, the description bar from
// 540 to 559, and OK and Cancel start at 195 and 295, both at height 563.
LowerArea PlaceLowerArea(const PointF& inViewSize, float inTopAreaBottom, float inSummaryHeight)
{
    const float width = inViewSize.x;
    const float height = inViewSize.y;

    LowerArea area;
    area.summary = {kRowMargin, inTopAreaBottom, width - 2 * kRowMargin, inSummaryHeight};
    area.tabs = RectF::FromEdges(0, area.summary.Bottom() + kSummaryToTabs, width, height - kFooterHeight);
    // Ends 15 above the tabs, which leaves 25 - 15 = 10 between the summary and the panel's lower
    // edge.
    area.panel = RectF::FromEdges(kPanelMargin, kCaptionTop, width - kPanelMargin, area.tabs.top - kPanelMargin);
    area.shadow = {0, area.tabs.Bottom(), width, kShadowHeight};
    area.descriptionBar = {0, area.shadow.Bottom(), width, kDescriptionBarHeight};
    area.cancel = {{width - kPanelMargin - kButtonSize.x, height - kButtonRise}, kButtonSize};
    area.ok = RectF(area.cancel).Offset(-kButtonSize.x - kGap, 0);
    area.estimatedSizeLabel = {kPanelMargin, height - kEstimatedSizeRise, area.ok.left - kGap - kPanelMargin,
                               kTextHeight};
    area.estimatedSizeValue = RectF(area.estimatedSizeLabel).Offset(0, kTextHeight);
    return area;
}

} // namespace VNTUI::SettingsLayout
