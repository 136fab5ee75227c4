#pragma once

#include <VNT/ControlWindows.h>
#include <ZUP/Exception.h>

/// Each factory puts a new control window into the parent view and hands it over with one reference for the
/// caller. A null out pointer or parent answers kErrNullArgument. When construction fails the out pointer is null.
namespace VNT {

class PopupException : public ZUP::Exception {
public:
    const char* what() const noexcept override { return "Error in UI. Unable to create popup"; }
};

class SliderException : public ZUP::Exception {
public:
    const char* what() const noexcept override { return "Error in UI. Unable to create slider"; }
};

class RadioGroupException : public ZUP::Exception {
public:
    const char* what() const noexcept override { return "Error in UI. Unable to create Radio button group"; }
};

/// These report a failed construction as kErrException.
Result CreateStaticTextWindow(VNTStaticTextWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent);
Result CreateCheckBoxWindow(VNTCheckBoxWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent);
Result CreateFloatEditWindow(VNTFloatEditWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent);
Result CreateEditWindow(VNTEditWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent,
                        bool inMultiline);
Result CreateButtonWindow(VNTButtonWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent);

/// These throw the exception of their kind.
Result CreatePopUpWindow(VNTPopUpWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent);
Result CreateSliderWindow(VNTSliderWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent);
Result CreateRadioButtonGroupWindow(VNTRadioButtonGroupWindow** outWindow, std::int32_t inID,
                                    zkoui::ui::UI_SubView* inParent);

} // namespace VNT
