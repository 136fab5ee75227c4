#pragma once

#include "Format.h"
#include "ParamList.h"
#include "Values.h"

#include <Kilnhouse/ParamChange.h>
#include <Kilnhouse/ParamWriter.h>

namespace Kilnhouse {

/// What became different when a top group settled.
struct SettleResult {
    std::vector<STQ::ParamChange> changed;
    bool visibilityChanged = false;
};

/// The live state of a described parameter, with those of its children. Its value is always one that it can take.
class Param : public ZUP::Implements<STQ::IExporterParam, STQ::ParamWriter> {
public:
    /// The description lies in the format. A new top group is ready once Load has run.
    Param(FormatRef inFormat, const ParamDescription& inDescription, Param* inParent = nullptr);
    ~Param() override;

    STQ::ParamType GetParamType() const override { return mDescription.type; }
    UTF16String GetDisplayName() const override { return mDisplayName.value_or(mDescription.name); }
    UTF16String GetDescription() const override { return mDescription.description; }
    UTF16String GetIdentifier() const override { return Identifier(); }
    std::int32_t GetParamID() const override { return mID; }
    ZUP::Result GetParamValue(STQ::ParamValueBase& outValue) const override;
    ZUP::Result GetParamRange(STQ::ParamValueBase& outMinimum, STQ::ParamValueBase& outMaximum) const override;
    bool HasValueList() const override { return !mDescription.choices.empty(); }
    std::int32_t GetValueCount() const override { return static_cast<std::int32_t>(mOffered.size()); }
    UTF16String GetValueName(std::int32_t inIndex) const override;
    ZUP::Result GetValueAt(std::int32_t inIndex, STQ::ParamValueBase& outValue) const override;
    std::int32_t IndexOfValue(const STQ::ParamValueBase& inValue) const override;
    bool HasCustomValue() const override { return Has(kParamCustomValue); }
    bool HasSlider() const override { return Has(kParamSlider); }
    bool IsFolderPath() const override { return Has(kParamFolderPath); }
    bool IsMultiline() const override { return Has(kParamMultiline); }
    bool IsPassword() const override { return Has(kParamPassword); }
    bool IsOptional() const override { return Has(kParamOptional); }
    bool IsOptionOn() const override { return mOptionOn; }
    bool IsHidden() const override { return mHidden; }
    bool IsDisabled() const override { return mDisabled || mDisabledByCondition; }
    STQ::ParamRef GetParent() const override { return STQ::ParamRef(mParent); }
    STQ::ParamListRef GetChildren() const override { return mChildren; }
    std::int32_t GetTargetNumber() const override { return mTargetNumber; }
    std::int32_t GetTargetBitRate() const override;
    STQ::ParamRef AddCopyTo(STQ::IExporterParamList& ioList) const override;

    ZUP::Result SetParamValue(const STQ::ParamValueBase& inValue) override { return SetValue(FromParamValue(inValue)); }
    void SetOptionOn(bool inOn) override { mOptionOn = inOn; }
    void SetDisabled(bool inDisabled) override { mDisabled = inDisabled; }
    void SetDisplayName(UTF16View inName) override { mDisplayName = inName; }
    void SetIdentifier(UTF16View inIdentifier) override { mIdentifier = inIdentifier; }
    void SetTargetNumber(std::int32_t inNumber) override { mTargetNumber = inNumber; }

    const ParamDescription& Describe() const { return mDescription; }
    bool Has(std::uint32_t inFlag) const { return (mDescription.flags & inFlag) != 0; }
    bool HasIdentifier(UTF16View inIdentifier) const { return Identifier() == inIdentifier; }
    void ForgetParent() { mParent = nullptr; }

    const Value& GetValue() const { return mValue; }
    ZUP::Result SetValue(const Value& inValue);

    /// The nearest value that the parameter can take, if there is one.
    std::optional<Value> Fit(const Value& inValue) const;

    /// The name of the current choice, or else the value as text.
    UTF16String GetValueText() const;

    /// The switch of an optional parameter, a filter or a task; true for what has none.
    bool IsSwitchedOn() const;

    /// Neither it nor a group around it is hidden or disabled by its condition, and no such group is switched off.
    bool IsInEffect() const;

    /// A descendant, or null.
    Param* Find(UTF16View inIdentifier) const { return mChildren->Find(inIdentifier); }

    /// The value of a descendant of that type.
    template <class T>
    T ValueOf(UTF16View inIdentifier, T inFallback) const
    {
        const Param* param = Find(inIdentifier);
        const T* value = param != nullptr ? std::get_if<T>(&param->mValue) : nullptr;
        return value != nullptr ? *value : inFallback;
    }

    /// Calls the function for every descendant, depth first.
    template <class Function>
    void Visit(const Function& inFunction) const
    {
        for (const auto& child : mChildren->GetEntries()) {
            inFunction(*child);
            child->Visit(inFunction);
        }
    }

    /// Of the other parameters in this one's group.
    void RestoreGroupDefaults();

    /// The rest is for top groups.
    bool Holds(const Condition& inCondition) const;

    /// Bits per second of a medium of this target.
    double GetBitRate(const std::optional<MediumDescription>& inMedium) const;

    /// Brings the descendants in line with their conditions.
    SettleResult Settle();

    /// What is not named, or is unfit, gets its default.
    void Load(const std::vector<Setting>& inSettings);
    std::vector<Setting> Store() const;

private:
    const UTF16String& Identifier() const { return mIdentifier ? *mIdentifier : mDescription.identifier; }
    bool IsTarget() const { return &mDescription == &mFormat->GetTargetGroup(); }
    const Choice* GetChoice(std::int32_t inIndex) const;
    std::int32_t IndexOf(const Value& inValue) const;
    void Restore(const Setting* inSetting);
    Value GetFitValue(const Param& inTopGroup) const;
    void Follow(const Param& inTopGroup, SettleResult& ioResult);

    FormatRef mFormat;
    const ParamDescription& mDescription;
    Param* mParent;
    ZUP::InterfaceRef<ParamList> mChildren;
    std::int32_t mID;

    Value mValue;
    std::vector<const Choice*> mOffered;
    bool mOptionOn = false;
    bool mHidden = false;
    bool mDisabled;
    bool mDisabledByCondition = false;

    /// The value is not the one last written, so its row shows a wrong one.
    bool mAdjusted = false;

    std::optional<UTF16String> mDisplayName;
    std::optional<UTF16String> mIdentifier;
    std::int32_t mTargetNumber = 0;
};

} // namespace Kilnhouse
