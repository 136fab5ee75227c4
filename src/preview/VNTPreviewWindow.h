#pragma once

#include "FrameBuffer.h"
#include "FrameLayout.h"

#include <zkoui/UI_ScrollView.h>

namespace VNTUI {

/// Shows its own copy of one video frame, fitted or zoomed and centred, above two size captions. It never asks for
/// frames; until the first arrives it shows a black one.
class VNTPreviewWindow : public zkoui::controls::UI_ScrollView {
public:
    /// A new size or depth clears the picture.
    void SetFrameSize(const zkoui::PointF& inSize);
    void SetBitsPerPixel(int inBitsPerPixel);
    void SetPixelAspect(const STQ::PixelAspectRatio& inPixelAspect);
    const zkoui::PointF& GetFrameSize() const { return mFrameSize; }
    const STQ::PixelAspectRatio& GetPixelAspect() const { return mPixelAspect; }

    /// Copies a frame of the size and depth that were set; see FrameBuffer::CopyFrom.
    bool SetFrameData(const std::uint8_t* inPixels, int inRowStep, std::size_t inByteCount,
                      std::uint32_t inPixelFormat);

    void SetAspectMode(int inAspectMode);
    /// An unknown code ends the fitting and keeps the last magnification.
    void SetZoomSelection(int inZoomCode);
    int GetZoomSelection() const { return mZoomCode; }
    void SetSizeCaptions(const zkoui::PointF& inSourceSize, const zkoui::PointF& inOutputSize);
    void SetFrameOpacity(float inOpacity) { mFrameOpacity = inOpacity; }

    /// From frame pixels to the window's coordinates; nothing while no frame is displayed.
    std::optional<zkocore::geom::ScaleMatrixF> GetFrameToView() const;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    /// The two captions.
    zkoui::UTF16String UI_GetDisplayText() const override;

protected:
    VNTPreviewWindow();

    /// What lies between the frame and the captions. The context is clipped to the visible area.
    virtual void DrawOverFrame(zkoui::drawing::DrawContext& ioContext,
                               const zkocore::geom::ScaleMatrixF& inFrameToView);
    /// Draws the part of the frame that lies in a rectangle of the window.
    void DrawFrame(zkoui::drawing::DrawContext& ioContext, const zkocore::geom::ScaleMatrixF& inFrameToView,
                   const zkoui::RectF& inClip, float inOpacity) const;

    /// The text of a key whose placeholders are a width and a height.
    static zkoui::UTF16String DescribeSize(std::string_view inKey, const zkoui::PointF& inSize);

private:
    void AllocateFrameBuffer();
    void ShowBufferAs(zkoui::drawing::PixelFormat inFormat);
    void LayoutFrame();
    void DrawCaptions(zkoui::drawing::DrawContext& ioContext) const;

    zkoui::PointF mDisplayedSize;
    zkoui::PointF mFrameSize{720, 480};
    FrameBuffer mBuffer;
    int mBitsPerPixel = 24;
    zkoui::drawing::ImageP mImage; ///< Over the buffer; made anew whenever that changes.
    STQ::PixelAspectRatio mPixelAspect{10, 11};
    double mMagnification = 1;
    int mZoomCode = kZoomFit;
    int mAspectMode = kAspectCorrected;
    float mFrameOpacity = 1;
    zkoui::UTF16String mSourceCaption;
    zkoui::UTF16String mOutputCaption;
};

/// The frame display of the Output tab.
class VNTOutputPreviewWindow : public VNTPreviewWindow {};

} // namespace VNTUI
