#pragma once

#include <zkoui/UI_Control.h>

namespace zkoui::controls {

/// An image, centred at its own size.
class UI_StaticImage : public UI_Control {
public:
    explicit UI_StaticImage(const drawing::ImageP& inImage = {});

    void SetImage(const drawing::ImageP& inImage);
    const drawing::ImageP& GetImage() const { return mImage; }

    void UI_Draw(drawing::DrawContext& ioContext) override;

private:
    drawing::ImageP mImage;
};

} // namespace zkoui::controls
