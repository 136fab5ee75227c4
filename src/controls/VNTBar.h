#pragma once

#include <zkoui/UI_StaticText.h>

namespace VNTUI {

/// A static text drawn as a flat bar with its caption.
class VNTBar : public zkoui::controls::UI_StaticText {
public:
    using UI_StaticText::UI_StaticText;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
};

} // namespace VNTUI
