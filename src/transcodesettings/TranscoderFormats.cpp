/*
 * Chooses the output format and keeps an exporter that matches it. ListFormats runs during
 * construction and settles the list and the first module without making an exporter. Later format
 * changes go through SetFormat to ReplaceExporter, which creates the exporter, moves the members
 * over to it, reapplies a preset and announces the change last. The export switches live in both
 * the exporter and the model, and their setters write the two together.
 */
#include "Constants.h"
#include "Messages.h"
#include "Targets.h"
#include "Transcoder.h"

#include <zkocore/File.h>

namespace VNT {

namespace {

/// Presets that other programs install, below the common files folder.
constexpr char16_t kSharedPresetFolder[] = u"/Corvane/Handsetry/Pavane/Presets/VNT";

bool HasCodes(const KXR::ModuleRef& inModule, std::uint32_t inClassCode, std::uint32_t inFileType)
{
    return inModule->GetClassCode() == inClassCode && inModule->GetFileType() == inFileType;
}

} // namespace

void Transcoder::ListFormats()
{
    // The host is asked about every module, even an unlisted one, and may refuse it. A selected
    // format replaces the module passed to Create, and if the host selects several, the last one
    // wins.
    for (const KXR::ModuleRef& module : mExporterHost->ListExporterModules()) {
        bool select = false;
        if (!mCallbacks->OnListNextEncodingFormat(module->GetDisplayName(), select) || module->IsUnlisted())
            continue;
        mModules.push_back(module);
        if (select)
            mModule = mHostsChoice = module;
    }
    if (!mModule)
        mModule = ChooseFirstModule();
}

// Tries the format used last, then the fallback, then the first in the list. The result is empty
// only when no format is listed.
KXR::ModuleRef Transcoder::ChooseFirstModule() const
{
    const auto& preferences = foundation::CPreferences::GetInstance();
    std::int32_t classCode = 0;
    std::int32_t fileType = 0;
    if (preferences.GetInt(kPrefEncoderClassID, classCode) && preferences.GetInt(kPrefEncoderFileType, fileType)) {
        if (KXR::ModuleRef lastUsed = FindListedModule(classCode, fileType))
            return lastUsed;
    }
    if (KXR::ModuleRef fallback = FindListedModule(kFallbackClassCode, kFallbackFileType))
        return fallback;
    return mModules.empty() ? nullptr : mModules.front();
}

KXR::ModuleRef Transcoder::FindListedModule(std::uint32_t inClassCode, std::uint32_t inFileType) const
{
    for (const KXR::ModuleRef& module : mModules) {
        if (HasCodes(module, inClassCode, inFileType))
            return module;
    }
    return nullptr;
}

bool Transcoder::IsFormat(std::uint32_t inClassCode, std::uint32_t inFileType) const
{
    return HasCodes(mModule, inClassCode, inFileType);
}

Result Transcoder::SetFormat(const KXR::ModuleRef& inModule)
{
    const KXR::ModuleRef& wanted = inModule ? inModule : mModule;
    // The search goes by codes, so the exporter is made from the list's own entry whichever
    // reference the caller holds.
    const KXR::ModuleRef listed = FindListedModule(wanted->GetClassCode(), wanted->GetFileType());
    return ReplaceExporter(listed ? listed : mModule, mCurrentSource, false);
}

void Transcoder::FollowHostsFormatChoice(const KXR::ModuleRef& inModule)
{
    // Compares with the host's previous choice, not with the current format. If the host selects
    // A, the user moves to B and the host selects A again, B stays; if the host then selects C,
    // the format changes to C.
    const bool isNew = std::exchange(mHostsChoice, inModule) != inModule;
    if (isNew && !IsFormat(inModule->GetClassCode(), inModule->GetFileType()))
        SetFormat(inModule);
}

Result Transcoder::ReplaceExporter(const KXR::ModuleRef& inModule, std::int32_t inSourceIndex, bool inKeepPresets)
{
    if (!inModule || !IsSourceIndex(inSourceIndex))
        throw ZUP::NullInterfaceException();

    // What can fail comes before the first change.
    const SourceEntry& source = mSources[inSourceIndex];
    const Kilnhouse::ExporterRef exporter = mExporterHost->CreateExporter(source.clip, source.media, inModule);
    if (!exporter)
        return kErrExporterCreateFailed;
    // Has to run while mModule and mPresetManager are still those of the settings being stored.
    StoreCustomPreset();
    const Kilnhouse::PresetManagerRef manager = inKeepPresets ? mPresetManager : CreatePresetManager(inModule);
    mTargets->AttachExporter(exporter);

    mModule = inModule;
    mCurrentSource = inSourceIndex;
    // Needs the new mModule for the supported media and the new source for the clip, so both are
    // set before it.
    AttachExporter(exporter);
    if (!inKeepPresets)
        ResetPresets(manager);
    // A preset that the new exporter rejects does not show in this method's answer.
    ApplyOrKeepAsCustom(mCurrentPreset, false);
    Broadcast(FormatChanged());
    return kSuccess;
}

Kilnhouse::PresetManagerRef Transcoder::CreatePresetManager(const KXR::ModuleRef& inModule) const
{
    std::vector<zkocore::UTF16String> folders{mFolderProvider->GetUserPresetFolder(inModule)};
    const zkocore::UTF16String sharedFolder = zkocore::file::GetCommonFilesFolder() + kSharedPresetFolder;
    if (zkocore::file::IsFolder(sharedFolder))
        folders.push_back(sharedFolder);

    Kilnhouse::PresetManagerRef manager =
        mPresetManagerFactory->CreatePresetManager(folders, mFolderProvider->GetPresetManagerContext(inModule));
    if (!manager)
        throw ZUP::NullInterfaceException();
    return manager;
}

void Transcoder::AttachExporter(const Kilnhouse::ExporterRef& inExporter)
{
    mEncoder = inExporter;
    // The index and the parameter IDs refer to the old exporter's parameters, so they mean nothing
    // for the new one.
    mGroupIndex = 0;
    mParamsFixedByCrop.clear();
    ReadExporterState();

    Kilnhouse::CuePointStoreRef store;
    mEncoder->GetCuePointStore(store);
    if (store)
        store->SetClip(GetCurrentSource().clip);
}

/// Sends nothing, so that all of it is in place before the first listener looks.
void Transcoder::ReadExporterState()
{
    mFilterGroup = mEncoder->GetFilterGroup();
    mPostEncodeGroup = mEncoder->GetPostEncodeGroup();
    // A medium counts as on only when the format supports it and the exporter has it enabled.
    mExportAudio = mModule->ExportsAudio() && mEncoder->IsAudioEnabled();
    mExportVideo = mModule->ExportsVideo() && mEncoder->IsVideoEnabled();
    mOpenInHandsetry = mEncoder->IsOpenInHandsetry();
}

/// Confirms to the exporter, and announces, what ReadExporterState found.
void Transcoder::RefreshSwitches()
{
    SetExportAudio(mExportAudio);
    SetExportVideo(mExportVideo);
    SetOpenInHandsetry(mOpenInHandsetry);
}

Result Transcoder::SetExportMedium(MediaType inMedium, bool inOn)
{
    const bool supported = inMedium == kMediaAudio ? mModule->ExportsAudio() : mModule->ExportsVideo();
    if (supported && inMedium == kMediaAudio) {
        mEncoder->SetAudioEnabled(inOn, kStreamCount);
        mExportAudio = inOn;
    } else if (supported) {
        mEncoder->SetVideoEnabled(inOn, kStreamCount);
        mExportVideo = inOn;
    }

    // A request to turn on a medium that the format lacks leaves the exporter and the flag alone,
    // is announced as MediaRemoved and answers kErrMediaNotSupported.
    if (supported && inOn)
        Broadcast(MediaAdded(inMedium));
    else
        Broadcast(MediaRemoved(inMedium));
    return supported ? kSuccess : kErrMediaNotSupported;
}

Result Transcoder::SetOpenInHandsetry(bool inOn)
{
    mEncoder->SetOpenInHandsetry(inOn);
    mOpenInHandsetry = inOn;
    return kSuccess;
}

} // namespace VNT
