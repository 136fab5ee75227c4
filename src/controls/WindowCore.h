#pragma once

#include "Counted.h"

#include <VNT/VNTWindow.h>
#include <zkoui/UI_Node.h>

namespace VNT {

/// What every window does with its node, whichever interface it has.
template <class Interface>
class WindowCore : public Counted<Interface> {
public:
    Result SetOwner(UserData inOwner) override
    {
        if (inOwner == 0)
            return kErrNullArgument;
        mOwner = inOwner;
        return kSuccess;
    }

    UserData GetOwner() const override { return mOwner; }
    Result SetParent(zkoui::ui::UI_SubView*) override { return kSuccess; }
    std::intptr_t ReservedA() override { return 0; }
    Result ReservedB(std::intptr_t, std::intptr_t) override { return kSuccess; }

    Result SetRect(const WidgetRect* inRect) final
    {
        if (inRect == nullptr)
            return kErrNullArgument;
        Place(*inRect);
        return kSuccess;
    }

    WidgetRect* GetRect(WidgetRect* outRect) const override
    {
        if (outRect != nullptr)
            *outRect = mWindowRect;
        return outRect;
    }

    std::int32_t GetID() const override { return mID; }
    std::int32_t ReservedC() override { return 0; }

    Result SetState(StateFlags inState) override
    {
        mState = inState;
        ApplyState(*this->GetNode());
        return kSuccess;
    }

    StateFlags GetState() const override { return mState; }

    Result SetCallback(WindowEventCallback inCallback, UserData inUserData) override
    {
        mEventCallback = inCallback;
        mEventUserData = inUserData;
        return kSuccess;
    }

    Result SetTooltip(const zkocore::UTF16Char* inText) override
    {
        if (inText == nullptr)
            return kErrNullArgument;
        mTooltip = inText;
        this->GetNode()->UI_SetToolTip(mTooltip);
        return kSuccess;
    }

    const zkocore::UTF16Char* GetTooltip() const override { return mTooltip.c_str(); }

protected:
    explicit WindowCore(std::int32_t inID) : mID(inID) {}

    /// Stores the rectangle and gives it to the node. A kind with a shape of its own overrides this.
    virtual void Place(const WidgetRect& inRect)
    {
        mWindowRect = inRect;
        this->GetNode()->UI_SetLocalRectF({inRect.left, inRect.top, inRect.Width(), inRect.Height()});
    }

    void ApplyState(zkoui::ui::UI_Node& ioNode) const
    {
        ioNode.UI_SetDisabled((mState & kStateDisabled) != 0);
        ioNode.UI_Show((mState & kStateVisible) != 0);
    }

    void SendEvent(std::int32_t inEvent)
    {
        if (mEventCallback != nullptr)
            mEventCallback(inEvent, mEventUserData, this);
    }

    StateFlags mState = kStateVisible;
    WidgetRect mWindowRect;

private:
    WindowEventCallback mEventCallback = nullptr;
    UserData mEventUserData = 0;
    UserData mOwner = 0;
    std::int32_t mID;
    zkocore::UTF16String mTooltip;
};

} // namespace VNT
