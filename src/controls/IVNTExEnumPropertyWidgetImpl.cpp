/*
 * Adds one number field to a pop-up, for a custom item whose value is kept as raw bytes. The
 * ValueKind chosen at creation says which number type these bytes hold. An edit is encoded from
 * the field's double into the item, and showing an item decodes its bytes back, while callers
 * exchange the same bytes through SetCustomValue and GetCustomValue. Sizes are checked on the way
 * in, so the custom item's bytes are either empty or of the kind's size once stored here.
 */
#include "IVNTExEnumPropertyWidgetImpl.h"

#include <algorithm>
#include <cstring>

namespace VNT {

using Bytes = std::vector<std::byte>;

// Size, decode and encode must belong to the same number type, as StoreCustomValue refuses bytes
// of any other size.
struct IVNTExEnumPropertyWidgetImpl::ValueKind {
    std::int32_t id;
    std::int32_t size;
    std::int32_t decimalPlaces;
    double (*decode)(const Bytes&);
    Bytes (*encode)(double);
};

namespace {

using ValueKind = IVNTExEnumPropertyWidgetImpl::ValueKind;

// With the base class's minimum of 1, the field's range is 1 to 60, which all three number types
// can hold.
constexpr double kMaxValue = 60.0;
constexpr float kHeight = 20.0f;
constexpr float kFieldWidth = 60.0f;
constexpr float kRightMargin = 5.0f;

Bytes CopyBytes(const void* inBytes, std::size_t inCount)
{
    const auto* first = static_cast<const std::byte*>(inBytes);
    return {first, first + inCount};
}

// Too few bytes, as in an item whose bytes were cleared, give 0. The copy by memcpy is needed
// because the bytes need not be aligned for the number.
template <class Number>
double Decode(const Bytes& inBytes)
{
    Number number = 0;
    if (inBytes.size() >= sizeof number)
        std::memcpy(&number, inBytes.data(), sizeof number);
    return number;
}

template <class Number>
Bytes Encode(double inValue)
{
    // For the integer kind the cast cuts off a fraction: 24.9 would become 24.
    const auto number = static_cast<Number>(inValue);
    return CopyBytes(&number, sizeof number);
}

constexpr ValueKind kValueKinds[] = {
    {kValueKindFloat, sizeof(float), 3, Decode<float>, Encode<float>},
    {kValueKindDouble, sizeof(double), 3, Decode<double>, Encode<double>},
    {kValueKindInteger, sizeof(std::int32_t), 0, Decode<std::int32_t>, Encode<std::int32_t>},
};

// Null for an unknown kind; the factory must catch that, as the constructor dereferences the
// pointer.
const ValueKind* FindValueKind(std::int32_t inID)
{
    for (const ValueKind& kind : kValueKinds) {
        if (kind.id == inID)
            return &kind;
    }
    return nullptr;
}

} // namespace

// AddField reads mKind, so mKind has to stay declared before mField in the class.
IVNTExEnumPropertyWidgetImpl::IVNTExEnumPropertyWidgetImpl(const WidgetSetup& inSetup, const ValueKind* inKind)
    : CustomItemPropertyWidget(inSetup), mKind(*inKind), mField(AddField(inSetup, mKind.decimalPlaces, kMaxValue))
{
}

Result IVNTExEnumPropertyWidgetImpl::SetCustomItemValue(std::int32_t inValue)
{
    // Items with another value lose their bytes, and a matching one keeps them. This comes before
    // the base call, whose Refresh would otherwise show the old bytes.
    for (std::int32_t index = 0; index < mItems.Count(); ++index) {
        if (mItems.At(index)->value != inValue)
            mItems.At(index)->bytes.clear();
    }
    return CustomItemPropertyWidget::SetCustomItemValue(inValue);
}

Result IVNTExEnumPropertyWidgetImpl::SetCustomValue(const void* inBytes, std::int32_t inCount)
{
    if (inBytes == nullptr)
        return kErrNullArgument;
    if (inCount != mKind.size)
        return kErrNotFound;
    // StoreCustomValue alone does not touch the field, so Refresh is needed to show the new
    // number.
    StoreCustomValue(inBytes, inCount);
    return Refresh();
}

// The count is output only. A caller can pass null for the bytes first to learn the size, such as
// 4 for a float, and then pass a buffer of at least that size. An item without stored bytes gives
// 0.
Result IVNTExEnumPropertyWidgetImpl::GetCustomValue(void* outBytes, std::int32_t* outCount) const
{
    if (outCount == nullptr)
        return kErrNullArgument;
    if (const ExEnumItem* item = GetCustomItem()) {
        *outCount = static_cast<std::int32_t>(item->bytes.size());
        if (outBytes != nullptr)
            std::copy(item->bytes.begin(), item->bytes.end(), static_cast<std::byte*>(outBytes));
    }
    return kSuccess;
}

Result IVNTExEnumPropertyWidgetImpl::StoreCustomValue(const void* inBytes, std::int32_t inCount)
{
    if (inBytes == nullptr)
        return kErrNullArgument;
    ExEnumItem* item = GetCustomItem();
    if (inCount != mKind.size || item == nullptr)
        return kErrNotFound;
    item->bytes = CopyBytes(inBytes, inCount);
    return kSuccess;
}

float IVNTExEnumPropertyWidgetImpl::GetFixedHeight(float) const
{
    return kHeight;
}

void IVNTExEnumPropertyWidgetImpl::LayoutFields(const WidgetRect& inRect)
{
    // With a right edge of 300 the field runs from 235 to 295, clear of the pop-up's row, which
    // the base class ends at 230.
    const float right = inRect.right - kRightMargin;
    const WidgetRect field{right - kFieldWidth, inRect.top, right, inRect.bottom};
    mField->SetRect(&field);
}

void IVNTExEnumPropertyWidgetImpl::ShowInFields(const ExEnumItem& inItem)
{
    // The field takes input only for the custom item of an enabled widget. Otherwise its state is
    // kStateDisabled without the visible flag.
    const bool editable = inItem.custom && (GetState() & kStateDisabled) == 0;
    mField->SetValue(mKind.decode(inItem.bytes));
    mField->SetState(editable ? GetState() & kStateVisible : kStateDisabled);
}

void IVNTExEnumPropertyWidgetImpl::StoreField(VNTWindow&)
{
    // The encoded bytes are a temporary that lives until the end of this statement, long enough
    // for StoreCustomValue to copy them. There is no refresh, as the number came from the field
    // itself.
    StoreCustomValue(mKind.encode(mField->GetValue()).data(), mKind.size);
}

} // namespace VNT

ZUP::Result CreateExEnumPropertyWidget(VNT::IVNTExEnumPropertyWidget** outWidget, zkoui::ui::UI_SubView* inParent,
                                       VNT::WidgetRect* ioRect, std::int32_t inID, bool inFixedHeight,
                                       std::int32_t inValueKind, const zkocore::UTF16Char* inLabel,
                                       const zkocore::UTF16Char* inTooltip,
                                       VNT::IVNTPropertyWidgetNotification* inNotification, VNT::UserData inUserData)
{
    const VNT::WidgetSetup setup{inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData};
    const auto* kind = VNT::FindValueKind(inValueKind);
    // Checked here because the constructor needs a valid kind. When an argument is null as well,
    // that error is the one answered.
    if (kind == nullptr)
        return VNT::HasNullArgument(outWidget, setup) ? VNT::kErrNullArgument : VNT::kErrNotFound;
    return VNT::CreatePropertyWidget<VNT::IVNTExEnumPropertyWidgetImpl>(outWidget, setup, kind);
}
