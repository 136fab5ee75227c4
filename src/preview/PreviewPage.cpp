/*
 * Arranges a page as a toolbar strip with the preview filling the rest. The derived page places
 * its own controls through LayOutToolbar, while the switch button keeps to the right edge.
 */
#include "PreviewPage.h"

#include "PictureButtons.h"

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr float kToolbarHeight = 26;
constexpr float kSwitchButtonMargin = 17;
constexpr float kDividerTop = 4.5f;
constexpr float kDividerBottom = 20.5f;
constexpr drawing::ColorRGBA kDividerColor{0, 0, 0};

} // namespace

void PreviewPage::UI_SizeChanged(const RectF& inBounds)
{
    // Until AddSwitchButtonAndPreview has run, there is no button or preview to place.
    if (!mPreview)
        return;
    LayOutToolbar(inBounds.width);
    mSwitchButton->UI_SetLocalRectF({{inBounds.width - kSwitchButtonMargin - kButtonSize.x, kButtonTop}, kButtonSize});
    // On a page lower than the toolbar the preview gets height 0, not a negative one.
    mPreview->UI_SetLocalRectF({0, kToolbarHeight, inBounds.width, std::max(inBounds.height - kToolbarHeight, 0.0f)});
}

void PreviewPage::AddSwitchButtonAndPreview(const std::string& inImageName, const UTF16String& inToolTip,
                                            controls::UI_Control::ChangeHandler inOnSwitch,
                                            const boost::intrusive_ptr<VNTPreviewWindow>& inPreview)
{
    mSwitchButton = AddPictureButton(*this, {}, inImageName, inToolTip, std::move(inOnSwitch));
    mPreview = inPreview;
    ChildPushBack(mPreview);
}

void PreviewPage::DrawDivider(drawing::DrawContext& ioContext, float inX)
{
    // Half a pixel in, a line of width 1 fills one column of pixels when inX is whole.
    ioContext.DrawLine(drawing::PenP(ioContext.GetSupplier(), kDividerColor, 1), {inX + 0.5f, kDividerTop},
                       {inX + 0.5f, kDividerBottom});
}

} // namespace VNTUI
