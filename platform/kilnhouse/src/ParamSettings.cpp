// How the parameters of a top group follow each other, and how they turn into plain settings and back.
#include "Param.h"

#include <algorithm>
#include <utility>

namespace Kilnhouse {

bool Param::Holds(const Condition& inCondition) const
{
    if (inCondition.param.empty())
        return true;
    const Param* param = Find(inCondition.param);
    const std::vector<std::int32_t>& values = inCondition.values;
    return param != nullptr && std::find(values.begin(), values.end(), ToNumber(param->mValue)) != values.end();
}

Value Param::GetFitValue(const Param& inTopGroup) const
{
    const Param* floor = mDescription.notBelow.empty() ? nullptr : inTopGroup.Find(mDescription.notBelow);
    const bool tooLow = floor != nullptr && ToNumber(mValue) < ToNumber(floor->mValue);
    if (std::optional<Value> fitted = Fit(tooLow ? floor->mValue : mValue))
        return *fitted;
    if (std::optional<Value> fitted = Fit(mDescription.defaultValue))
        return *fitted;
    return mOffered.empty() ? mDescription.defaultValue : mOffered.front()->value;
}

void Param::Follow(const Param& inTopGroup, SettleResult& ioResult)
{
    const bool hidden = Has(kParamHidden) || !inTopGroup.Holds(mDescription.shownWhen);
    if (std::exchange(mHidden, hidden) != hidden)
        ioResult.visibilityChanged = true;

    std::vector<const Choice*> offered;
    for (const Choice& choice : mDescription.choices) {
        if (inTopGroup.Holds(choice.offeredWhen))
            offered.push_back(&choice);
    }
    const bool listChanged = std::exchange(mOffered, offered) != offered;

    const bool disabled = !inTopGroup.Holds(mDescription.enabledWhen);
    const bool stateChanged = std::exchange(mDisabledByCondition, disabled) != disabled;

    const Value value = GetFitValue(inTopGroup);
    const bool valueChanged = std::exchange(mValue, value) != value;

    if (std::exchange(mAdjusted, false) || listChanged || stateChanged || valueChanged)
        ioResult.changed.push_back({STQ::ParamRef(this)});
}

SettleResult Param::Settle()
{
    // Conditions only name earlier parameters, so one pass is enough.
    SettleResult result;
    Visit([&](Param& ioParam) { ioParam.Follow(*this, result); });
    return result;
}

void Param::Restore(const Setting* inSetting)
{
    const bool typeFits = inSetting != nullptr && inSetting->value.index() == mDescription.defaultValue.index();
    const bool on = typeFits && inSetting->on;
    mValue = typeFits ? inSetting->value : mDescription.defaultValue;
    mOptionOn = IsOptional() && on;
    if (Has(kParamSwitchedGroup))
        mDisabled = !on;
}

void Param::RestoreGroupDefaults()
{
    if (mParent != nullptr)
        mParent->Visit([](Param& ioParam) { ioParam.Restore(nullptr); });
}

void Param::Load(const std::vector<Setting>& inSettings)
{
    Visit([&](Param& ioParam) {
        const auto found = std::find_if(inSettings.begin(), inSettings.end(), [&](const Setting& inSetting) {
            return ioParam.HasIdentifier(inSetting.identifier);
        });
        ioParam.Restore(found != inSettings.end() ? &*found : nullptr);
    });
    Settle();
}

std::vector<Setting> Param::Store() const
{
    std::vector<Setting> settings;
    Visit([&](const Param& inParam) {
        if (inParam.mValue != Value() || inParam.Has(kParamSwitchedGroup))
            settings.push_back({inParam.Identifier(), inParam.mValue, inParam.IsSwitchedOn(), inParam.IsPassword()});
    });
    return settings;
}

} // namespace Kilnhouse
