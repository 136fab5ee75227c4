// Saving, importing, exporting and deleting presets.

#include "Constants.h"
#include "Exceptions.h"
#include "Messages.h"
#include "Transcoder.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <Kilnhouse/Results.h>
#include <ZUP/PathUtils.h>
#include <zkocore/Error.h>
#include <zkocore/Localizer.h>

#include <algorithm>

namespace VNT {

using Kilnhouse::FileBasedPresetHandler;
using Kilnhouse::PresetRef;
using zkocore::UTF16String;
using zkocore::UTF16View;

namespace {

// This is a substring test, not a comparison, so a longer extension that merely holds the given
// text passes too.
bool ExtensionContains(UTF16View inPath, UTF16View inExtension)
{
    return ZUP::PathUtils::GetExtensionPart(inPath).find(inExtension) != UTF16String::npos;
}

} // namespace

// The choices stay in the model until the next call; AskNameAndSave puts them on each copy it
// saves.
void Transcoder::SetSavePresetOptions(bool inSaveFilters, bool inSaveOthers)
{
    mSaveFilters = inSaveFilters;
    mSaveOthers = inSaveOthers;
}

bool Transcoder::IsSaveFailure(Result inResult)
{
    // A name that is already taken is not a failure here: it is what remains when the user
    // declines to overwrite and then cancels.
    return ZUP::Failed(inResult) && inResult != Kilnhouse::kErrPresetExists;
}

bool Transcoder::IsFirstPostEncodeTaskOn() const
{
    const STQ::ParamRef tasks = GetParamGroup(kPostEncodeGroupCode);
    // Only the first child counts, so a later task that is on does not matter; a missing group or
    // an empty one reads as off.
    const STQ::ParamRef first = tasks ? tasks->GetChildren()->GetParam(0) : nullptr;
    return first && !first->IsDisabled();
}

// Asks and saves in rounds until a save works, fails for a reason other than a taken name, or the
// user cancels. Cancelling the first prompt gives kSuccess with a null preset, and cancelling
// after a declined overwrite gives kErrPresetExists with a null preset. Callers must therefore
// test the saved preset, not the result, to learn whether anything was written.
Transcoder::SaveOutcome Transcoder::AskNameAndSave(const PresetRef& inHostPreset, SavePresetCallbacks& ioCallbacks,
                                                   UTF16String inName)
{
    for (Result result = kSuccess;;) {
        bool saveFilters = IsFirstPostEncodeTaskOn();
        bool saveOthers = false;
        if (!ioCallbacks.AskPresetName(inName, saveFilters, saveOthers))
            return {result, nullptr};

        // The manager renames what it saves, so it gets a copy.
        const PresetRef copy = inHostPreset->Clone();
        // The options used are those from SetSavePresetOptions, and they go on the copy, so the
        // caller's preset keeps its own.
        copy->SetSaveOptions(mSaveFilters, mSaveOthers);
        result = mPresetManager->SavePreset(copy, inName, inHostPreset->GetDescription(), false);
        // The first attempt never overwrites. If the user declines here, the result stays
        // kErrPresetExists and the loop asks for a name again.
        if (result == Kilnhouse::kErrPresetExists && ioCallbacks.ConfirmOverwrite(inName))
            result = mPresetManager->SavePreset(copy, inName, inHostPreset->GetDescription(), true);
        // The copy outlives the save as the returned preset, so the limits meant for this one save
        // are lifted, whatever its outcome.
        copy->SetSaveOptions(true, true);

        if (result != Kilnhouse::kErrPresetExists)
            return {result, ZUP::Failed(result) ? nullptr : copy};
    }
}

// With settings the encoder does not accept, nobody is asked for a name and only the lists are
// refreshed. The result is then the kSuccess of that refresh.
Result Transcoder::SavePreset(const PresetRef& inHostPreset, std::unique_ptr<SavePresetCallbacks> inSaveCallbacks,
                              UTF16String inProposedName)
{
    ZKO_REQUIRE(inSaveCallbacks, "inSaveCallbacks.get() != NULL");
    if (!mEncoder->ValidateSettings())
        return RefreshPresetLists(true);

    const SaveOutcome outcome = AskNameAndSave(inHostPreset, *inSaveCallbacks, std::move(inProposedName));
    if (outcome.saved) {
        // This must come before the next line: StoreCustomPreset acts only while the custom preset
        // is current, so after the switch the last edits would not reach the manager.
        StoreCustomPreset();
        // The new entry is not in mUserPresets yet, so it starts without an index; the refresh
        // below finds it by name and fills in the index.
        mCurrentPreset = Preset(Preset::kNoIndex, kPresetUser, outcome.saved);
        RefreshPresetLists(true);
    }
    return outcome.result;
}

Result Transcoder::SaveCurrentPresetAs(std::unique_ptr<SavePresetCallbacks> inSaveCallbacks)
{
    const UTF16String baseName =
        GetBasePresetName().empty() ? zkocore::Localize(kPresetFileTypeKey) : GetBasePresetName();
    // The settings come from the exporter, so edits made since the preset was applied are saved
    // too. Only the description is taken from the current preset, which must have a host preset at
    // this point.
    const PresetRef settings = CaptureSettings({}, mCurrentPreset.GetPresetRef()->GetDescription());
    return SavePreset(settings, std::move(inSaveCallbacks), zkocore::Localize(kCopyOfKey, {baseName}));
}

// Reads the file, lets the host refuse it, saves it as a user preset and then applies it. A
// kSuccess with false in outSaved means that the user cancelled the first name prompt.
Result Transcoder::ImportPresetFile(UTF16View inPath, std::unique_ptr<SavePresetCallbacks> inSaveCallbacks,
                                    bool* outSaved)
{
    ZKO_REQUIRE(inSaveCallbacks, "inSaveCallbacks.get() != NULL");
    // Cleared first, so that it reads false on each early return and also when reading the file
    // throws.
    if (outSaved != nullptr)
        *outSaved = false;
    // Whatever lacks the current preset extension is tried as a legacy file.
    const bool isLegacy = !ExtensionContains(inPath, FileBasedPresetHandler::kPresetFileExtensionOnly);
    const PresetRef imported = isLegacy ? ReadLegacyPresetFile(inPath) : ReadPresetFile(inPath);
    if (!imported)
        return Kilnhouse::kErrPresetImportFailed;
    if (!mCallbacks->AllowImportPreset(imported))
        return kErrImportRefused;

    const SaveOutcome outcome = AskNameAndSave(imported, *inSaveCallbacks, imported->GetName());
    if (!outcome.saved)
        return outcome.result;
    // Set before the preset is applied, because it speaks of the saving alone: the result below
    // may be an error while the preset is already stored.
    if (outSaved != nullptr)
        *outSaved = true;

    // The lists are rebuilt first, as WithListIndex can only find the saved preset once it is in
    // mUserPresets. The message goes out last, so that listeners meet the new list and the new
    // current preset together.
    RebuildPresetLists();
    const Result result = ApplyToExporter(WithListIndex(Preset(Preset::kNoIndex, kPresetUser, outcome.saved)), true);
    Broadcast(PresetListChanged());
    return result;
}

// A null preset is passed on and becomes kErrPresetImportFailed in ImportPresetFile; a preset for
// another class or file type throws instead.
PresetRef Transcoder::ReadPresetFile(UTF16View inPath) const
{
    PresetRef preset = FileBasedPresetHandler::ReadPresetFromFile(inPath);
    if (preset && !IsFormat(preset->GetClassCode(), preset->GetFileType()))
        throw InvalidPresetFile();
    return preset;
}

PresetRef Transcoder::ReadLegacyPresetFile(UTF16View inPath) const
{
    // This kind can be checked for its format before an exporter is created. Other files are
    // judged only by the exporter's import below.
    if (ExtensionContains(inPath, kLegacyPresetExtension)) {
        KXR::ModuleRef module;
        mExporterHost->ReadLegacyPreset(module, inPath);
        if (!module || !IsFormat(module->GetClassCode(), module->GetFileType()))
            throw InvalidPresetFile();
    }

    // Only an exporter can read the file, and reading changes its settings. A spare one takes that on, because
    // the import may yet be refused.
    const SourceEntry source = GetCurrentSource();
    const Kilnhouse::ExporterRef spare = mExporterHost->CreateExporter(source.clip, source.media, mModule);
    if (!spare)
        return nullptr;
    // The spare starts from the settings now in the encoder, without a name or a description.
    spare->ApplyPreset(CaptureSettings({}, {}));

    Kilnhouse::LegacyPresetInfo info;
    if (ZUP::Failed(spare->ImportLegacyPreset(inPath, info)))
        throw InvalidPresetFile();
    // The import reports these two flags separately, so they must be set before GetCurrentPreset
    // for the captured preset to include them.
    spare->SetAudioEnabled(info.exportAudio, kStreamCount);
    spare->SetVideoEnabled(info.exportVideo, kStreamCount);

    PresetRef preset;
    spare->GetCurrentPreset(preset);
    preset->SetName(info.name);
    preset->SetDescription(info.description);
    return preset;
}

Result Transcoder::WriteCurrentPresetToFile(UTF16View inPath, UTF16View inComments)
{
    // An empty path writes nothing and still counts as success.
    if (inPath.empty())
        return kSuccess;
    PresetRef preset;
    const Result result = mEncoder->GetCurrentPreset(preset);
    // The encoder can succeed and yet give no preset, which gets an error of its own, so that the
    // caller does not take it for a written file.
    if (ZUP::Failed(result) || !preset)
        return ZUP::Failed(result) ? result : kErrNoPresetSelected;
    preset->SetName(ZUP::PathUtils::GetFilePart(inPath));
    preset->SetDescription(inComments);
    return FileBasedPresetHandler::WritePresetToFile(preset, inPath);
}

// Preset::None() is a request to delete all listed user presets, not an empty request. System and
// custom presets throw before anything is touched.
Result Transcoder::DeletePreset(const Preset& inPreset)
{
    if (inPreset.GetType() == kPresetSystem || inPreset.IsCustom())
        throw CantDeleteSystemPreset();
    if (inPreset.IsNone())
        DeleteAllUserPresets();
    else
        DeleteUserPreset(inPreset);
    return kSuccess;
}

/// Takes a copy, because the preset may be the very list entry that goes.
void Transcoder::DeleteUserPreset(Preset inPreset)
{
    // The reference points into the parameter, which is a copy, so it stays valid after the list
    // entry is erased.
    const UTF16String& name = inPreset.GetName();
    // This is the position in the filtered list, which can differ from GetIndex(), the position in
    // the manager's list.
    const std::size_t position = std::find(mUserPresets.begin(), mUserPresets.end(), inPreset) - mUserPresets.begin();
    if (position == mUserPresets.size())
        throw PresetDeleteError(name);
    // Compared before the removal, because RemoveUserPreset gives mCurrentPreset a new index.
    const bool deletesCurrent = inPreset == mCurrentPreset;
    RemoveUserPreset(position);
    mCallbacks->OnDeletePreset(position, name);

    // After the removal the same position holds the entry that followed. Deleting B from A, B, C
    // leaves C at position 1, so C is next; deleting C leaves position 2 equal to the size, and
    // the fallback decides.
    Preset next = position < mUserPresets.size() ? mUserPresets[position] : GetPresetAfterDeletion();
    if (next.IsNone())
        next = deletesCurrent ? TakeSettingsAsCustom() : mCurrentPreset;
    MoveOnAfterDeletion(next);
}

void Transcoder::DeleteAllUserPresets()
{
    // Only listed presets go; those that AllowListNextPreset kept out of mUserPresets stay in the
    // manager.
    RemoveUserPresets(0, mUserPresets.size());
    RebuildPresetLists();
    const Preset next = GetPresetAfterDeletion();
    MoveOnAfterDeletion(next.IsNone() ? TakeSettingsAsCustom() : next);
}

Preset Transcoder::GetPresetAfterDeletion() const
{
    // None comes back when there is no system preset and the custom preset has no settings yet.
    return mSystemPresets.empty() ? FindPreset(kPresetCustom, {}) : mSystemPresets.front();
}

/// With nowhere to move to, the settings stay in the exporter, and must not keep the name of a preset that is gone.
Preset Transcoder::TakeSettingsAsCustom()
{
    SwitchToCustomPreset();
    return mCurrentPreset;
}

/// Nothing may go on offering the name of a deleted preset, such as Save As for settings that were made from it.
void Transcoder::MoveOnAfterDeletion(const Preset& inNext)
{
    if (!inNext.IsNone())
        ApplyOrKeepAsCustom(inNext, true);
    // Checked after the switch above, because a fall back to the custom preset makes the former
    // current preset, perhaps the deleted one, the base.
    if (mBasePreset.GetType() == kPresetUser && FindPreset(kPresetUser, mBasePreset.GetName()).IsNone())
        mBasePreset = Preset::None();
    Broadcast(PresetListChanged());
}

void Transcoder::RemoveUserPreset(std::size_t inPosition)
{
    if (inPosition >= mUserPresets.size())
        throw VNTVRException(kErrBadIndex);
    RemoveUserPresets(inPosition, inPosition + 1);
}

// The range is half open: 1 and 3 remove the entries at 1 and 2. The caller must keep both ends
// within the list.
void Transcoder::RemoveUserPresets(std::size_t inFirst, std::size_t inEnd)
{
    if (inFirst == inEnd)
        return;
    const auto first = mUserPresets.begin() + static_cast<std::ptrdiff_t>(inFirst);
    const auto end = mUserPresets.begin() + static_cast<std::ptrdiff_t>(inEnd);
    std::vector<PresetRef> hostPresets;
    for (auto preset = first; preset != end; ++preset)
        hostPresets.push_back(preset->GetPresetRef());
    Kilnhouse::DeletionFailure failure;
    // The manager deletes first. If it fails, the throw leaves mUserPresets as it was; the error
    // names the preset the manager reported, or else the first of the range.
    if (ZUP::Failed(mPresetManager->DeletePresets(hostPresets, failure)))
        throw PresetDeleteError(failure.preset ? failure.preset->GetName() : first->GetName(), failure.reason);

    // Indexes count positions in the manager's list, so each later entry moves down by the number
    // deleted. After removing two, index 4 becomes 2.
    for (auto later = mUserPresets.erase(first, end); later != mUserPresets.end(); ++later) {
        const auto index = later->GetIndex() - static_cast<std::int32_t>(inEnd - inFirst);
        *later = Preset(index, kPresetUser, later->GetPresetRef(), later->GetName());
    }
    mCurrentPreset = WithListIndex(mCurrentPreset);
}

} // namespace VNT
