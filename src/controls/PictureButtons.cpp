#include "PictureButtons.h"

#include "UIResources.h"

#include <zkoui/Theme.h>

namespace VNTUI {

using namespace zkoui::controls;

zkoui::drawing::ImageP GetThemedImage(const std::string& inBaseName, bool inPressed)
{
    const bool dark = zkoui::ui::GetIconType() == zkoui::ui::kIconType_Dark;
    return VNT::GetUIImage(inBaseName + (inPressed ? "_R" : "_N") + (dark ? "_D" : ""));
}

bool LooksPressed(std::uint32_t inState, std::uint32_t inPressedStates)
{
    return (inState & inPressedStates) != 0 && (inState & kState_Disabled) == 0;
}

void SetButtonImage(UI_PictureButton& ioButton, const std::string& inBaseName, std::uint32_t inPressedStates)
{
    ioButton.SetPictureSupplier([inBaseName, inPressedStates](UI_PictureSupplyMessage& ioMessage) {
        ioMessage.SetImage(GetThemedImage(inBaseName, LooksPressed(ioMessage.GetStateFlags(), inPressedStates)));
    });
}

boost::intrusive_ptr<UI_PictureButton> AddPictureButton(zkoui::ui::UI_Container& ioParent, const std::string& inNodeID,
                                                        const std::string& inBaseName,
                                                        const zkocore::UTF16String& inToolTip,
                                                        UI_Control::ChangeHandler inOnClick)
{
    auto button = ioParent.AddChild<UI_PictureButton>();
    button->UI_SetNodeID(inNodeID);
    button->UI_SetToolTip(inToolTip);
    button->SetAlwaysDrawBorder(true);
    button->NotifyWhenChanged(std::move(inOnClick));
    SetButtonImage(*button, inBaseName);
    return button;
}

} // namespace VNTUI
