#pragma once

#include <zkoui/UI_PictureButton.h>

#include <string>

namespace VNTUI {

/// The base name, then "_R" when pressed or else "_N", then "_D" under a dark theme.
zkoui::drawing::ImageP GetThemedImage(const std::string& inBaseName, bool inPressed = false);

/// Whether a control with these ControlState flags shows its "_R" image: it has one of the flags inPressedStates
/// and is not disabled.
bool LooksPressed(std::uint32_t inState, std::uint32_t inPressedStates = zkoui::controls::kState_Pressed);

/// Makes the button show the themed image for its state. A toggle that is to look pressed while it is on passes
/// kState_Pressed | kState_On.
void SetButtonImage(zkoui::controls::UI_PictureButton& ioButton, const std::string& inBaseName,
                    std::uint32_t inPressedStates = zkoui::controls::kState_Pressed);

/// Appends a spring-loaded button that always has a border and shows the themed image for its state.
boost::intrusive_ptr<zkoui::controls::UI_PictureButton>
AddPictureButton(zkoui::ui::UI_Container& ioParent, const std::string& inNodeID, const std::string& inBaseName,
                 const zkocore::UTF16String& inToolTip, zkoui::controls::UI_Control::ChangeHandler inOnClick);

} // namespace VNTUI
