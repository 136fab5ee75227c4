#include "PropertyWidget.h"
#include "VNTOptionalPropertyNotification.h"

#include <algorithm>
#include <cmath>

namespace VNT {
namespace {

class IVNTOptionalPropertyWidgetImpl final : public PropertyWidget<IVNTOptionalPropertyWidget> {
public:
    IVNTOptionalPropertyWidgetImpl(WidgetSetup inSetup, IVNTPropertyWidget* ioChild, bool inCheckBoxMode)
        : PropertyWidget(inSetup), mChild(ioChild)
    {
        NotificationRef listener;
        mChild->GetNotification(listener.Receive());
        *mAdapter.Receive() = new VNTOptionalPropertyNotification(listener, *this);
        inSetup.notification = mAdapter.Get();
        AddRow(inCheckBoxMode ? AddCheckBox(inSetup) : AddRadios(inSetup), inSetup);

        // The child is touched last, so that a failure above leaves it as it was.
        SetShowLabel(mChild->GetShowLabel());
        mChild->SetShowLabel(false);
        mChild->SetNotification(mAdapter.Get(), nullptr);
        SetOptionOn(false);
    }

    ~IVNTOptionalPropertyWidgetImpl() override { mAdapter->ForgetSender(); }

    UserData SetUserData(UserData inUserData) override
    {
        mChild->SetUserData(inUserData);
        return PropertyWidget::SetUserData(inUserData);
    }

    Result SetState(StateFlags inState) override
    {
        PropertyWidget::SetState(inState);
        return UpdateChildState();
    }

    /// From then on the child reports to the listener directly, with itself as the sender.
    Result SetNotification(IVNTPropertyWidgetNotification* inNotification,
                           IVNTPropertyWidgetNotification** outPrevious) override
    {
        mChild->SetNotification(inNotification, nullptr);
        return PropertyWidget::SetNotification(inNotification, outPrevious);
    }

    Result SetParent(zkoui::ui::UI_SubView* inParent) override
    {
        mChild->SetParent(inParent);
        return PropertyWidget::SetParent(inParent);
    }

    Result SetLabelWidth(float inWidth) override
    {
        mChild->SetLabelWidth(inWidth);
        PropertyWidget::SetLabelWidth(inWidth);
        return Layout(mRect);
    }

    bool IsCheckBoxMode() const override { return static_cast<bool>(mCheckBox); }
    Result SetOffLabel(const zkocore::UTF16Char* inText) override { return SetRadioText(kOff, inText); }
    const zkocore::UTF16Char* GetOffLabel() const override { return GetRadioText(kOff); }
    Result SetOnLabel(const zkocore::UTF16Char* inText) override { return SetRadioText(kOn, inText); }
    const zkocore::UTF16Char* GetOnLabel() const override { return GetRadioText(kOn); }

    Result SetOptionOn(bool inOn) override
    {
        mOptionOn = inOn;
        if (mCheckBox)
            mCheckBox->SetValue(inOn);
        else
            mRadios->SelectByValue(inOn ? kOn : kOff);
        return UpdateChildState();
    }

    bool GetOptionOn() const override { return mOptionOn; }

    Result GetChildWidget(IVNTPropertyWidget** outChild) const override
    {
        if (outChild == nullptr)
            return kErrNullArgument;
        *outChild = IVUnknownRef<IVNTPropertyWidget>(mChild).Detach();
        return kSuccess;
    }

private:
    // Both the index and the value of each radio button.
    static constexpr std::int32_t kOff = 0;
    static constexpr std::int32_t kOn = 1;

    static constexpr float kHeight = 18.0f;
    static constexpr float kCheckBoxShare = 40.0f;
    static constexpr float kBoxSize = 12.0f;

    VNTWindow& AddCheckBox(const WidgetSetup& inSetup)
    {
        mCheckBox = AddWindow(CreateCheckBoxWindow, inSetup);
        mCheckBox->SetChangeCallback(ForwardChangeEvent, Self());
        return *mCheckBox;
    }

    VNTWindow& AddRadios(const WidgetSetup& inSetup)
    {
        mRadios = AddWindow(CreateRadioButtonGroupWindow, inSetup);
        mRadios->AddRadio(u"", kOff);
        mRadios->AddRadio(u"", kOn);
        mRadios->SetSelectionCallback(ForwardChangeEvent, Self());
        return *mRadios;
    }

    Result SetRadioText(std::int32_t inIndex, const zkocore::UTF16Char* inText)
    {
        return mRadios ? mRadios->SetRadioText(inIndex, inText) : kErrNotFound;
    }

    const zkocore::UTF16Char* GetRadioText(std::int32_t inIndex) const
    {
        return mRadios ? mRadios->GetRadioText(inIndex) : nullptr;
    }

    Result UpdateChildState()
    {
        const StateFlags state = GetState() & (kStateVisible | kStateDisabled);
        mChild->SetState(mOptionOn ? state : state | kStateDisabled);
        return kSuccess;
    }

    float GetFixedHeight(float) const override { return kHeight; }

    Result Layout(const WidgetRect& inRect) override
    {
        const float radioShare = std::max(0.0f, std::trunc((inRect.Width() - GetLabelWidth()) * 2 / 3));
        const float split = inRect.left + GetLabelWidth() + (mCheckBox ? kCheckBoxShare : radioShare);

        // The switch takes the height that the child chooses.
        WidgetRect child{split, inRect.top, inRect.right, inRect.bottom};
        mChild->SetRect(&child);
        mRow->Layout({inRect.left, inRect.top, split, child.bottom});
        if (!mCheckBox)
            return kSuccess;

        WidgetRect box;
        mCheckBox->GetRect(&box);
        box.top += std::ceil((box.Height() - kBoxSize) / 2);
        return mCheckBox->SetRect(&box);
    }

    // The switch has already moved, so the option and the child follow it whether or not anybody listens.
    void OnWindowChanged(VNTWindow&) override
    {
        SetOptionOn(mCheckBox ? mCheckBox->GetValue() : mRadios->GetSelectedIndex() == kOn);
        NotifyChanged();
    }

    const IVUnknownRef<IVNTPropertyWidget> mChild;
    IVUnknownRef<VNTOptionalPropertyNotification> mAdapter;
    IVUnknownRef<VNTCheckBoxWindow> mCheckBox; ///< either this or the radio buttons
    IVUnknownRef<VNTRadioButtonGroupWindow> mRadios;
    bool mOptionOn = false;
};

} // namespace
} // namespace VNT

ZUP::Result CreateOptionalPropertyWidget(VNT::IVNTOptionalPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                         VNT::WidgetRect* ioRect, VNT::IVNTPropertyWidget* inChild, bool inFixedHeight,
                                         bool inCheckBoxMode)
{
    if (inChild == nullptr)
        return VNT::kErrNullArgument;
    const VNT::WidgetSetup setup{inParent,
                                 ioRect,
                                 inChild->GetID(),
                                 inFixedHeight,
                                 inChild->GetLabel(),
                                 inChild->GetTooltip(),
                                 nullptr,
                                 inChild->GetUserData()};
    return VNT::CreatePropertyWidget<VNT::IVNTOptionalPropertyWidgetImpl>(outWidget, setup, inChild, inCheckBoxMode);
}
