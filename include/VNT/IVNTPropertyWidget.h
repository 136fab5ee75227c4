#pragma once

#include <VNT/IVUnknown.h>
#include <VNT/VNTWindow.h>

namespace VNT {

class IVNTPropertyWidget;

/// The listener of a property widget, implemented by the widget's user. It hears of the user's own actions only,
/// never of a setter's, and may release the sender. Its results are ignored.
class IVNTPropertyWidgetNotification : public IVUnknown {
public:
    static constexpr ZUP::Guid kIID{"3A4B7B32-2A41-4682-A372-2456FE0925E2"};

    /// The user has committed a change.
    virtual ZUP::Result OnWidgetChanged(IVNTPropertyWidget* inSender) = 0;
    /// inEvent is kPointerEntered or kPointerLeft.
    virtual ZUP::Result OnWidgetHover(std::int32_t inEvent, IVNTPropertyWidget* inSender) = 0;

protected:
    ~IVNTPropertyWidgetNotification() = default;
};

/// A labelled row that edits one value; <VNT/PropertyWidgets.h> has the kinds and their factories. The last
/// Release takes the row off the screen.
///
/// A null pointer argument answers kErrNullArgument and changes nothing. A text that a getter returns is valid
/// until it next changes.
class IVNTPropertyWidget : public IVUnknown {
public:
    static constexpr ZUP::Guid kIID{"ABC56F95-DDD9-49AF-B25D-B04919E7A6E8"};

    virtual std::int32_t GetID() const = 0;
    virtual std::int32_t ReservedA() = 0;

    /// Returns the word it replaces; the three kinds with a list of items return 0.
    virtual UserData SetUserData(UserData inUserData) = 0;
    virtual UserData GetUserData() const = 0;

    virtual ZUP::Result SetState(StateFlags inState) = 0;
    virtual StateFlags GetState() const = 0;

    /// The widget keeps a reference to its listener. Either argument may be null. A listener that is handed
    /// out carries a reference for the caller.
    virtual ZUP::Result SetNotification(IVNTPropertyWidgetNotification* inNotification,
                                        IVNTPropertyWidgetNotification** outPrevious) = 0;
    virtual ZUP::Result GetNotification(IVNTPropertyWidgetNotification** outNotification) const = 0;

    /// The label is shown with a colon after it.
    virtual ZUP::Result SetLabel(const zkocore::UTF16Char* inLabel) = 0;
    virtual const zkocore::UTF16Char* GetLabel() const = 0;

    /// Only stored, for the listener to show when it hears of the pointer.
    virtual ZUP::Result SetTooltip(const zkocore::UTF16Char* inTooltip) = 0;
    virtual const zkocore::UTF16Char* GetTooltip() const = 0;

    virtual float GetHeight() const = 0;

    /// A widget of fixed height writes its bottom into ioRect. kErrNotFound says that the rectangle is too small.
    virtual ZUP::Result SetRect(WidgetRect* ioRect) = 0;
    /// Returns outRect.
    virtual WidgetRect* GetRect(WidgetRect* outRect) const = 0;

    /// Only stored: the controls stay in the view that they were created in.
    virtual ZUP::Result SetParent(zkoui::ui::UI_SubView* inParent) = 0;
    virtual zkoui::ui::UI_SubView* GetParent() const = 0;

    /// The layout follows at once, the label's visibility at the next SetState.
    virtual ZUP::Result SetShowLabel(bool inShow) = 0;
    virtual bool GetShowLabel() const = 0;

    virtual float GetLabelPreferredWidth() const = 0;
    virtual ZUP::Result SetLabelWidth(float inWidth) = 0;
    virtual float GetLabelWidth() const = 0;

protected:
    ~IVNTPropertyWidget() = default;
};

} // namespace VNT
