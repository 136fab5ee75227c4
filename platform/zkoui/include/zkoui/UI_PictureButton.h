#pragma once

#include <zkoui/UI_Button.h>

namespace zkoui::controls {

/// A button that shows an image, centred, and dimmed while the button is disabled. Spring-loaded at first.
class UI_PictureButton : public UI_Button {
public:
    using PictureSupplier = std::function<void(UI_PictureSupplyMessage&)>;

    UI_PictureButton() = default;

    /// Called each time the button is drawn.
    void SetPictureSupplier(PictureSupplier inSupplier);
    /// What the supplier gives for the present state.
    drawing::ImageP GetPicture();
    /// Otherwise the button has a face only under the pointer, or while pressed or focused.
    void SetAlwaysDrawBorder(bool inAlways);

    void UI_Draw(drawing::DrawContext& ioContext) override;

private:
    PictureSupplier mSupplier;
    bool mAlwaysDrawBorder = false;
};

/// A picture button that stays down while two values are linked.
class UI_LinkButton : public UI_PictureButton {
public:
    UI_LinkButton() { SetSpringLoaded(false); }
};

} // namespace zkoui::controls
