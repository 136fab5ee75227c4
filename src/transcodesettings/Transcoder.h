#pragma once

#include "Preset.h"
#include "SourceEntry.h"
#include "UIPreferences.h"

#include <Kilnhouse/ExporterHost.h>
#include <Kilnhouse/PresetFolderProvider.h>
#include <Kilnhouse/SDKEvents.h>
#include <VNT/OptiboardCallbacks.h>
#include <VNT/ResultCodes.h>
#include <ZUP/CriticalSection.h>
#include <ZUP/Station.h>
#include <yrn/MultiUndoer.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <set>
#include <vector>

namespace VNT {

class Targets;

/// The settings model behind the dialog: formats, sources, presets and switches. It knows no view, and announces
/// its changes on its station (Messages.h). UI thread only, apart from host events and GetLatestEvent.
///
/// There is no exporter before the first source; what needs one then raises ZUP::NullInterfaceException.
class Transcoder : public ZUP::Listener, boost::noncopyable {
public:
    /// The questions that the model asks while it saves a preset.
    class SavePresetCallbacks {
    public:
        /// False when the user cancels. The flags are the initial states of the two options; the user's choice comes
        /// back through SetSavePresetOptions.
        virtual bool AskPresetName(zkocore::UTF16String& ioName, bool& ioSaveFilters, bool& ioSaveOthers) = 0;
        virtual bool ConfirmOverwrite(const zkocore::UTF16String& inName) = 0;
        virtual ~SavePresetCallbacks() = default;
    };

    /// The two codes of GetParamGroup that are no index.
    static constexpr std::int32_t kFilterGroupCode = 101;
    static constexpr std::int32_t kPostEncodeGroupCode = 102;

    /// The module may be empty. A missing provider or callbacks object raises VNTNullArgumentException.
    static boost::shared_ptr<Transcoder> Create(DialogMode inMode,
                                                std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider,
                                                KXR::ModuleRef inModule,
                                                std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks);

    /// Remembers the format and the preset for the next model.
    ~Transcoder() override;

    // Messages and services

    void OnMessage(const ZUP::Message& inMessage) override;
    ZUP::StationID GetStationID() const { return mStation; }
    void Broadcast(const ZUP::Message& inMessage) const;

    /// Safe on any thread.
    KXR::SDKErrors::Event GetLatestEvent() const;

    /// The host's text for a localisation key, else the library's own.
    zkocore::UTF16String FetchMessageText(const char* inKey) const;
    static zkocore::UTF16String GetErrorText(Result inCode);

    /// None of these is ever null.
    boost::intrusive_ptr<yrn::undo::MultiUndoer> GetUndoer() const { return mUndoer; }
    boost::shared_ptr<AbstractOptiboardCallbacks> GetCallbacks() const { return mCallbacks; }
    boost::shared_ptr<Targets> GetAudienceTarget() const { return mTargets; }
    UIPreferences& GetUIPreferences() { return mUIPreferences; }

    // Format

    KXR::ModuleRef GetExporterModule() const { return mModule; }
    const std::vector<KXR::ModuleRef>& GetExporterModules() const { return mModules; }
    Kilnhouse::ExporterRef GetEncoder() const { return mEncoder; }
    bool IsFormat(std::uint32_t inClassCode, std::uint32_t inFileType) const;

    /// Makes a new exporter and applies the format's first preset. An empty or unlisted module means the current
    /// one. kErrExporterCreateFailed changes nothing.
    Result SetFormat(const KXR::ModuleRef& inModule);

    /// The host set the select flag of this format. That changes the format unless the host chose the same one the
    /// last time, so a host that always answers alike does not undo the user's choice.
    void FollowHostsFormatChoice(const KXR::ModuleRef& inModule);

    // Sources and output

    Result AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip, ZUP::TimeDisplayCode inTimeDisplay);
    const std::vector<SourceEntry>& GetSources() const { return mSources; }

    /// -1 before the first source.
    std::int32_t GetCurrentSourceIndex() const { return mCurrentSource; }
    SourceEntry GetCurrentSource() const;

    /// Makes a new exporter with the current preset, and then broadcasts FormatChanged. The old source stays when
    /// there can be no exporter for the new one.
    void SetCurrentSource(std::int32_t inIndex);

    /// An area that is empty or leaves the clip changes nothing, not even the still frame, and answers 0 as every
    /// accepted one does.
    Result SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut);
    Result GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut);

    /// The preview position, which is also the frame that a still format exports. It is not checked.
    virtual Result SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame);
    virtual Result GetStillSequenceStart(std::int32_t& outSourceIndex, std::int64_t& outFrame) const;
    bool IsStillSequence() const;

    /// The extension follows the exporter's.
    void SetOutputFileName(zkocore::UTF16String inPath);
    zkocore::UTF16String GetOutputFileName() const { return mOutputPath; }

    Result SetDiskSpaceValues(std::int32_t inFirst, std::int32_t inSecond);
    Result GetDiskSpaceValue(std::int32_t& outFirst, std::int32_t& outSecond) const;

    /// The bytes are copied, and may be the model's own.
    Result SetMetadataPacket(const std::uint8_t* inBytes, std::uint32_t inLength);
    std::uint32_t GetMetadataPacketSize() const { return static_cast<std::uint32_t>(mMetadataPacket.size()); }
    const std::uint8_t* GetMetadataPacket() const { return mMetadataPacket.empty() ? nullptr : mMetadataPacket.data(); }

    Result ReservedK(std::int32_t, ZUP::Time, ZUP::Time) { return kSuccess; }
    Result ReservedL(std::int32_t, std::int32_t, std::int32_t) { return kSuccess; }
    Result ReservedM(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return kSuccess; }

    // Switches

    /// These three write into the exporter; the caller broadcasts SettingsChanged.
    Result SetExportAudio(bool inOn) { return SetExportMedium(kMediaAudio, inOn); }
    Result SetExportVideo(bool inOn) { return SetExportMedium(kMediaVideo, inOn); }
    Result SetOpenInHandsetry(bool inOn);
    bool IsExportAudio() const { return mExportAudio; }
    bool IsExportVideo() const { return mExportVideo; }
    bool IsOpenInHandsetry() const { return mOpenInHandsetry; }

    void SetAdvancedMode(bool inOn);
    bool IsAdvancedMode() const { return mAdvancedMode; }

    void SetWidthHeightConstrained(bool inOn);
    bool IsWidthHeightConstrained() const { return mWidthHeightConstrained; }
    void SetConstrainedWidth(std::int32_t inWidth) { mConstrainedWidth = inWidth; }
    void SetConstrainedHeight(std::int32_t inHeight) { mConstrainedHeight = inHeight; }
    std::int32_t GetConstrainedWidth() const { return mConstrainedWidth; }
    std::int32_t GetConstrainedHeight() const { return mConstrainedHeight; }

    /// The IDs of the exporter's parameters that are disabled only because the crop decides the frame size. The model
    /// keeps them since the exporter outlives the window.
    std::set<std::int32_t>& GetParamsFixedByCrop() { return mParamsFixedByCrop; }

    void SetUsePreviewFiles(bool inOn) { mUsePreviewFiles = inOn; }
    bool GetUsePreviewFiles() const { return mUsePreviewFiles; }
    void SetUseMaximumRenderQuality(bool inOn) { mUseMaximumRenderQuality = inOn; }
    bool GetUseMaximumRenderQuality() const { return mUseMaximumRenderQuality; }
    void SetIncludeSourceXMP(bool inOn) { mIncludeSourceXMP = inOn; }
    bool GetIncludeSourceXMP() const { return mIncludeSourceXMP; }

    // The window's make-up

    void SetDialogElementsVisible(DialogElementsFlags inMask, bool inVisible);
    DialogElementsFlags GetDialogElementsFlags() const { return mDialogElements; }

    /// Whether all bits of the mask are set.
    bool HasDialogElements(DialogElementsFlags inMask) const { return (mDialogElements & inMask) == inMask; }

    void SetDialogOption(DialogOptionFlags inMask, bool inOn);
    DialogOptionFlags GetDialogOptionFlags() const { return mDialogOptions; }
    void SetDialogMode(DialogMode inMode) { mDialogMode = inMode; }
    DialogMode GetDialogMode() const { return mDialogMode; }
    void SetDialogTitle(zkocore::UTF16String inTitle) { mDialogTitle = std::move(inTitle); }
    zkocore::UTF16String GetDialogTitle() const { return mDialogTitle; }

    // Parameter groups. The root list holds one group for each target, and the panes show the current one.

    STQ::ParamListRef GetParamRoot() const { return mEncoder->GetParamRoot(); }
    std::int32_t GetParamGroupCount() const { return GetParamRoot()->GetCount(); }

    /// The index never lies outside the groups.
    void SelectParamGroup(std::int32_t inIndex);
    std::int32_t GetParamGroupIndex() const { return mGroupIndex; }
    STQ::ParamRef GetCurrentParamGroup() const;

    /// The tab group at that index of the current group, or the top group of the filters or the post-encode tasks.
    /// Empty when there is none, here and below.
    STQ::ParamRef GetParamGroup(std::int32_t inCode) const;
    STQ::ParamRef FindParamGroup(zkocore::UTF16View inIdentifier) const;

    bool IsFilterGroup(zkocore::UTF16View inIdentifier) const;
    bool IsPostEncodeGroup(zkocore::UTF16View inIdentifier) const;
    bool IsParamGroupEnabled(zkocore::UTF16View inIdentifier) const;

    // Presets. A host preset that was handed out or listed is never changed: an edit makes a new one.

    Preset GetCurrentPreset() const { return mCurrentPreset; }

    /// The settings last edited by hand; without a host preset when the format has none.
    Preset GetCustomPreset() const { return mCustomPreset; }

    const std::vector<Preset>& GetSystemPresets() const { return mSystemPresets; }
    const std::vector<Preset>& GetUserPresets() const { return mUserPresets; }

    /// Of the preset that the custom settings started from.
    zkocore::UTF16String GetBasePresetName() const { return mBasePreset.GetName(); }

    /// Preset::None() when there is no such preset.
    Preset FindPreset(PresetType inType, zkocore::UTF16View inName) const;
    bool PresetNameExists(const zkocore::UTF16Char* inName, bool inSystem) const;

    /// The host's choice. 0, or the failure with which the exporter rejected the preset.
    Result SelectPreset(PresetType inType, const Kilnhouse::PresetRef& inHostPreset);

    /// Gives the exporter's answer; a failure changes nothing. Any custom preset stands for the model's own.
    /// Only with inSelectGroup are the panes told to refresh.
    Result ApplyPreset(const Preset& inPreset, bool inSelectGroup, bool inForce);

    /// Copies the exporter's settings into the custom preset, and makes that the current one.
    void SwitchToCustomPreset();
    void SetCurrentPresetComments(zkocore::UTF16View inText);

    /// For settings that follow from the preset itself: copies the exporter's settings into the current preset, which
    /// keeps its name and type. Its list entry and its file stay as they are.
    void UpdateCurrentPreset();

    Result RefreshPresetLists(bool inBroadcast);
    void RefreshCustomPreset();

    /// Whether OK may close the window: 0, kErrCustomPresetUnsaved or kErrPresetsNotSupported.
    Result CommitCustomPreset();

    // Saving and deleting presets

    void SetSavePresetOptions(bool inSaveFilters, bool inSaveOthers);

    /// Tells a failure of the next three from a name dialog that the user cancelled, which answers 0 or, after a
    /// refused overwrite, Kilnhouse::kErrPresetExists. Neither a failure nor cancelling changes the settings.
    static bool IsSaveFailure(Result inResult);

    /// Saves a copy of the exporter's settings in inHostPreset, which becomes current and equals its list entry.
    /// Settings that the exporter finds invalid are not saved; it says why itself, and the answer is 0.
    Result SavePreset(const Kilnhouse::PresetRef& inHostPreset, std::unique_ptr<SavePresetCallbacks> inSaveCallbacks,
                      zkocore::UTF16String inProposedName);
    Result SaveCurrentPresetAs(std::unique_ptr<SavePresetCallbacks> inSaveCallbacks);

    /// Saves the file as a user preset and applies it. Kilnhouse::kErrPresetImportFailed for an unreadable file,
    /// kErrImportRefused when the host says no; raises InvalidPresetFile for one of another format. outSaved, which
    /// may be null, tells a preset that the exporter rejected from one that could not be saved.
    Result ImportPresetFile(zkocore::UTF16View inPath, std::unique_ptr<SavePresetCallbacks> inSaveCallbacks,
                            bool* outSaved = nullptr);

    Result WriteCurrentPresetToFile(zkocore::UTF16View inPath, zkocore::UTF16View inComments);

    /// Preset::None() deletes all user presets, or none of them. Raises CantDeleteSystemPreset, or PresetDeleteError
    /// for a preset that is not listed or cannot go, which then changes nothing. A deleted preset never stays current:
    /// with no other to move to, the current settings become the custom preset.
    Result DeletePreset(const Preset& inPreset);

    /// By position in GetUserPresets. Raises PresetDeleteError, with the system's reason, when the preset manager
    /// fails.
    void RemoveUserPreset(std::size_t inPosition);

private:
    /// How asking for a name and saving ended.
    struct SaveOutcome {
        Result result = kSuccess;
        Kilnhouse::PresetRef saved; ///< Empty when nothing was saved.
    };

    static constexpr std::int32_t kNoSource = -1;
    static constexpr std::int32_t kStreamCount = 1;
    static constexpr std::int32_t kDefaultConstrainedWidth = 720;
    static constexpr std::int32_t kDefaultConstrainedHeight = 480;

    Transcoder(DialogMode inMode, std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider, KXR::ModuleRef inModule,
               std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks);

    // Transcoder.cpp
    void RememberFormatAndPreset();
    void OnTargetSettingsChanged();
    static void DrainEventBuffer();
    void AnnounceEvent(const KXR::SDKErrors::Event& inEvent);

    // TranscoderFormats.cpp
    void ListFormats();
    KXR::ModuleRef FindListedModule(std::uint32_t inClassCode, std::uint32_t inFileType) const;
    KXR::ModuleRef ChooseFirstModule() const;
    Kilnhouse::PresetManagerRef CreatePresetManager(const KXR::ModuleRef& inModule) const;
    Result ReplaceExporter(const KXR::ModuleRef& inModule, std::int32_t inSourceIndex, bool inKeepPresets);
    void AttachExporter(const Kilnhouse::ExporterRef& inExporter);
    void ReadExporterState();
    void RefreshSwitches();
    Result SetExportMedium(MediaType inMedium, bool inOn);

    // TranscoderSources.cpp
    bool IsSourceIndex(std::int32_t inIndex) const;
    bool ExportsSingleStill() const;
    ZUP::FrameRate GetCurrentSourceRate() const;
    void RefreshOutputExtension();

    // TranscoderParamGroups.cpp
    void RequireEncoder() const;
    void SetGroupIndex(std::int32_t inIndex);

    // TranscoderPresets.cpp
    void RebuildPresetLists();
    std::vector<Preset> ListAllowedPresets(PresetType inType,
                                           const std::vector<Kilnhouse::PresetRef>& inHostPresets) const;
    Preset WithListIndex(const Preset& inPreset) const;
    void ResetPresets(Kilnhouse::PresetManagerRef inManager);
    void RestoreLastPreset();
    Result ApplyToExporter(Preset inPreset, bool inSelectGroup);
    void ApplyOrKeepAsCustom(const Preset& inPreset, bool inSelectGroup);
    Kilnhouse::PresetRef CaptureSettings(zkocore::UTF16View inName, zkocore::UTF16View inDescription) const;
    void CaptureCustomPreset();
    void StoreCustomPreset();

    // TranscoderPresetFiles.cpp
    bool IsFirstPostEncodeTaskOn() const;
    SaveOutcome AskNameAndSave(const Kilnhouse::PresetRef& inHostPreset, SavePresetCallbacks& ioCallbacks,
                               zkocore::UTF16String inName);
    Kilnhouse::PresetRef ReadPresetFile(zkocore::UTF16View inPath) const;
    Kilnhouse::PresetRef ReadLegacyPresetFile(zkocore::UTF16View inPath) const;
    void RemoveUserPresets(std::size_t inFirst, std::size_t inEnd);
    void DeleteUserPreset(Preset inPreset);
    void DeleteAllUserPresets();
    Preset GetPresetAfterDeletion() const;
    Preset TakeSettingsAsCustom();
    void MoveOnAfterDeletion(const Preset& inNext);

    std::unique_ptr<Kilnhouse::PresetFolderProvider> mFolderProvider;
    boost::shared_ptr<AbstractOptiboardCallbacks> mCallbacks;
    ZUP::InterfaceRef<Kilnhouse::ExporterHost> mExporterHost;
    ZUP::InterfaceRef<Kilnhouse::IPresetManagerFactory> mPresetManagerFactory;
    const ZUP::StationID mStation;
    boost::shared_ptr<Targets> mTargets;
    boost::intrusive_ptr<yrn::undo::MultiUndoer> mUndoer;
    UIPreferences mUIPreferences;

    std::vector<KXR::ModuleRef> mModules;
    KXR::ModuleRef mModule;
    KXR::ModuleRef mHostsChoice;
    Kilnhouse::ExporterRef mEncoder;
    STQ::ParamListRef mFilterGroup;
    STQ::ParamListRef mPostEncodeGroup;
    std::int32_t mGroupIndex = 0;
    std::set<std::int32_t> mParamsFixedByCrop;

    Kilnhouse::PresetManagerRef mPresetManager;
    std::vector<Preset> mSystemPresets;
    std::vector<Preset> mUserPresets;
    Preset mCurrentPreset;
    Preset mCustomPreset = Preset::Custom();
    Preset mBasePreset;
    bool mSaveFilters = true;
    bool mSaveOthers = true;
    bool mRestoreLastPreset = true;

    std::vector<SourceEntry> mSources;
    std::int32_t mCurrentSource = kNoSource;
    std::int32_t mStillSource = 0;
    std::int64_t mStillFrame = 0;
    zkocore::UTF16String mOutputPath;
    std::pair<std::int32_t, std::int32_t> mDiskSpaceValues;
    std::vector<std::uint8_t> mMetadataPacket;

    bool mExportAudio = false;
    bool mExportVideo = false;
    bool mOpenInHandsetry = false;
    bool mAdvancedMode = false;
    bool mWidthHeightConstrained = true;
    std::int32_t mConstrainedWidth = kDefaultConstrainedWidth;
    std::int32_t mConstrainedHeight = kDefaultConstrainedHeight;
    bool mUsePreviewFiles = false;
    bool mUseMaximumRenderQuality = false;
    bool mIncludeSourceXMP = false;

    DialogMode mDialogMode;
    DialogElementsFlags mDialogElements = kAllElements;
    DialogOptionFlags mDialogOptions = kAllOptions;
    zkocore::UTF16String mDialogTitle;

    mutable ZUP::CriticalSection mEventLock;
    KXR::SDKErrors::Event mLatestEvent;

    ZUP::Subscription mOwnMessages;
    ZUP::Subscription mExporterEvents;
    ZUP::Subscription mPostEncodeEvents;
    ZUP::Subscription mDrainedEvents;
};

} // namespace VNT
