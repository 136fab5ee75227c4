#pragma once

#include "Counted.h"

#include <VNT/ControlWindows.h>
#include <VNT/IVNTPropertyWidget.h>

#include <initializer_list>

namespace VNT {

using NotificationRef = IVUnknownRef<IVNTPropertyWidgetNotification>;

/// What every widget is created with. The pointers need to last only through construction.
struct WidgetSetup {
    zkoui::ui::UI_SubView* parent;
    WidgetRect* rect;
    std::int32_t id;
    bool fixedHeight;
    const zkocore::UTF16Char* label;
    const zkocore::UTF16Char* tooltip;
    IVNTPropertyWidgetNotification* notification;
    UserData userData;
};

/// A label with one control window right of it. Each kind of widget holds one such row, the choice kind three.
class IVNTPropertyWidgetImpl final : public Counted<IVNTPropertyWidget> {
public:
    /// Throws VNTVRException when the label cannot be created.
    IVNTPropertyWidgetImpl(VNTWindow& ioControl, const WidgetSetup& inSetup);

    Result QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface) override;
    std::int32_t GetID() const override { return mID; }
    std::int32_t ReservedA() override { return mControl->ReservedC(); }
    UserData SetUserData(UserData inUserData) override { return std::exchange(mUserData, inUserData); }
    UserData GetUserData() const override { return mUserData; }
    Result SetState(StateFlags inState) override;
    StateFlags GetState() const override { return mState; }
    Result SetNotification(IVNTPropertyWidgetNotification* inNotification,
                           IVNTPropertyWidgetNotification** outPrevious) override;
    Result GetNotification(IVNTPropertyWidgetNotification** outNotification) const override;
    Result SetLabel(const zkocore::UTF16Char* inLabel) override;
    const zkocore::UTF16Char* GetLabel() const override { return mLabel.c_str(); }
    Result SetTooltip(const zkocore::UTF16Char* inTooltip) override;
    const zkocore::UTF16Char* GetTooltip() const override { return mTooltip.c_str(); }
    float GetHeight() const override { return mRect.Height(); }
    Result SetRect(WidgetRect* ioRect) override;
    WidgetRect* GetRect(WidgetRect* outRect) const override;
    Result SetParent(zkoui::ui::UI_SubView* inParent) override;
    zkoui::ui::UI_SubView* GetParent() const override { return mParent; }
    Result SetShowLabel(bool inShow) override;
    bool GetShowLabel() const override { return mShowLabel; }
    float GetLabelPreferredWidth() const override { return mLabelWindow->GetPreferredWidth(); }
    Result SetLabelWidth(float inWidth) override;
    float GetLabelWidth() const override { return mLabelWidth; }

    float GetControlRight() const;

    /// The callback hears the pointer enter and leave the label and the control.
    Result SetChangeCallback(WindowEventCallback inCallback, UserData inUserData);

    Result Layout(const WidgetRect& inRect);

private:
    NotificationRef mNotification;
    IVUnknownRef<VNTStaticTextWindow> mLabelWindow;
    IVUnknownRef<VNTWindow> mControl;
    zkoui::ui::UI_SubView* mParent;
    std::int32_t mID;
    UserData mUserData;
    StateFlags mState = kStateVisible;
    zkocore::UTF16String mLabel;
    zkocore::UTF16String mTooltip;
    WidgetRect mRect;
    bool mShowLabel = true;
    float mLabelWidth = 100.0f;
};

/// The QueryInterface of an object that has IVUnknown and the interfaces listed.
Result AnswerQuery(IVUnknown& ioObject, std::initializer_list<ZUP::Guid> inImplemented, const ZUP::Guid& inInterfaceID,
                   void** outInterface);

/// Throws a failure as a VNTVRException, which a widget's factory turns back into its code.
void CheckCreation(Result inResult);

} // namespace VNT
