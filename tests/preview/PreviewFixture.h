#pragma once

#include "AdvancedSettingsPaneView.h"
#include "DialogFixture.h"
#include "PatternClip.h"
#include "Printing.h"
#include "VNTSourceWindow.h"

#include <cmath>

namespace test {

/// The built-in clip at 25 frames a second. It counts how often it is asked for a frame.
class CountingClip : public host::PatternClip {
public:
    CountingClip(const UTF16String& inName, int inWidth, int inHeight, double inSeconds = 10,
                 STQ::PixelAspectRatio inPixelAspect = {})
        : PatternClip(
              {inName, inWidth, inHeight, inPixelAspect, ZUP::kFrameRate_VideoPAL, ZUP::Time::FromSeconds(inSeconds)})
    {
    }

    Kilnhouse::FrameRef GetFrame(const ZUP::Time& inTime) override
    {
        ++requests;
        return damaged ? nullptr : PatternClip::GetFrame(inTime);
    }

    int requests = 0;
    bool damaged = false;
};

/// The whole dialog, with the ways to the parts of its preview side.
class PreviewFixture : public DialogFixture {
protected:
    template <class T = UI_Node>
    T& ByToolTip(const UTF16String& inToolTip) const
    {
        return UIDriver::FindByToolTip<T>(Window(), inToolTip);
    }

    VNTUI::AdvancedSettingsPaneView& Pane() const { return The<VNTUI::AdvancedSettingsPaneView>(); }
    VNTUI::VNTSourcePreviewWindow& Source() const { return The<VNTUI::VNTSourcePreviewWindow>(); }
    VNTUI::VNTOutputPreviewWindow& Output() const { return The<VNTUI::VNTOutputPreviewWindow>(); }

    void Pick(const UTF16String& inToolTip, const UTF16String& inItem)
    {
        mDriver.Pick(ByToolTip<zkoui::controls::UI_Popup>(inToolTip), inItem);
    }

    /// Where the window shows a point of its frame.
    static PointF InView(const VNTUI::VNTPreviewWindow& inWindow, const PointF& inFramePoint)
    {
        return inWindow.GetFrameToView().value().TransformPoint(inFramePoint);
    }

    /// The colour on screen at a point of the window's frame, as 0xAARRGGBB.
    Kilnhouse::Pixel ColorAt(VNTUI::VNTPreviewWindow& inWindow, const PointF& inFramePoint)
    {
        const zkoui::drawing::ColorRGBA color = mDriver.GetPixel(inWindow, InView(inWindow, inFramePoint));
        const auto byte = [](float inChannel) { return static_cast<Kilnhouse::Pixel>(std::lround(inChannel * 255)); };
        return byte(color.alpha) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
    }
};

} // namespace test
