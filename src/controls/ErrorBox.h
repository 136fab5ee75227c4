#pragma once

#include <zkocore/String.h>

namespace zkoui::ui {
class UI_Node;
}

/// "Catch, and show in a message box". A message exception shows its message, an OperationCancelledError nothing,
/// and an exception from outside the library "Unknown Error"; the style decides about the rest.
namespace VNTUI {

inline constexpr const char* kGeneralCaption = "$$$/VNTOptiboard/GeneralCaption=Corvane Vantor";
inline constexpr const char* kPresetErrorCaption = "$$$/VNTOptiboard/PresetGeneralCaption=Preset Error";

struct ErrorStyle {
    const char* captionKey;
    /// A VNTVRException shows the model's text for its code.
    bool explainsResults = false;
    /// Any other VNTException shows its what().
    bool showsWhat = false;
};

inline constexpr ErrorStyle kAudienceErrors{.captionKey = kGeneralCaption, .showsWhat = true};
inline constexpr ErrorStyle kExportSwitchErrors{.captionKey = kGeneralCaption, .explainsResults = true};
inline constexpr ErrorStyle kPresetCommandErrors{.captionKey = kPresetErrorCaption, .showsWhat = true};
inline constexpr ErrorStyle kPresetSelectionErrors{.captionKey = kPresetErrorCaption, .explainsResults = true};
inline constexpr ErrorStyle kOKErrors{.captionKey = kPresetErrorCaption, .explainsResults = true, .showsWhat = true};

/// Shows the text, with an OK button and the error icon, over the window that inNode is in.
void ShowErrorBox(const zkoui::ui::UI_Node& inNode, const char* inCaptionKey, const zkocore::UTF16String& inText);

/// Shows the exception that is being handled. Only for use inside a catch block.
void ShowCurrentError(const zkoui::ui::UI_Node& inNode, const ErrorStyle& inStyle);

/// Runs the action and shows what it throws. False when it threw.
template <class Action>
bool CatchAndShow(const zkoui::ui::UI_Node& inNode, const ErrorStyle& inStyle, Action&& inAction)
{
    try {
        inAction();
        return true;
    } catch (...) {
        ShowCurrentError(inNode, inStyle);
        return false;
    }
}

} // namespace VNTUI
