#pragma once

#include <zkoui/UI_Button.h>

namespace zkoui::controls {

/// A box 12 wide at the left, vertically centred, and a caption.
class UI_Checkbox : public UI_Button {
public:
    explicit UI_Checkbox(const UTF16String& inText = {});

    /// A click on the caption flips the box, unless this is turned off: then only a click on the box does, and one on
    /// the caption goes on to the containers, as to a list whose row the caption names.
    void SetCaptionToggles(bool inToggles);

    void UI_Draw(drawing::DrawContext& ioContext) override;
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;
};

} // namespace zkoui::controls
