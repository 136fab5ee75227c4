/*
 * Implements the live parameter: it builds a tree that mirrors a description, hands values out and
 * accepts new ones after fitting them. A write goes through SetValue to Fit, which allows the
 * choices now offered and otherwise applies the described range. Whether a parameter counts
 * depends on the switches and conditions of the groups around it, and a target works out its bit
 * rate from the values below it.
 */
#include "Param.h"

#include <Kilnhouse/Results.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kilnhouse {

namespace {

/// The dialog keeps the IDs up to 1000 for rows of its own.
constexpr std::uint32_t kFirstParamID = 1001;
constexpr std::uint32_t kParamIDCount = std::numeric_limits<std::int32_t>::max() - kFirstParamID;

/// Room for the longest path.
constexpr std::size_t kMaxTextLength = 4096;
constexpr double kBitsPerKilobit = 1000;

std::int32_t NextParamID()
{
    static std::atomic<std::uint32_t> sCount = 0;
    // Runs from 1001 to 2147483646 and then starts over, so an ID stays positive and clear of the
    // dialog's own.
    return static_cast<std::int32_t>(kFirstParamID + sCount++ % kParamIDCount);
}

ZUP::Result HandOut(const Value& inValue, STQ::ParamValueBase& outValue)
{
    return ToParamValue(inValue, outValue) ? ZUP::kSuccess : kErrWrongType;
}

/// Clamping the terms one by one would make another ratio of it, so one out of range is refused.
bool IsRatioInRange(const STQ::Ratio& inRatio, const ParamDescription& inParam)
{
    if (inRatio.x <= 0 || inRatio.y <= 0)
        return false;
    const auto* minimum = std::get_if<STQ::Ratio>(&inParam.minimum);
    const auto* maximum = std::get_if<STQ::Ratio>(&inParam.maximum);
    // The bounds apply to each term: with a range from 1/1 to 100/100, 200/100 is refused although
    // 2/1 would pass.
    return minimum == nullptr || maximum == nullptr ||
           (inRatio.x >= minimum->x && inRatio.x <= maximum->x && inRatio.y >= minimum->y && inRatio.y <= maximum->y);
}

std::optional<Value> FitToRange(const Value& inValue, const ParamDescription& inParam)
{
    if (const auto* text = std::get_if<UTF16String>(&inValue))
        return zkocore::utility::Truncate(*text, kMaxTextLength);
    if (const auto* ratio = std::get_if<STQ::Ratio>(&inValue))
        return IsRatioInRange(*ratio, inParam) ? std::optional(inValue) : std::nullopt;

    const double number = ToNumber(inValue);
    // Infinity is refused here and not clamped, and so is NaN.
    if (!std::isfinite(number))
        return std::nullopt;
    if (inParam.minimum == Value())
        return inValue;
    // The bound itself is returned, so it must have the parameter's type, or the stored value
    // would change type.
    if (number < ToNumber(inParam.minimum))
        return inParam.minimum;
    return number > ToNumber(inParam.maximum) ? inParam.maximum : inValue;
}

} // namespace

// The description is held by reference, and mFormat keeps it alive. Until mOffered is filled, a
// parameter limited to its choices refuses every value.
Param::Param(FormatRef inFormat, const ParamDescription& inDescription, Param* inParent)
    : mFormat(std::move(inFormat)), mDescription(inDescription), mParent(inParent), mChildren(ZUP::Make<ParamList>()),
      mID(NextParamID()), mValue(inDescription.defaultValue), mHidden(Has(kParamHidden)), mDisabled(Has(kParamDisabled))
{
    for (const ParamDescription& child : inDescription.children)
        mChildren->Append(ZUP::Make<Param>(mFormat, child, this));
}

Param::~Param()
{
    // Someone may still hold a child after this, and its plain parent pointer would dangle.
    for (const auto& child : mChildren->GetEntries())
        child->ForgetParent();
}

ZUP::Result Param::GetParamValue(STQ::ParamValueBase& outValue) const
{
    return HandOut(mValue, outValue);
}

ZUP::Result Param::GetParamRange(STQ::ParamValueBase& outMinimum, STQ::ParamValueBase& outMaximum) const
{
    const bool hasRange = mDescription.minimum != Value();
    // Without a range both ends are the zero of the value's own type, for instance 0 and 0 for an
    // integer.
    const Value zero = std::visit([](const auto& inTyped) { return Value(std::decay_t<decltype(inTyped)>()); }, mValue);
    const ZUP::Result result = HandOut(hasRange ? mDescription.minimum : zero, outMinimum);
    return ZUP::Failed(result) ? result : HandOut(hasRange ? mDescription.maximum : zero, outMaximum);
}

const Choice* Param::GetChoice(std::int32_t inIndex) const
{
    return inIndex >= 0 && inIndex < GetValueCount() ? mOffered[inIndex] : nullptr;
}

UTF16String Param::GetValueName(std::int32_t inIndex) const
{
    const Choice* choice = GetChoice(inIndex);
    return choice != nullptr ? choice->name : UTF16String();
}

ZUP::Result Param::GetValueAt(std::int32_t inIndex, STQ::ParamValueBase& outValue) const
{
    const Choice* choice = GetChoice(inIndex);
    return choice != nullptr ? HandOut(choice->value, outValue) : kErrNoSuchItem;
}

std::int32_t Param::IndexOf(const Value& inValue) const
{
    const auto found = std::find_if(mOffered.begin(), mOffered.end(),
                                    [&](const Choice* inChoice) { return inChoice->value == inValue; });
    return found != mOffered.end() ? static_cast<std::int32_t>(found - mOffered.begin()) : -1;
}

std::int32_t Param::IndexOfValue(const STQ::ParamValueBase& inValue) const
{
    return IndexOf(FromParamValue(inValue));
}

UTF16String Param::GetValueText() const
{
    const Choice* choice = GetChoice(IndexOf(mValue));
    return choice != nullptr ? choice->name : ToDisplayText(mValue);
}

std::optional<Value> Param::Fit(const Value& inValue) const
{
    if (inValue.index() != mDescription.defaultValue.index())
        return std::nullopt;
    // Offered choices come before the range, so one that lies outside it is still accepted.
    if (IndexOf(inValue) >= 0)
        return inValue;
    if (HasValueList() && !HasCustomValue())
        return std::nullopt;
    return FitToRange(inValue, mDescription);
}

ZUP::Result Param::SetValue(const Value& inValue)
{
    if (inValue.index() != mValue.index())
        return kErrWrongType;
    const std::optional<Value> fitted = Fit(inValue);
    // With a range of 1 to 100, writing 250 stores 100, sets mAdjusted and succeeds. A value
    // without a fit leaves the old one in place and returns an error.
    if (fitted)
        mValue = *fitted;
    mAdjusted = mValue != inValue;
    return fitted ? ZUP::kSuccess : kErrInvalidArgument;
}

bool Param::IsSwitchedOn() const
{
    // For filters and tasks mDisabled is the switch itself; being disabled by a condition is
    // judged in IsInEffect.
    if (Has(kParamSwitchedGroup))
        return !mDisabled;
    return !IsOptional() || mOptionOn;
}

bool Param::IsInEffect() const
{
    // A plain mDisabled has no say here; it counts just as the switch of a filter or task around
    // the parameter.
    return !mHidden && !mDisabledByCondition &&
           (mParent == nullptr || (mParent->IsSwitchedOn() && mParent->IsInEffect()));
}

std::int32_t Param::GetTargetBitRate() const
{
    if (!IsTarget())
        return 0;
    const FormatDescription& format = mFormat->GetDescription();
    const double kilobits = (GetBitRate(format.video) + GetBitRate(format.audio)) / kBitsPerKilobit;
    // Clamped as a double first, since converting one that is out of range to an integer is
    // undefined. 5,000,000 and 192,000 bits give 5192.
    return static_cast<std::int32_t>(
        std::clamp<double>(std::round(kilobits), 0, std::numeric_limits<std::int32_t>::max()));
}

double Param::GetBitRate(const std::optional<MediumDescription>& inMedium) const
{
    double sum = 0;
    if (!inMedium)
        return sum;
    for (const RateTerm& term : inMedium->dataRate) {
        double product = Holds(term.when) ? term.bitsPerSecond : 0;
        for (const UTF16String& identifier : term.factors) {
            const Param* factor = Find(identifier);
            // A missing factor makes the whole term 0. A term of 1000 with one factor worth 5000
            // adds 5,000,000.
            product *= factor != nullptr ? ToNumber(factor->mValue) : 0;
        }
        sum += product;
    }
    return sum;
}

STQ::ParamRef Param::AddCopyTo(STQ::IExporterParamList& ioList) const
{
    auto* list = dynamic_cast<ParamList*>(&ioList);
    if (list == nullptr || !IsTarget())
        return nullptr;
    // Sharing the description is what makes the copy a target too, as IsTarget compares addresses.
    // The copy gets an ID of its own.
    Param& copy = list->Append(ZUP::Make<Param>(mFormat, mDescription));
    copy.Load(Store());
    copy.mDisplayName = mDisplayName;
    copy.mIdentifier = mIdentifier;
    copy.mTargetNumber = mTargetNumber;
    return STQ::ParamRef(&copy);
}

} // namespace Kilnhouse
