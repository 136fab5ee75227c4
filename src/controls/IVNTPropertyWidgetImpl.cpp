#include "IVNTPropertyWidgetImpl.h"

#include "Exceptions.h"
#include "WindowFactories.h"

#include <zkoui/UI_Node.h>

#include <algorithm>

namespace VNT {

using zkocore::UTF16Char;

namespace {
constexpr float kLabelGap = 7.0f;
}

IVNTPropertyWidgetImpl::IVNTPropertyWidgetImpl(VNTWindow& ioControl, const WidgetSetup& inSetup)
    : mNotification(inSetup.notification), mControl(&ioControl), mParent(inSetup.parent), mID(inSetup.id),
      mUserData(inSetup.userData), mRect(*inSetup.rect)
{
    CheckCreation(CreateStaticTextWindow(mLabelWindow.Receive(), mID, mParent));
    mLabelWindow->SetAlignment(kAlignRight);
    mLabelWindow->SetAlignment2(kAlignCenter);
    mControl->SetRect(&mRect);
    SetLabel(inSetup.label);
    SetTooltip(inSetup.tooltip);
    SetState(kStateVisible);
}

Result IVNTPropertyWidgetImpl::QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface)
{
    return AnswerQuery(*this, {IVNTPropertyWidget::kIID}, inInterfaceID, outInterface);
}

Result IVNTPropertyWidgetImpl::SetState(StateFlags inState)
{
    mState = inState;
    mLabelWindow->SetState(mShowLabel ? inState & kStateVisible : kStateHidden);
    mControl->SetState(inState & (kStateVisible | kStateDisabled));
    return kSuccess;
}

Result IVNTPropertyWidgetImpl::SetNotification(IVNTPropertyWidgetNotification* inNotification,
                                               IVNTPropertyWidgetNotification** outPrevious)
{
    if (outPrevious != nullptr)
        GetNotification(outPrevious);
    mNotification = NotificationRef(inNotification);
    return kSuccess;
}

Result IVNTPropertyWidgetImpl::GetNotification(IVNTPropertyWidgetNotification** outNotification) const
{
    if (outNotification == nullptr)
        return kErrNullArgument;
    *outNotification = NotificationRef(mNotification).Detach();
    return kSuccess;
}

Result IVNTPropertyWidgetImpl::SetLabel(const UTF16Char* inLabel)
{
    if (inLabel == nullptr)
        return kErrNullArgument;
    mLabel = inLabel;
    mLabelWindow->SetText((mLabel + u": ").c_str());
    mLabelWindow->SetTooltip(mLabel.c_str());
    mControl->GetNode()->UI_SetAccessibleName(mLabel);
    return kSuccess;
}

Result IVNTPropertyWidgetImpl::SetTooltip(const UTF16Char* inTooltip)
{
    if (inTooltip == nullptr)
        return kErrNullArgument;
    mTooltip = inTooltip;
    return kSuccess;
}

Result IVNTPropertyWidgetImpl::SetRect(WidgetRect* ioRect)
{
    return ioRect != nullptr ? Layout(*ioRect) : kErrNullArgument;
}

WidgetRect* IVNTPropertyWidgetImpl::GetRect(WidgetRect* outRect) const
{
    if (outRect != nullptr)
        *outRect = mRect;
    return outRect;
}

Result IVNTPropertyWidgetImpl::SetParent(zkoui::ui::UI_SubView* inParent)
{
    mParent = inParent;
    return kSuccess;
}

Result IVNTPropertyWidgetImpl::SetShowLabel(bool inShow)
{
    mShowLabel = inShow;
    return Layout(mRect);
}

Result IVNTPropertyWidgetImpl::SetLabelWidth(float inWidth)
{
    mLabelWidth = inWidth;
    return Layout(mRect);
}

float IVNTPropertyWidgetImpl::GetControlRight() const
{
    WidgetRect rect;
    return mControl->GetRect(&rect)->right;
}

Result IVNTPropertyWidgetImpl::SetChangeCallback(WindowEventCallback inCallback, UserData inUserData)
{
    mLabelWindow->SetCallback(inCallback, inUserData);
    return mControl->SetCallback(inCallback, inUserData);
}

Result IVNTPropertyWidgetImpl::Layout(const WidgetRect& inRect)
{
    mRect = inRect;
    WidgetRect control = mRect;
    if (mShowLabel) {
        const WidgetRect label{mRect.left, mRect.top, mRect.left + mLabelWidth, mRect.bottom};
        mLabelWindow->SetRect(&label);
        control.left = label.right + kLabelGap;
    }
    return mControl->SetRect(&control);
}

Result AnswerQuery(IVUnknown& ioObject, std::initializer_list<ZUP::Guid> inImplemented, const ZUP::Guid& inInterfaceID,
                   void** outInterface)
{
    if (outInterface == nullptr)
        return kErrNullArgument;
    if (inInterfaceID != IVUnknown::kIID && std::count(inImplemented.begin(), inImplemented.end(), inInterfaceID) == 0)
        return kErrNotSupported;
    // The interfaces form a single chain, so one address serves for all of them.
    *outInterface = &ioObject;
    ioObject.AddRef();
    return kSuccess;
}

void CheckCreation(Result inResult)
{
    if (ZUP::Failed(inResult))
        throw VNTVRException(inResult);
}

} // namespace VNT
