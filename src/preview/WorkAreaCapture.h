#pragma once

#include "TimeTrack.h"

#include <zkoui/InputCapture.h>

namespace VNTUI {

class VNTTimeline;

/// Drags one end of the work area, up to the other. The preview shows the frame at the handle for as long as the
/// drag lasts, and then the one at the thumb again. Only a completed drag changes the model.
class WorkAreaCapture : public zkoui::ui::InputCapture {
public:
    WorkAreaCapture(VNTTimeline& inTimeline, const zkoui::ui::MouseEvent& inPress, bool inDragsInPoint);

    void OnBegin() override;
    bool OnMouseEvent(const zkoui::ui::MouseEvent& inEvent) override;
    void OnEnd() override;

private:
    VNTTimeline& mTimeline; ///< Held by the base.
    bool mDragsInPoint;
    TimeSpan mStartWorkArea;
    TimeSpan mWorkArea;
    TimeTrack mTrack; ///< The bar's, along which the handles are drawn.
};

} // namespace VNTUI
