/*
 * Replaces the class factory's exporter host and preset manager factory with versions that fail on
 * request. Both registrations share one script, which the host hands on to its exporters and the
 * factory to its managers. An override reads the script when it is called, then answers from it or
 * passes the call to the standard class. A test therefore changes objects that already exist by
 * writing to the script. What an exporter is built with, such as its cue point store, is fixed at
 * its creation.
 */
#include "ScriptedHost.h"

#include <Kilnhouse/Results.h>
#include <Kilnhouse/StandardExporter.h>
#include <Kilnhouse/StandardExporterHost.h>
#include <Kilnhouse/StandardPresetManager.h>
#include <ZUP/ClassFactory.h>

namespace test {

using namespace Kilnhouse;

namespace {

/// A standard class with the script at hand.
template <class Standard>
class Scripted : public Standard {
public:
    template <class... Args>
    explicit Scripted(std::shared_ptr<HostScript> inScript, const Args&... inArgs)
        : Standard(inArgs...), mScript(std::move(inScript))
    {
    }

protected:
    std::shared_ptr<HostScript> mScript;
};

/// An exporter's root that has lost one entry.
class RootWithGap : public ZUP::Implements<STQ::IExporterParamList> {
public:
    // inLost is copied, so a root already handed out keeps its gap when the script changes later.
    RootWithGap(STQ::ParamListRef inRoot, std::int32_t inLost) : mRoot(std::move(inRoot)), mLost(inLost) {}

    std::vector<STQ::ParamRef> GetParams() const override { return mRoot->GetParams(); }
    std::int32_t GetCount() const override { return mRoot->GetCount(); }
    STQ::ParamRef GetParam(std::int32_t inIndex) const override
    {
        // Only access by index shows the gap. With three targets and inLost 1, GetCount still
        // passes on 3 and GetParams the full list, while GetParam(1) is null.
        return inIndex == mLost ? nullptr : mRoot->GetParam(inIndex);
    }
    STQ::ParamRef FindParam(zkocore::UTF16View inIdentifier) const override { return mRoot->FindParam(inIdentifier); }
    ZUP::Result RemoveParam(zkocore::UTF16View inIdentifier) override { return mRoot->RemoveParam(inIdentifier); }

private:
    STQ::ParamListRef mRoot;
    std::int32_t mLost;
};

struct Exporter : Scripted<StandardExporter> {
    using Scripted::Scripted;

    STQ::ParamListRef GetParamRoot() override
    {
        const STQ::ParamListRef root = StandardExporter::GetParamRoot();
        if (!mScript->lostTarget)
            return root;
        return ZUP::Make<RootWithGap>(root, *mScript->lostTarget);
    }

    ZUP::Result ApplyPreset(const PresetRef& inPreset) override
    {
        if (mScript->throwsOnApply)
            throw ZUP::Exception();
        // A failure returns before the standard class sees the preset, so the settings stay as
        // they were. Any other scripted result comes back after a real apply, unless that apply
        // fails: its own error then wins.
        if (ZUP::Failed(mScript->applyResult))
            return mScript->applyResult;
        const ZUP::Result result = StandardExporter::ApplyPreset(inPreset);
        return ZUP::Failed(result) ? result : mScript->applyResult;
    }

    ZUP::Result ParamChanged(zkocore::UTF16View inTopGroup, zkocore::UTF16View inParam, bool& outDependentsChanged,
                             bool& outRefreshAll) override
    {
        // The exporter reacts first, so the hook sees the settings after the edit. The flags are
        // raised with |=, which keeps a true that the standard class reported.
        const ZUP::Result result =
            StandardExporter::ParamChanged(inTopGroup, inParam, outDependentsChanged, outRefreshAll);
        outDependentsChanged |= !mScript->changedParams.empty();
        outRefreshAll |= mScript->onParamChanged && mScript->onParamChanged(inParam);
        return result;
    }

    std::vector<STQ::ParamChange> GetChangedParams(zkocore::UTF16View inTopGroup) override
    {
        return mScript->changedParams.empty() ? StandardExporter::GetChangedParams(inTopGroup) : mScript->changedParams;
    }

    ExportSummary GetSummary() const override
    {
        return mScript->describesOutput ? StandardExporter::GetSummary() : ExportSummary();
    }

    ZUP::Result GetOutputInfo(std::int32_t inGroupIndex, OutputInfo& outInfo) const override
    {
        const ZUP::Result result = StandardExporter::GetOutputInfo(inGroupIndex, outInfo);
        // Overwrites the standard class's value, and does so even when the call is then answered
        // with a failure.
        if (mScript->outputPixelAspect)
            outInfo.pixelAspectRatio = *mScript->outputPixelAspect;
        return mScript->describesOutput ? result : kErrNoSuchItem;
    }

    bool ValidateSettings() override { return mScript->settingsAreValid && StandardExporter::ValidateSettings(); }
};

struct Host : Scripted<StandardExporterHost> {
    using Scripted::Scripted;

    ExporterRef CreateExporter(const ClipRef& inClip, const MediaRef& inMedia, const KXR::ModuleRef& inModule) override
    {
        if (!mScript->createsExporters)
            return nullptr;
        // An unset store falls back to the host's own. One that is set but null is passed on as
        // null, since value_or looks only at whether the optional holds something.
        return ZUP::Make<Exporter>(mScript, inClip, inMedia, inModule,
                                   mScript->cuePointStore.value_or(GetCuePointStore()));
    }
};

struct Manager : Scripted<StandardPresetManager> {
    using Scripted::Scripted;

    ZUP::Result SavePreset(const PresetRef& inPreset, zkocore::UTF16View inName, zkocore::UTF16View inDescription,
                           bool inOverwrite) override
    {
        return ZUP::Failed(mScript->saveResult)
                   ? mScript->saveResult
                   : StandardPresetManager::SavePreset(inPreset, inName, inDescription, inOverwrite);
    }

    ZUP::Result DeletePresets(const std::vector<PresetRef>& inPresets, DeletionFailure& outFailure) override
    {
        // An empty list has no last preset to blame, and back() on it would be undefined, so it
        // goes to the standard class even when a failure is scripted.
        if (!ZUP::Failed(mScript->deleteResult) || inPresets.empty())
            return StandardPresetManager::DeletePresets(inPresets, outFailure);
        // Nothing is deleted, not even the presets before the one named.
        outFailure = {inPresets.back(), mScript->deleteReason};
        return mScript->deleteResult;
    }
};

struct ManagerFactory : Scripted<StandardPresetManagerFactory> {
    using Scripted::Scripted;

    PresetManagerRef CreatePresetManager(const std::vector<zkocore::UTF16String>& inFolders,
                                         const PresetContextRef& inContext) override
    {
        return ZUP::Make<Manager>(mScript, inFolders, inContext);
    }
};

template <class T>
void Register(const ZUP::Guid& inClassID, const std::shared_ptr<HostScript>& inScript)
{
    // The capture by value keeps the script alive as long as the registration. Each creation makes
    // a new object around the same script.
    ZUP::ClassFactory::RegisterZUPClass(inClassID, "", "", [inScript](ZUP::InterfaceRef<ZUP::ZUPUnknown>& outObject) {
        outObject = ZUP::Make<T>(inScript);
    });
}

} // namespace

std::shared_ptr<HostScript> InstallScriptedHost()
{
    auto script = std::make_shared<HostScript>();
    Register<Host>(kExporterHostClassID, script);
    Register<ManagerFactory>(kPresetManagerFactoryClassID, script);
    return script;
}

} // namespace test
