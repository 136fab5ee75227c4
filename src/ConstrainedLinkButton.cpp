/*
 * Shows the state of the width/height link as a picture, and sends a description to the status bar
 * while the mouse is over the button. The button starts with the transcoder's value but does not
 * write a changed value back; its owner listens for changes and does that.
 */
#include "ConstrainedLinkButton.h"

#include "Messages.h"
#include "Transcoder.h"
#include "UIResources.h"

#include <zkocore/Localizer.h>

namespace VNT {

using namespace zkoui;

namespace {

constexpr char kToolTipKey[] = "$$$/VNTOptiboard/WidthHeightConstrainedDesc=Constrain width/height";
constexpr char kDescriptionKey[] = "$$$/VNTOptiboard/WidthHeightConstrainedTooltip=Use to constrain width/height";

drawing::ImageP GetChainImage()
{
    const std::string name = "ConstrainedProportions";
    return GetUIImage(ui::GetIconType() == ui::kIconType_Dark ? name + "_D" : name);
}

} // namespace

ConstrainedLinkButton::ConstrainedLinkButton(boost::shared_ptr<Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder))
{
    SetAlwaysDrawBorder(true);
    UI_SetToolTip(zkocore::Localize(kToolTipKey));
    SetValue(mTranscoder->IsWidthHeightConstrained());
    // The supplier reads the value each time a picture is asked for, so a change of state or of
    // icon type needs no new setup here.
    SetPictureSupplier([this](controls::UI_PictureSupplyMessage& ioMessage) {
        if (GetValue())
            ioMessage.SetImage(GetChainImage());
    });
}

bool ConstrainedLinkButton::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    if (inEvent.IsAction(ui::kMouse_Enter))
        mTranscoder->Broadcast(UpdateStatusBarDescription(zkocore::Localize(kDescriptionKey)));
    else if (inEvent.IsAction(ui::kMouse_Leave))
        mTranscoder->Broadcast(UpdateStatusBarDescription(u""));
    return UI_LinkButton::UI_DoMouseEvent(inTarget, inEvent);
}

} // namespace VNT
