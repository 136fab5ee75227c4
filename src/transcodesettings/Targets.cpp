#include "Targets.h"

#include "Constants.h"
#include "Exceptions.h"
#include "FormatUnsigned.h"
#include "Messages.h"

#include <Kilnhouse/ExporterHost.h>
#include <Kilnhouse/ParamWriter.h>
#include <ZUP/ClassFactory.h>
#include <zkocore/Localizer.h>

#include <algorithm>
#include <limits>

namespace VNT {

using zkocore::UTF16String;
using zkocore::UTF16View;

namespace {

constexpr char16_t kAudienceMultiplexerName[] = u"Windows Media";

UTF16String GetTargetName(const STQ::ParamRef& inTarget)
{
    const UTF16String name = inTarget->GetDisplayName();
    return name.empty() ? inTarget->GetIdentifier() : name;
}

template <class Predicate>
bool AnyTarget(const STQ::ParamListRef& inRoot, Predicate inPredicate)
{
    const std::vector<STQ::ParamRef> targets = inRoot->GetParams();
    return std::any_of(targets.begin(), targets.end(), inPredicate);
}

bool IsNameUsed(const STQ::ParamListRef& inRoot, UTF16View inName)
{
    return AnyTarget(inRoot, [&](const STQ::ParamRef& inTarget) { return GetTargetName(inTarget) == inName; });
}

KXR::ModuleRef FindModuleOf(const Kilnhouse::ExporterRef& inExporter)
{
    Kilnhouse::PresetRef preset;
    inExporter->GetCurrentPreset(preset);
    KXR::ModuleRef module;
    const auto host = ZUP::ClassFactory::Create<Kilnhouse::ExporterHost>(Kilnhouse::kExporterHostClassID);
    host->FindExporterModule(module, preset->GetFileType(), preset->GetClassCode());
    return module;
}

} // namespace

void GetTargetInfo(const STQ::ParamRef& inTarget, UTF16String& outName, std::int32_t& outNumber,
                   std::int32_t& outBitRate)
{
    outName = GetTargetName(inTarget);
    outNumber = inTarget->GetTargetNumber();
    outBitRate = inTarget->GetTargetBitRate();
}

Targets::Targets(Kilnhouse::ExporterRef inExporter, ZUP::StationID inStation)
    : mExporter(std::move(inExporter)), mStation(std::move(inStation))
{
}

void Targets::AttachExporter(const Kilnhouse::ExporterRef& inExporter)
{
    const KXR::ModuleRef module = FindModuleOf(inExporter);
    mMaxCount = module->GetMaxTargetCount();
    mHasAudiences = module->GetDisplayName() == kAudienceMultiplexerName;
    mExporter = inExporter;
    mTemplates = inExporter->GetTargetTemplates();
    mSelectedIndex = 0;
}

std::int32_t Targets::GetTargetCount() const
{
    return GetRoot()->GetCount();
}

STQ::ParamRef Targets::GetTarget(std::int32_t inIndex) const
{
    return GetRoot()->GetParam(inIndex);
}

void Targets::GetTargetInfoAt(std::int32_t inIndex, UTF16String& outName, std::int32_t& outNumber,
                              std::int32_t& outBitRate) const
{
    GetTargetInfo(GetTarget(inIndex), outName, outNumber, outBitRate);
}

std::int32_t Targets::GetTargetParamCount() const
{
    return mTemplates->GetCount();
}

STQ::ParamRef Targets::GetTargetParams(std::int32_t inIndex) const
{
    return mTemplates->GetParam(inIndex);
}

UTF16String Targets::GetPaneTitle() const
{
    return zkocore::Localize("$$$/VNTOptiboard/MuxerPaneTitle=Multiplexer");
}

UTF16String Targets::GetTargetNoun() const
{
    return zkocore::Localize(mHasAudiences ? "$$$/VNT/Writer/WMedia/WMMultiplexer_Name=Audiences"
                                           : "$$$/VNT/Writer/WMedia/WMMultiplexer_TargetName=Audience");
}

bool Targets::IsTargetNameUnused(UTF16View inName) const
{
    return !IsNameUsed(GetRoot(), inName);
}

UTF16String Targets::MakeUniqueTargetName(const STQ::ParamRef&, const STQ::ParamListRef& inRoot, UTF16View inName)
{
    UTF16String name(inName);
    do {
        name = zkocore::Localize(kCopyOfKey, {name});
    } while (IsNameUsed(inRoot, name));
    return name;
}

std::int32_t Targets::FindUnusedNumber() const
{
    std::int32_t largest = -1;
    for (const STQ::ParamRef& target : GetRoot()->GetParams())
        largest = std::max(largest, target->GetTargetNumber());

    // The numbers come from preset files, so the largest may leave no room above it.
    return largest < std::numeric_limits<std::int32_t>::max() ? largest + 1 : largest;
}

/// Targets are removed by identifier, so no two may share one.
UTF16String Targets::FindUnusedIdentifier() const
{
    for (std::uint32_t number = GetTargetCount();; ++number) {
        UTF16String identifier = FormatUnsigned(number);
        if (!AnyTarget(GetRoot(),
                       [&](const STQ::ParamRef& inTarget) { return inTarget->GetIdentifier() == identifier; }))
            return identifier;
    }
}

STQ::ParamRef Targets::AddTarget(const STQ::ParamRef& inTemplate)
{
    if (mMaxCount != KXR::kNoTargetLimit && GetTargetCount() >= mMaxCount)
        throw MaxTargetExceeded(mMaxCount, GetTargetNoun());

    const UTF16String name = MakeUniqueTargetName(inTemplate, GetRoot(), GetTargetName(inTemplate));
    const std::int32_t number = FindUnusedNumber();
    const UTF16String identifier = FindUnusedIdentifier();

    STQ::ParamRef target = inTemplate->AddCopyTo(*GetRoot());
    const auto writer = target.Query<STQ::ParamWriter>();
    writer->SetDisplayName(name);
    writer->SetTargetNumber(number);
    writer->SetIdentifier(identifier);
    ZUP::StationUtils::BroadcastMessage(mStation, TargetSettingsChanged());
    return target;
}

Result Targets::RenameTarget(const STQ::ParamRef& inTarget, UTF16View inName)
{
    if (!inTarget)
        throw VNTNullArgumentException();
    if (inName.empty())
        throw NullStringException();
    if (!IsTargetNameUnused(inName))
        throw NameExistsException();

    inTarget.Query<STQ::ParamWriter>()->SetDisplayName(inName);
    ZUP::StationUtils::BroadcastMessage(mStation, TargetSettingsChanged());
    return kSuccess;
}

Result Targets::RemoveTarget(const STQ::ParamRef& inTarget)
{
    if (GetTargetCount() <= kMinCount)
        throw AtleastOneTargetNeeded(GetTargetNoun());
    const Result result = GetRoot()->RemoveParam(inTarget->GetIdentifier());
    if (ZUP::Failed(result))
        throw VNTVRException(result);

    SelectTarget(std::min(mSelectedIndex, GetTargetCount() - 1));
    ZUP::StationUtils::BroadcastMessage(mStation, TargetSettingsChanged());
    return result;
}

void Targets::SelectTarget(std::int32_t inIndex)
{
    mSelectedIndex = inIndex;
    ZUP::StationUtils::BroadcastMessage(mStation, TargetSelectionChanged());
}

} // namespace VNT
