#pragma once

#include <Kilnhouse/Exporter.h>
#include <Kilnhouse/ExporterModule.h>
#include <ZUP/Station.h>

namespace VNT {

/// The name is the display name, or the identifier when that is empty. The bit rate is in kilobits per second.
void GetTargetInfo(const STQ::ParamRef& inTarget, zkocore::UTF16String& outName, std::int32_t& outNumber,
                   std::int32_t& outBitRate);

/// The targets (audiences) of the current exporter. Every change goes into the exporter at once and is announced
/// with TargetSettingsChanged; one that is refused raises an exception of Exceptions.h and changes nothing.
class Targets {
public:
    Targets(Kilnhouse::ExporterRef inExporter, ZUP::StationID inStation);

    void AttachExporter(const Kilnhouse::ExporterRef& inExporter);

    std::int32_t GetTargetCount() const;

    /// Empty for an index out of range.
    STQ::ParamRef GetTarget(std::int32_t inIndex) const;
    void GetTargetInfoAt(std::int32_t inIndex, zkocore::UTF16String& outName, std::int32_t& outNumber,
                         std::int32_t& outBitRate) const;

    /// The templates: the system audiences that can be added.
    std::int32_t GetTargetParamCount() const;
    STQ::ParamRef GetTargetParams(std::int32_t inIndex) const;

    bool IsTargetNameUnused(zkocore::UTF16View inName) const;

    /// The name that a copy gets: "Copy of" before it, as often as it takes to differ from all in the root list.
    static zkocore::UTF16String MakeUniqueTargetName(const STQ::ParamRef& inTarget, const STQ::ParamListRef& inRoot,
                                                     zkocore::UTF16View inName);

    /// Appends a copy of a template or of a target, and returns it.
    STQ::ParamRef AddTarget(const STQ::ParamRef& inTemplate);
    ZUP::Result RenameTarget(const STQ::ParamRef& inTarget, zkocore::UTF16View inName);
    ZUP::Result RemoveTarget(const STQ::ParamRef& inTarget);
    void SelectTarget(std::int32_t inIndex);

    std::int32_t GetSelectedIndex() const { return mSelectedIndex; }
    std::int32_t GetMinTargetCount() const { return kMinCount; }

    /// KXR::kNoTargetLimit when there is no maximum.
    std::int32_t GetMaxTargetCount() const { return mMaxCount; }

    zkocore::UTF16String GetPaneTitle() const;
    zkocore::UTF16String GetTargetNoun() const;

    /// Whether the user may edit the audiences, and whether their bit rates are shown.
    bool HasMultiplexer() const { return mHasAudiences; }
    bool ShowsBitRates() const { return mHasAudiences; }

private:
    static constexpr std::int32_t kMinCount = 1;
    static constexpr std::int32_t kDefaultMaxCount = 10;

    STQ::ParamListRef GetRoot() const { return mExporter->GetParamRoot(); }
    std::int32_t FindUnusedNumber() const;
    zkocore::UTF16String FindUnusedIdentifier() const;

    Kilnhouse::ExporterRef mExporter;
    STQ::ParamListRef mTemplates;
    ZUP::StationID mStation;
    std::int32_t mSelectedIndex = 0;
    std::int32_t mMaxCount = kDefaultMaxCount;
    bool mHasAudiences = false;
};

} // namespace VNT
