/*
 * Shows a video frame in a scroll view, magnified or fitted, with the two size captions on top.
 * Pixels are copied into mBuffer, and mImage presents that memory for drawing, so each
 * reallocation has to be followed by ShowBufferAs. LayoutFrame derives mDisplayedSize from the
 * frame size, pixel aspect, zoom and visible area; a change to one of these has to pass through
 * it. GetFrameToView then turns the displayed size into the matrix with which UI_Draw paints the
 * frame and what lies over it.
 */
#include "VNTPreviewWindow.h"

#include "PixelSnapping.h"

#include <Kilnhouse/VideoFrame.h>
#include <zkocore/Localizer.h>
#include <zkoui/Theme.h>

#include <cmath>

namespace VNTUI {

using namespace zkoui;
using zkocore::geom::ScaleMatrixF;

namespace {

constexpr drawing::ColorRGBA kBackgroundColor{0.2941f, 0.2941f, 0.2941f};
constexpr drawing::ColorRGBA kCaptionColor{0.6902f, 0.6902f, 0.6902f};
constexpr float kCaptionHeight = 15;
constexpr float kCaptionMargin = 15;
constexpr float kCaptionPadding = 4;
// Below this the frame counts as having no size, and GetFrameToView gives no matrix.
constexpr float kSmallestDisplayedSide = 1e-6f;

// What ShowBufferAs compares with the buffer's depth. Every format other than BGR24 counts as 32
// bits.
int GetBitsPerPixel(drawing::PixelFormat inFormat)
{
    return inFormat == drawing::kPixelFormat_BGR24 ? 24 : 32;
}

} // namespace

VNTPreviewWindow::VNTPreviewWindow() : UI_ScrollView(kScroll_Both)
{
    UI_SetAccessibleRole(ui::AccessibleRole::kImage);
    UI_SetWantsKeyboardFocus(true);
    AllocateFrameBuffer();
}

void VNTPreviewWindow::SetFrameSize(const PointF& inSize)
{
    // Reallocating discards the picture on show, so an unchanged size is left alone.
    if (inSize == mFrameSize)
        return;
    mFrameSize = inSize;
    AllocateFrameBuffer();
    LayoutFrame();
}

void VNTPreviewWindow::SetBitsPerPixel(int inBitsPerPixel)
{
    // The depth has no influence on the layout, so only the buffer is renewed.
    mBitsPerPixel = inBitsPerPixel;
    AllocateFrameBuffer();
}

void VNTPreviewWindow::SetPixelAspect(const STQ::PixelAspectRatio& inPixelAspect)
{
    if (inPixelAspect == mPixelAspect)
        return;
    mPixelAspect = inPixelAspect;
    LayoutFrame();
}

bool VNTPreviewWindow::SetFrameData(const std::uint8_t* inPixels, int inRowStep, std::size_t inByteCount,
                                    std::uint32_t inPixelFormat)
{
    // After a refused copy the image object is left as it is, and the caller learns of it from the
    // result.
    if (!mBuffer.CopyFrom(inPixels, inRowStep, inByteCount))
        return false;
    // Any format code other than ARGB is shown as BGRA.
    ShowBufferAs(inPixelFormat == Kilnhouse::kPixelFormatARGB ? drawing::kPixelFormat_ARGB32
                                                              : drawing::kPixelFormat_BGRA32);
    return true;
}

void VNTPreviewWindow::SetAspectMode(int inAspectMode)
{
    mAspectMode = inAspectMode;
    LayoutFrame();
}

void VNTPreviewWindow::SetZoomSelection(int inZoomCode)
{
    // Both values must be read before LayoutFrame replaces the content rectangle.
    const PointF oldCenter = GetViewedContentRectF().Center();
    const RectF oldContent = GetContentView()->UI_GetBoundsF();

    mZoomCode = inZoomCode;
    // Fit has no magnification of its own, so the last one is kept; LayoutFrame ignores it while
    // fit is on.
    mMagnification = MagnificationOfZoom(inZoomCode).value_or(mMagnification);
    LayoutFrame();

    // What was in the middle of the view stays there.
    if (!oldContent.IsEmpty()) {
        const RectF content = GetContentView()->UI_GetBoundsF();
        // The old centre is scaled with the content. If the content grows from 1000 to 2000 wide,
        // a centre at 300 moves to 600, and a view 400 wide that begins at 0 scrolls to 400.
        const PointF center(oldCenter.x * content.width / oldContent.width,
                            oldCenter.y * content.height / oldContent.height);
        ScrollTo(center - GetViewableRectF().Center());
    }
}

void VNTPreviewWindow::SetSizeCaptions(const PointF& inSourceSize, const PointF& inOutputSize)
{
    // The captions serve twice: DrawCaptions paints them and UI_GetDisplayText returns them as
    // text.
    mSourceCaption = DescribeSize("$$$/VNTOptiboard/SourceSize=Source: @0 w X @1 h", inSourceSize);
    mOutputCaption = DescribeSize("$$$/VNTOptiboard/OutputSize=Output: @0 w X @1 h", inOutputSize);
    UI_Invalidate();
}

std::optional<ScaleMatrixF> VNTPreviewWindow::GetFrameToView() const
{
    // A frame without a size is displayed at zero size, so this check also keeps the divisions
    // below from dividing by zero.
    if (mDisplayedSize.x < kSmallestDisplayedSide || mDisplayedSize.y < kSmallestDisplayedSide)
        return std::nullopt;

    // The centring is in whole pixels, which keeps the frame sharp at 100 %.
    const PointF border = GetContentView()->UI_GetBoundsF().Size() - mDisplayedSize;
    ScaleMatrixF frameToView = GetContentView()->UI_GetMatrix();
    // Scaling comes before the offset because the border is measured in displayed pixels. A frame
    // 1920 wide shown at 960 is scaled by 0.5; a border of 31 in all moves it by 15.
    frameToView.Scale({mDisplayedSize.x / mFrameSize.x, mDisplayedSize.y / mFrameSize.y}, {0, 0});
    frameToView.Offset(std::floor(border.x / 2), std::floor(border.y / 2));
    return frameToView;
}

void VNTPreviewWindow::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF visible = GetViewableRectF();
    const drawing::DrawContext::ScopedState state(ioContext);
    ioContext.ClipRect(visible);
    ioContext.FillRect(kBackgroundColor, visible);
    // Without a matrix there is no frame to paint, but background, captions and focus ring still
    // appear. Each later step paints over the earlier ones.
    if (const std::optional<ScaleMatrixF> frameToView = GetFrameToView()) {
        DrawFrame(ioContext, *frameToView, visible, mFrameOpacity);
        DrawOverFrame(ioContext, *frameToView);
    }
    DrawCaptions(ioContext);
    if (UI_ShowsKeyboardFocus())
        ioContext.DrawFocusRing(visible);
}

bool VNTPreviewWindow::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    // A primary press on the view, its content view or its first child takes the keyboard focus.
    // Everything else is left to the scroll view.
    if (!inEvent.IsPrimaryPress() || (inTarget != this && inTarget != GetContentView() && inTarget != ChildGet(0)))
        return UI_ScrollView::UI_DoMouseEvent(inTarget, inEvent);
    UI_SetKeyboardFocus();
    return true;
}

void VNTPreviewWindow::UI_SizeChanged(const RectF&)
{
    // The fitted size depends on the visible area, which has just changed.
    LayoutFrame();
}

UTF16String VNTPreviewWindow::UI_GetDisplayText() const
{
    return mSourceCaption + u'\n' + mOutputCaption;
}

// The base adds nothing. UI_Draw calls this between the frame and the captions, with the matrix
// that maps frame coordinates to the view.
void VNTPreviewWindow::DrawOverFrame(drawing::DrawContext&, const ScaleMatrixF&) {}

void VNTPreviewWindow::DrawFrame(drawing::DrawContext& ioContext, const ScaleMatrixF& inFrameToView,
                                 const RectF& inClip, float inOpacity) const
{
    // The transform has to end with this method, since UI_Draw goes on to paint the captions in
    // view coordinates.
    const drawing::DrawContext::ScopedState state(ioContext);
    zkocore::geom::MatrixF matrix;
    ioContext.ClipRect(inClip);
    ioContext.Transform(inFrameToView.ToMatrix(matrix));
    ioContext.DrawImage(mImage, {0, 0}, inOpacity, drawing::Shrinking::kAveraged);
}

UTF16String VNTPreviewWindow::DescribeSize(std::string_view inKey, const PointF& inSize)
{
    const auto whole = [](float inLength) { return zkocore::utility::FormatFixed(RoundToNearest(inLength), 0); };
    return zkocore::Localize(inKey, {whole(inSize.x), whole(inSize.y)});
}

void VNTPreviewWindow::AllocateFrameBuffer()
{
    // The old image refers to the former rows, so it must be replaced straight after this.
    mBuffer.Allocate(mFrameSize.x, mFrameSize.y, mBitsPerPixel);
    // Only without an alpha byte are the zeros of a cleared buffer black.
    ShowBufferAs(drawing::kPixelFormat_BGR24);
}

void VNTPreviewWindow::ShowBufferAs(drawing::PixelFormat inFormat)
{
    // The image stays empty when there is no buffer or its pixels are too small for the format.
    // Reading 24-bit pixels as 32-bit ones would run past the end of the rows.
    mImage = {};
    if (!mBuffer.IsEmpty() && mBitsPerPixel >= GetBitsPerPixel(inFormat)) {
        mImage = drawing::BufferImageP(UI_GetDrawSupplier(), mBuffer.GetWidth(), mBuffer.GetHeight(),
                                       mBuffer.GetRowStep(), inFormat, mBuffer.GetTopRow());
    }
    UI_Invalidate();
}

void VNTPreviewWindow::LayoutFrame()
{
    const PointF visibleSize = GetViewableRectF().Size();
    // For one-to-one display a default pixel aspect ratio stands in for the frame's own. For fit,
    // the missing magnification makes GetDisplayedSize use the visible area.
    mDisplayedSize =
        GetDisplayedSize(mFrameSize, mAspectMode == kAspectOneToOne ? STQ::PixelAspectRatio() : mPixelAspect,
                         mZoomCode == kZoomFit ? std::nullopt : std::optional(mMagnification), visibleSize);
    SetContentRectF({{0, 0}, GetContentSize(mDisplayedSize)});
    Update();
    UI_Invalidate();
}

void VNTPreviewWindow::DrawCaptions(drawing::DrawContext& ioContext) const
{
    const RectF visible = GetViewableRectF();
    const drawing::FontP font = ui::MakeUIFont(ioContext.GetSupplier());
    const auto widthOf = [&font](const UTF16String& inText) { return std::ceil(font->GetTextWidth(inText) + 1); };

    const RectF source(visible.left + kCaptionMargin, visible.height - kCaptionHeight, widthOf(mSourceCaption),
                       kCaptionHeight);
    const float outputRight = visible.width - kCaptionMargin;
    // The output caption is set against the right margin but never starts left of the source
    // caption's end. In a view 600 wide, a caption of 150 runs from 435 to 585; if the source
    // caption ended at 500, it would start there and have only 85 left.
    const RectF output = RectF::FromEdges(std::max(outputRight - widthOf(mOutputCaption), source.Right()), source.top,
                                          outputRight, source.Bottom());
    // A zoomed frame reaches under the captions.
    for (RectF box : {source, output})
        ioContext.FillRect(kBackgroundColor, box.Inset(-kCaptionPadding, 0));
    ioContext.DrawTextInRect(font, kCaptionColor, mSourceCaption, source);
    ioContext.DrawTextInRect(font, kCaptionColor, mOutputCaption, output, kAlign_Right);
}

} // namespace VNTUI
