#pragma once

#include <zkoui/UI_PictureButton.h>

#include <boost/shared_ptr.hpp>

namespace VNT {

class Transcoder;

/// The button that links width and height. It shows a chain while it is on, and explains itself in the description bar.
class ConstrainedLinkButton : public zkoui::controls::UI_LinkButton {
public:
    explicit ConstrainedLinkButton(boost::shared_ptr<Transcoder> inTranscoder);

    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;

private:
    boost::shared_ptr<Transcoder> mTranscoder;
};

} // namespace VNT
