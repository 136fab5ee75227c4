#pragma once

#include <zkoui/UI_Button.h>

namespace zkoui::controls {

/// A box 12 wide at the left, vertically centred, and a caption.
class UI_Checkbox : public UI_Button {
public:
    explicit UI_Checkbox(const UTF16String& inText = {});

    void UI_Draw(drawing::DrawContext& ioContext) override;
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;
};

} // namespace zkoui::controls
