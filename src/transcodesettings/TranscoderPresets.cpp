// Listing, selecting and applying presets. Two things hold between any two operations:
// - While the custom preset is current, mCurrentPreset and mCustomPreset share one host preset.
// - While it is not, the preset manager holds the latest edits: every way out of it calls StoreCustomPreset.

#include "Constants.h"
#include "Messages.h"
#include "Transcoder.h"

#include <zkocore/Error.h>
#include <zkocore/Localizer.h>

namespace VNT {

namespace {

// Only the display name is the localized one; the host preset keeps its own name and is shared,
// not cloned.
Preset AsCustom(Kilnhouse::PresetRef inHostPreset)
{
    return {Preset::kNoIndex, kPresetCustom, std::move(inHostPreset), zkocore::Localize(kCustomPresetNameKey)};
}

// The first match wins, and no match gives Preset::None().
Preset FindByName(const std::vector<Preset>& inPresets, zkocore::UTF16View inName)
{
    for (const Preset& preset : inPresets) {
        if (preset.GetName() == inName)
            return preset;
    }
    return Preset::None();
}

} // namespace

// The name is ignored for the custom type, of which there is one. It counts as missing until it
// has a host preset.
Preset Transcoder::FindPreset(PresetType inType, zkocore::UTF16View inName) const
{
    switch (inType) {
    case kPresetSystem:
        return FindByName(mSystemPresets, inName);
    case kPresetUser:
        return FindByName(mUserPresets, inName);
    case kPresetCustom:
        return mCustomPreset.GetPresetRef() ? mCustomPreset : Preset::None();
    default:
        return Preset::None();
    }
}

bool Transcoder::PresetNameExists(const zkocore::UTF16Char* inName, bool inSystem) const
{
    ZKO_REQUIRE(inName != nullptr, "inPresetName!=NULL");
    return !FindPreset(inSystem ? kPresetSystem : kPresetUser, inName).IsNone();
}

// Starts again with another manager. The old selection is dropped before the lists are built, so
// that RefreshPresetLists picks a default from the new ones, and restoring comes last because it
// searches those lists.
void Transcoder::ResetPresets(Kilnhouse::PresetManagerRef inManager)
{
    mPresetManager = std::move(inManager);
    mCurrentPreset = mBasePreset = Preset::None();
    mCustomPreset = Preset::Custom();
    RefreshPresetLists(false);
    // The exchange clears the flag, so the last preset is restored at most once per request.
    if (std::exchange(mRestoreLastPreset, false))
        RestoreLastPreset();
}

void Transcoder::RestoreLastPreset()
{
    // These defaults stay when nothing was stored; FindPreset then returns None and the default
    // selection remains.
    std::int32_t type = kPresetNone;
    zkocore::UTF16String name;
    foundation::CPreferences::GetInstance().GetInt(kPrefLastPresetType, type);
    foundation::CPreferences::GetInstance().GetString(kPrefLastPresetName, name);

    const Preset last = FindPreset(static_cast<PresetType>(type), name);
    const Kilnhouse::PresetRef hostPreset = last.GetPresetRef();
    // A preset remembered from another format is passed over. Restoring only sets mCurrentPreset;
    // it does not apply anything to the exporter.
    if (hostPreset && IsFormat(hostPreset->GetClassCode(), hostPreset->GetFileType()))
        mCurrentPreset = last;
}

Result Transcoder::RefreshPresetLists(bool inBroadcast)
{
    RebuildPresetLists();
    // A current preset is kept. Otherwise the first system preset is chosen, then the first user
    // preset, and last a custom preset made from the exporter's settings.
    if (mCurrentPreset.IsNone()) {
        if (!mSystemPresets.empty()) {
            mCurrentPreset = mSystemPresets.front();
        } else if (!mUserPresets.empty()) {
            mCurrentPreset = mUserPresets.front();
        } else {
            if (!mCustomPreset.GetPresetRef())
                mCustomPreset = AsCustom(CaptureSettings(zkocore::Localize(kCustomPresetNameKey), {}));
            mCurrentPreset = mCustomPreset;
            // The manager must get the captured settings as well, since RefreshCustomPreset reads
            // its copy once another preset is current.
            StoreCustomPreset();
        }
    }
    if (inBroadcast)
        Broadcast(PresetListChanged());
    return kSuccess;
}

void Transcoder::RebuildPresetLists()
{
    RefreshCustomPreset();
    mUserPresets = ListAllowedPresets(kPresetUser, mPresetManager->GetUserPresets());
    mSystemPresets = ListAllowedPresets(kPresetSystem, mPresetManager->GetSystemPresets());
    // Done after mUserPresets is refilled, because the index is looked up there.
    mCurrentPreset = WithListIndex(mCurrentPreset);
}

std::vector<Preset> Transcoder::ListAllowedPresets(PresetType inType,
                                                   const std::vector<Kilnhouse::PresetRef>& inHostPresets) const
{
    std::vector<Preset> allowed;
    for (std::size_t i = 0; i < inHostPresets.size(); ++i) {
        // The index is the position in the manager's list, hidden presets included. With A, B, C
        // and B refused, C has index 2 at position 1 of the result.
        Preset preset(static_cast<std::int32_t>(i), inType, inHostPresets[i]);
        if (mCallbacks->AllowListNextPreset(i, inType == kPresetSystem, preset.GetName()))
            allowed.push_back(std::move(preset));
    }
    return allowed;
}

/// Saving and deleting move the user presets, and a stale index would name another one.
Preset Transcoder::WithListIndex(const Preset& inPreset) const
{
    if (inPreset.GetType() != kPresetUser)
        return inPreset;
    // The match is by name; a user preset that is no longer listed takes the index of
    // Preset::None().
    const std::int32_t index = FindByName(mUserPresets, inPreset.GetName()).GetIndex();
    return {index, kPresetUser, inPreset.GetPresetRef(), inPreset.GetName()};
}

void Transcoder::RefreshCustomPreset()
{
    // While the user is editing, the manager's copy is the older one.
    const Kilnhouse::PresetRef stored = mPresetManager->GetCustomPreset();
    // When the manager has no custom preset, the one already held stays.
    if (stored && !mCurrentPreset.IsCustom())
        mCustomPreset = AsCustom(stored);
}

// System and user presets are looked up by name in the lists, so the object passed in only
// supplies the name. Other presets are cloned, which keeps later changes by the caller out of the
// model. A choice that leads to nothing is ignored with kSuccess.
Result Transcoder::SelectPreset(PresetType inType, const Kilnhouse::PresetRef& inHostPreset)
{
    // An explicit choice cancels a pending restore, which would otherwise replace it at the next
    // ResetPresets.
    mRestoreLastPreset = false;

    Preset chosen;
    if (inType == kPresetSystem || inType == kPresetUser)
        chosen = FindPreset(inType, inHostPreset->GetName());
    else if (inType == kPresetCustom)
        chosen = inHostPreset ? AsCustom(inHostPreset->Clone()) : mCustomPreset;
    else if (inType == kPresetNone && inHostPreset)
        chosen = Preset(Preset::kNoIndex, kPresetNone, inHostPreset->Clone());
    if (chosen.IsNone())
        return kSuccess;

    const Result result = ApplyToExporter(chosen, true);
    // A result that is neither a failure nor kSuccess, as when ApplyToExporter takes a preset only
    // in part, is reported as kSuccess.
    return ZUP::Failed(result) ? result : kSuccess;
}

Result Transcoder::ApplyPreset(const Preset& inPreset, bool inSelectGroup, bool inForce)
{
    if (inPreset == mCurrentPreset && !inForce)
        return kSuccess;
    // Any custom preset stands for the model's own one, once that has settings, whatever settings
    // the argument carries.
    const bool meansOwnCustom = inPreset.IsCustom() && mCustomPreset.GetPresetRef();
    return ApplyToExporter(meansOwnCustom ? mCustomPreset : inPreset, inSelectGroup);
}

/// Takes a copy, because the preset is often one of the model's own.
Result Transcoder::ApplyToExporter(Preset inPreset, bool inSelectGroup)
{
    // Must run while the custom preset is still current, or its latest edits would be missing from
    // the manager.
    if (!inPreset.IsCustom())
        StoreCustomPreset();
    // The encoder gets a clone, so that it does not share its preset with a list entry or with
    // mCustomPreset. On failure the current preset and the groups stay as they were.
    const Result result = mEncoder->ApplyPreset(inPreset.GetPresetRef()->Clone());
    if (ZUP::Failed(result))
        return result;

    // A result that is neither kSuccess nor a failure means that the exporter changed but does not
    // match the preset. Its state is then read again, while the current preset and the group stay.
    const bool appliedWhole = result == kSuccess;
    ReadExporterState();
    SetGroupIndex(appliedWhole ? 0 : mGroupIndex);
    if (appliedWhole) {
        // Both members must share one host preset while custom is current, so this copy is made
        // before inPreset is moved from.
        if (inPreset.IsCustom())
            mCustomPreset = inPreset;
        mCurrentPreset = std::move(inPreset);
        mCallbacks->OnCreateNewWriter();
        Broadcast(DiskSpaceRequirementChanged());
    }
    RefreshSwitches();
    if (inSelectGroup)
        SelectParamGroup(mGroupIndex);
    // Other settings may call for another file extension.
    RefreshOutputExtension();
    return result;
}

/// For when the current preset no longer stands for the exporter's settings, and so cannot stay if this one fails.
void Transcoder::ApplyOrKeepAsCustom(const Preset& inPreset, bool inSelectGroup)
{
    // Compared with kSuccess rather than tested for failure, because after a partial apply the
    // preset does not describe the exporter either.
    if (ApplyToExporter(inPreset, inSelectGroup) == kSuccess)
        return;
    SwitchToCustomPreset();
    RefreshSwitches();
}

Kilnhouse::PresetRef Transcoder::CaptureSettings(zkocore::UTF16View inName, zkocore::UTF16View inDescription) const
{
    Kilnhouse::PresetRef preset;
    mEncoder->GetCurrentPreset(preset);
    preset->SetName(inName);
    preset->SetDescription(inDescription);
    return preset;
}

void Transcoder::CaptureCustomPreset()
{
    const Kilnhouse::PresetRef previous = mCurrentPreset.GetPresetRef();
    // One new host preset goes into both members, which keeps them shared. The name and
    // description are carried over, as CaptureSettings overwrites both.
    mCurrentPreset = mCustomPreset = AsCustom(CaptureSettings(previous->GetName(), previous->GetDescription()));
}

void Transcoder::StoreCustomPreset()
{
    if (mCurrentPreset.IsCustom())
        mPresetManager->SetCustomPreset(mCurrentPreset.GetPresetRef());
}

// If custom is current already, this only captures the settings again: the base preset stays and
// no selection message goes out.
void Transcoder::SwitchToCustomPreset()
{
    if (mCurrentPreset.IsCustom()) {
        CaptureCustomPreset();
    } else {
        // "Custom" names the settings; the comments are still those of the preset they came from, so that the
        // comments field, a saved or exported file and the host all read one text.
        const Kilnhouse::PresetRef origin = mCurrentPreset.GetPresetRef();
        mCustomPreset = AsCustom(CaptureSettings(zkocore::Localize(kCustomPresetNameKey),
                                                 origin ? origin->GetDescription() : zkocore::UTF16String()));
        // The preset being left becomes the base, from which SaveCurrentPresetAs can offer a name,
        // and custom becomes current in the same step.
        mBasePreset = std::exchange(mCurrentPreset, mCustomPreset);
        Broadcast(SelectNewPreset(mCustomPreset));
    }
    RefreshOutputExtension();
}

// Takes in the exporter's settings without changing which preset is current: type, index, names
// and description all stay. Nothing happens when there is no host preset.
void Transcoder::UpdateCurrentPreset()
{
    const Kilnhouse::PresetRef previous = mCurrentPreset.GetPresetRef();
    if (mCurrentPreset.IsCustom())
        CaptureCustomPreset();
    else if (previous)
        mCurrentPreset =
            Preset(mCurrentPreset.GetIndex(), mCurrentPreset.GetType(),
                   CaptureSettings(previous->GetName(), previous->GetDescription()), mCurrentPreset.GetName());
}

void Transcoder::SetCurrentPresetComments(zkocore::UTF16View inText)
{
    // The switch comes first so that the text lands in the custom host preset and not in that of a
    // listed preset.
    SwitchToCustomPreset();
    mCurrentPreset.GetPresetRef()->SetDescription(inText);
}

// Returns kSuccess at once for a system or user preset, which has nothing to store. For a custom
// one the dialog mode decides between storing it and reporting it as unsaved.
Result Transcoder::CommitCustomPreset()
{
    if (!mEncoder->ValidateSettings())
        return kErrPresetsNotSupported;
    if (!mCurrentPreset.IsCustom())
        return kSuccess;

    // Views that follow an edit write into the exporter after the model has heard of it.
    CaptureCustomPreset();
    // Without this mode flag the caller learns that the custom preset is unsaved. The settings are
    // captured by then, but the manager does not have them yet.
    if ((mDialogMode & kModeNoSavePrompt) == 0)
        return kErrCustomPresetUnsaved;
    StoreCustomPreset();
    return kSuccess;
}

} // namespace VNT
