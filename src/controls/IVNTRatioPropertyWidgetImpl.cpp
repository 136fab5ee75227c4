#include "IVNTRatioPropertyWidgetImpl.h"

namespace VNT {

namespace {

constexpr std::int32_t kNumeratorID = 1;
constexpr std::int32_t kDenominatorID = 2;
constexpr double kMaxTerm = 256.0;

constexpr float kHeight = 18.0f;
constexpr float kTermWidth = 30.0f;
constexpr float kSeparatorWidth = 8.0f;

// From the widget's right edge to the left edge of each.
constexpr float kNumeratorInset = 64.0f;
constexpr float kSeparatorInset = 36.0f;
constexpr float kDenominatorInset = 30.0f;

} // namespace

IVNTRatioPropertyWidgetImpl::IVNTRatioPropertyWidgetImpl(const WidgetSetup& inSetup)
    : CustomItemPropertyWidget(inSetup), mNumerator(AddTermField(inSetup, kNumeratorID)),
      mDenominator(AddTermField(inSetup, kDenominatorID)), mSeparator(AddWindow(CreateStaticTextWindow, inSetup))
{
    mSeparator->SetCallback(ForwardHoverEvent, Self());
    mSeparator->SetAlignment(kAlignCenter);
    mSeparator->SetText(u":");
}

Result IVNTRatioPropertyWidgetImpl::SetRatio(std::int32_t inNumerator, std::int32_t inDenominator)
{
    SetCustomRatio(inNumerator, inDenominator);
    return Refresh();
}

Result IVNTRatioPropertyWidgetImpl::GetCustomRatio(std::int32_t* outNumerator, std::int32_t* outDenominator) const
{
    if (outNumerator == nullptr || outDenominator == nullptr)
        return kErrNullArgument;
    const RatioItem* item = GetCustomItem();
    if (item == nullptr)
        return kErrNotAvailable;
    *outNumerator = item->numerator;
    *outDenominator = item->denominator;
    return kSuccess;
}

Result IVNTRatioPropertyWidgetImpl::SetCustomRatio(std::int32_t inNumerator, std::int32_t inDenominator)
{
    RatioItem* item = GetCustomItem();
    if (item == nullptr)
        return kErrNotFound;
    item->numerator = inNumerator;
    item->denominator = inDenominator;
    return kSuccess;
}

IVUnknownRef<VNTFloatEditWindow> IVNTRatioPropertyWidgetImpl::AddTermField(WidgetSetup inSetup, std::int32_t inID)
{
    inSetup.id = inID;
    auto field = AddField(inSetup, 0, kMaxTerm);
    field->SetAlignment(kAlignCenter);
    return field;
}

float IVNTRatioPropertyWidgetImpl::GetFixedHeight(float) const
{
    return kHeight;
}

void IVNTRatioPropertyWidgetImpl::LayoutFields(const WidgetRect& inRect)
{
    const auto place = [&inRect](VNTWindow& ioWindow, float inInset, float inWidth) {
        const WidgetRect rect{inRect.right - inInset, inRect.top, inRect.right - inInset + inWidth, inRect.bottom};
        ioWindow.SetRect(&rect);
    };
    place(*mNumerator, kNumeratorInset, kTermWidth);
    place(*mSeparator, kSeparatorInset, kSeparatorWidth);
    place(*mDenominator, kDenominatorInset, kTermWidth);
}

void IVNTRatioPropertyWidgetImpl::ShowInFields(const RatioItem& inItem)
{
    mNumerator->SetValue(static_cast<std::uint32_t>(inItem.numerator));
    mDenominator->SetValue(static_cast<std::uint32_t>(inItem.denominator));

    const StateFlags state = GetState() & (inItem.custom ? kStateVisible | kStateDisabled : kStateDisabled);
    mNumerator->SetState(state);
    mDenominator->SetState(state);
    mSeparator->SetState(state);
}

void IVNTRatioPropertyWidgetImpl::StoreField(VNTWindow& inField)
{
    // By way of 64 bits, since a field may still show a negative term as a large unsigned one.
    const auto read = [](const VNTFloatEditWindow& inTerm) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(inTerm.GetValue()));
    };
    std::int32_t numerator = 1;
    std::int32_t denominator = 1;
    GetCustomRatio(&numerator, &denominator);
    if (inField.GetID() == kNumeratorID)
        SetCustomRatio(read(*mNumerator), denominator);
    else
        SetCustomRatio(numerator, read(*mDenominator));
}

} // namespace VNT

ZUP::Result CreateRatioPropertyWidget(VNT::IVNTRatioPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                      VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                      const zkocore::UTF16Char* inLabel, const zkocore::UTF16Char* inTooltip,
                                      VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    return VNT::CreatePropertyWidget<VNT::IVNTRatioPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData});
}
