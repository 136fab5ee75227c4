/*
 * Relays change and hover events to mListener, with mSender in place of the sender that came in.
 */
#include "VNTOptionalPropertyNotification.h"

namespace VNT {

Result VNTOptionalPropertyNotification::QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface)
{
    return outInterface != nullptr ? AnswerQuery(*this, {kIID}, inInterfaceID, outInterface) : kErrNoTarget;
}

Result VNTOptionalPropertyNotification::OnWidgetChanged(IVNTPropertyWidget*)
{
    // This reference keeps the sender alive during the listener's call, even if the listener
    // releases it. After ForgetSender it is empty, which the test below catches.
    const IVUnknownRef<IVNTPropertyWidget> sender(mSender);
    return mListener && sender ? mListener->OnWidgetChanged(sender.Get()) : kErrNoTarget;
}

Result VNTOptionalPropertyNotification::OnWidgetHover(std::int32_t inEvent, IVNTPropertyWidget*)
{
    const IVUnknownRef<IVNTPropertyWidget> sender(mSender);
    return mListener && sender ? mListener->OnWidgetHover(inEvent, sender.Get()) : kErrNoTarget;
}

} // namespace VNT
