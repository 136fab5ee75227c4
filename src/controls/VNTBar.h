#pragma once

#include <zkoui/UI_StaticText.h>

namespace VNTUI {

/// Multiplies red, green and blue, each up to 1 at most. Alpha stays.
void ScaleColor(zkoui::drawing::ColorRGBA& ioColor, float inFactor);
zkoui::drawing::ColorRGBA ScaledColor(zkoui::drawing::ColorRGBA inColor, float inFactor);

/// Each node takes the other's place and size.
void SwapLocalRects(zkoui::ui::UI_Node& ioFirst, zkoui::ui::UI_Node& ioSecond);

/// A static text drawn as a flat bar with its caption.
class VNTBar : public zkoui::controls::UI_StaticText {
public:
    /// The theme's header colour and two tones of it, for whatever is drawn to match the bar.
    struct Colors {
        zkoui::drawing::ColorRGBA light;
        zkoui::drawing::ColorRGBA shade;
        zkoui::drawing::ColorRGBA base;
    };

    explicit VNTBar(zkoui::UTF16String inText = {});

    const Colors& GetColors() const { return mColors; }

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;

private:
    Colors mColors;
};

} // namespace VNTUI
