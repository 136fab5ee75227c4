#pragma once

#include <VNT/ControlWindows.h>
#include <VNT/IVNTPropertyWidget.h>

#include <cstddef>
#include <vector>

/// The ten kinds of property widget and their factories.
///
/// The kinds with a list copy the items they are given; an item without a text shows its value, and the first
/// item is selected as it is added. An item that a getter returns is valid until DeleteAllItems, and is null
/// for an index outside the list. SelectByValue answers kErrNotFound when no item has the value.
namespace VNT {

struct RatioItem {
    zkocore::UTF16String text;
    std::int32_t value = 0;
    bool custom = false;
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;
};

/// The types of number that an editable choice can hold: float, double and std::int32_t.
inline constexpr std::int32_t kValueKindFloat = 8;
inline constexpr std::int32_t kValueKindDouble = 9;
inline constexpr std::int32_t kValueKindInteger = 14;

struct ExEnumItem {
    zkocore::UTF16String text;
    std::int32_t value = 0;
    bool custom = false;
    /// One number of the widget's value kind. With fewer bytes than that the item shows as 0.
    std::vector<std::byte> bytes = {};
};

/// A check box whose caption starts as the label. Its QueryInterface refuses with 1, not with a failure.
class IVNTBoolPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"0073409D-C75A-46D8-AEA6-B1CDED299629"};

    virtual ZUP::Result SetValue(bool inValue) = 0;
    virtual bool GetValue() const = 0;
    virtual ZUP::Result SetText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetText() const = 0;
};

/// A whole number in a field, with a slider if wanted. GetRect leaves out the 51 units at the right end.
class IVNTIntegerPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"515DF1BD-FD76-4680-95C8-AE1CD6A43BD7"};

    virtual ZUP::Result SetMin(std::int32_t inMin) = 0;
    virtual std::int32_t GetMin() const = 0;
    virtual ZUP::Result SetMax(std::int32_t inMax) = 0;
    virtual std::int32_t GetMax() const = 0;
    virtual ZUP::Result SetValue(std::int32_t inValue) = 0;
    virtual std::int32_t GetValue() const = 0;
    /// The right edge of the slider, or of the field when there is no slider.
    virtual float GetControlRight() const = 0;
};

/// As the integer kind, with decimals. Until SetMin is called the range holds positive numbers only.
class IVNTFloatingPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"F84384F5-53B7-45AD-81DD-FA96FD09A67F"};

    virtual ZUP::Result SetMin(double inMin) = 0;
    virtual double GetMin() const = 0;
    virtual ZUP::Result SetMax(double inMax) = 0;
    virtual double GetMax() const = 0;
    virtual ZUP::Result SetValue(double inValue) = 0;
    virtual double GetValue() const = 0;
    virtual ZUP::Result SetDecimalPlaces(std::int32_t inPlaces) = 0;
    virtual std::int32_t GetDecimalPlaces() const = 0;
    virtual ZUP::Result SetIncrement(double inIncrement) = 0;
    virtual double GetIncrement() const = 0;
};

/// A choice: plain text for one item, radio buttons for two, a pop-up list for more.
class IVNTEnumPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"2971E013-1701-44AE-BEFB-3E5EB2F6D56D"};

    virtual ZUP::Result AddItem(const ChoiceItem* inItem, bool inSelect) = 0;
    virtual std::int32_t GetItemCount() const = 0;
    virtual const ChoiceItem* GetItem(std::int32_t inIndex) const = 0;
    virtual ZUP::Result DeleteAllItems() = 0;
    virtual ZUP::Result SetSelectedIndex(std::int32_t inIndex) = 0;
    virtual ZUP::Result SelectByValue(std::int32_t inValue) = 0;
    virtual const ChoiceItem* GetSelectedItem() const = 0;
    /// The flag given to the factory. Nothing depends on it.
    virtual bool GetFlag() const = 0;
};

/// A pop-up list with a number field that appears for its custom item.
class IVNTExEnumPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"76D45B03-77FB-4E64-87CC-D0114BCE5C49"};

    virtual ZUP::Result AddItem(const ExEnumItem* inItem, bool inSelect) = 0;
    virtual std::int32_t GetItemCount() const = 0;
    virtual const ExEnumItem* GetItem(std::int32_t inIndex) const = 0;
    virtual ZUP::Result DeleteAllItems() = 0;
    virtual ZUP::Result SetSelectedIndex(std::int32_t inIndex) = 0;
    virtual ZUP::Result SelectByValue(std::int32_t inValue) = 0;
    /// Makes the item with that value the custom one.
    virtual ZUP::Result SetCustomItemValue(std::int32_t inValue) = 0;
    virtual std::int32_t GetCustomItemValue() const = 0;
    /// Sets the custom item's number. A count that is not the size of the value kind answers kErrNotFound.
    virtual ZUP::Result SetCustomValue(const void* inBytes, std::int32_t inCount) = 0;
    virtual const ExEnumItem* GetSelectedItem() const = 0;
};

/// A pop-up list with two number fields that appear for its custom item.
class IVNTRatioPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"CF690465-5126-4500-814D-16E8BF751B84"};

    virtual ZUP::Result AddItem(const RatioItem* inItem, bool inSelect) = 0;
    virtual std::int32_t GetItemCount() const = 0;
    virtual const RatioItem* GetItem(std::int32_t inIndex) const = 0;
    virtual ZUP::Result DeleteAllItems() = 0;
    virtual ZUP::Result SetSelectedIndex(std::int32_t inIndex) = 0;
    virtual ZUP::Result SelectByValue(std::int32_t inValue) = 0;
    /// Makes the item with that value the custom one.
    virtual ZUP::Result SetCustomItemValue(std::int32_t inValue) = 0;
    virtual std::int32_t GetCustomItemValue() const = 0;
    /// Sets the custom item's numbers, if there is such an item.
    virtual ZUP::Result SetRatio(std::int32_t inNumerator, std::int32_t inDenominator) = 0;
    virtual const RatioItem* GetSelectedItem() const = 0;
};

/// A switch in front of a child widget, which is disabled while the switch is off. It takes over the child's ID,
/// label, tooltip, user data and listener, and reports the child's events as its own.
class IVNTOptionalPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"B72B0762-BBA4-4494-9A3A-65CD31899DB1"};

    virtual bool IsCheckBoxMode() const = 0;
    /// The texts of the two radio buttons. With a check box the setters answer kErrNotFound, the getters null.
    virtual ZUP::Result SetOffLabel(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetOffLabel() const = 0;
    virtual ZUP::Result SetOnLabel(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetOnLabel() const = 0;
    virtual ZUP::Result SetOptionOn(bool inOn) = 0;
    virtual bool GetOptionOn() const = 0;
    /// The child carries a reference for the caller.
    virtual ZUP::Result GetChildWidget(IVNTPropertyWidget** outChild) const = 0;
};

/// A text field.
class IVNTStringPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"0DA93685-2D5B-4267-BA47-AC84C940E0E0"};

    virtual ZUP::Result SetValue(const zkocore::UTF16Char* inValue) = 0;
    virtual const zkocore::UTF16Char* GetValue() const = 0;
    virtual bool IsMultiline() const = 0;
    virtual bool IsPassword() const = 0;
};

class IVNTCmdButtonPropertyWidget;
using CommandCallback = ZUP::Result (*)(IVNTCmdButtonPropertyWidget* inWidget, UserData inUserData);

/// A description with a push button below it. A click calls the command callback, not the listener.
class IVNTCmdButtonPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"1132455B-CE1D-41FA-BDA1-1BE157BA3D47"};

    virtual ZUP::Result SetDescription(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetDescription() const = 0;
    /// The button's width follows its text at the next SetRect.
    virtual ZUP::Result SetButtonText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetButtonText() const = 0;
    /// Returns the callback it replaces.
    virtual CommandCallback SetCommandCallback(CommandCallback inCallback, UserData inUserData) = 0;
};

/// A path field with a browse button. The button offers a chooser in folder mode only, and always reports a change.
class IVNTFileFolderPropertyWidget : public IVNTPropertyWidget {
public:
    static constexpr ZUP::Guid kIID{"052647D3-CC59-4433-B055-61044E23872E"};

    virtual ZUP::Result SetPath(const zkocore::UTF16Char* inPath) = 0;
    virtual const zkocore::UTF16Char* GetPath() const = 0;
    /// The button's width follows its text at the next SetRect.
    virtual ZUP::Result SetButtonText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetButtonText() const = 0;
    virtual bool IsFileMode() const = 0;
    virtual bool IsFolderMode() const = 0;
};

} // namespace VNT

// Each factory puts a new widget into the parent view and hands it over with one reference for the caller.
// - A null out pointer, parent or rectangle answers kErrNullArgument and leaves outWidget as it was. Any other
//   failure sets it to null.
// - With inFixedHeight the widget chooses its own height, and writes its bottom into ioRect.
// - The listener may be null.

VNT_EXPORT ZUP::Result CreateBoolPropertyWidget(VNT::IVNTBoolPropertyWidget** outWidget,
                                                zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
                                                std::int32_t inID, bool inFixedHeight,
                                                const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                                                VNT::IVNTPropertyWidgetNotification* inNotification,
                                                VNT::UserData inUserData);

VNT_EXPORT ZUP::Result
CreateIntegerPropertyWidget(VNT::IVNTIntegerPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                            VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight, bool inWithSlider,
                            const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                            VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData);

VNT_EXPORT ZUP::Result
CreateFloatingPropertyWidget(VNT::IVNTFloatingPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                             VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight, bool inWithSlider,
                             const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                             VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData);

VNT_EXPORT ZUP::Result CreateEnumPropertyWidget(VNT::IVNTEnumPropertyWidget** outWidget,
                                                zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
                                                std::int32_t inID, bool inFixedHeight, std::int32_t inFlag,
                                                const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                                                VNT::IVNTPropertyWidgetNotification* inNotification,
                                                VNT::UserData inUserData);

/// An unknown value kind answers kErrNotFound and leaves outWidget as it was.
VNT_EXPORT ZUP::Result
CreateExEnumPropertyWidget(VNT::IVNTExEnumPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                           VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight, std::int32_t inValueKind,
                           const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                           VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData);

VNT_EXPORT ZUP::Result CreateRatioPropertyWidget(VNT::IVNTRatioPropertyWidget** outWidget,
                                                 zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
                                                 std::int32_t inID, bool inFixedHeight,
                                                 const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                                                 VNT::IVNTPropertyWidgetNotification* inNotification,
                                                 VNT::UserData inUserData);

/// The switch is a check box or a pair of radio buttons. The widget takes its own reference to the child.
VNT_EXPORT ZUP::Result CreateOptionalPropertyWidget(VNT::IVNTOptionalPropertyWidget** outWidget,
                                                    zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
                                                    VNT::IVNTPropertyWidget* inChild, bool inFixedHeight,
                                                    bool inCheckBoxMode);

VNT_EXPORT ZUP::Result CreateStringPropertyWidget(
    VNT::IVNTStringPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
    std::int32_t inID, bool inFixedHeight, const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
    VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData, bool inPassword, bool inMultiline);

VNT_EXPORT ZUP::Result CreateCmdButtonPropertyWidget(VNT::IVNTCmdButtonPropertyWidget** outWidget,
                                                     zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
                                                     std::int32_t inID, bool inFixedHeight,
                                                     const zkocore::UTF16Char* inTooltip,
                                                     VNT::IVNTPropertyWidgetNotification* inNotification,
                                                     VNT::UserData inUserData);

VNT_EXPORT ZUP::Result CreateFileFolderPropertyWidget(
    VNT::IVNTFileFolderPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect,
    std::int32_t inID, bool inFixedHeight, const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
    VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData, bool inFolderMode);
