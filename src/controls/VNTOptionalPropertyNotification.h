#pragma once

#include "IVNTPropertyWidgetImpl.h"

namespace VNT {

/// Passes events on to a listener with the optional widget as their sender, whichever of its parts they came from.
/// Without a listener or a sender it answers kErrNoTarget.
class VNTOptionalPropertyNotification final : public Counted<IVNTPropertyWidgetNotification> {
public:
    /// The sender is not held, since it holds the adapter.
    VNTOptionalPropertyNotification(NotificationRef inListener, IVNTPropertyWidget& inSender)
        : mListener(std::move(inListener)), mSender(&inSender)
    {
    }

    /// For the sender's destructor: its child, which holds the adapter too, may live on.
    void ForgetSender() { mSender = nullptr; }

    Result QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface) override;
    Result OnWidgetChanged(IVNTPropertyWidget* inSender) override;
    Result OnWidgetHover(std::int32_t inEvent, IVNTPropertyWidget* inSender) override;

private:
    const NotificationRef mListener;
    IVNTPropertyWidget* mSender;
};

} // namespace VNT
