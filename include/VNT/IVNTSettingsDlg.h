#pragma once

#include <Kilnhouse/CuePointStore.h>
#include <Kilnhouse/PresetFolderProvider.h>
#include <VNT/OptiboardCallbacks.h>
#include <VNT/ResultCodes.h>
#include <ZUP/Timecode.h>

#include <memory>
#include <vector>

namespace zkoui::ui {
class UI_Node;
}

namespace VNT {

class VNTDialog;

/// The answers of ShowDialog.
inline constexpr std::int32_t kDialogConfirmed = 0;
inline constexpr std::int32_t kDialogCancelled = 1;
inline constexpr std::int32_t kDialogFailed = 2;

/// The Export Settings dialog; <VNT/Optiboard.h> shows how to create and run one. Use it on the UI thread; only
/// AddRef and Release may come from any thread.
///
/// Call Initialize first, then AddSource: the first source selects the format and its presets. Before Initialize,
/// setters do nothing, getters give a neutral value and result codes are kErrNoTranscoder; SelectPreset, AddSource
/// and SetStillSequenceStart raise the input-contract error. What needs a format raises
/// ZUP::NullInterfaceException before the first source.
///
/// The format and the preset are remembered in the preferences when the object is released.
class IVNTSettingsDlg : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"4F9CB3F7-C5DF-4F33-B5A5-784CDF9C3FB9"};

    /// An argument that has no meaning yet.
    using Word = std::intptr_t;

    /// The parent is not owned and must outlive the object. Without a module, the dialog starts with the format
    /// that the callbacks select, else with the one last used. The provider and the callbacks are required.
    virtual Result Initialize(zkoui::ui::UI_Node* inParent, std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider,
                              KXR::ModuleRef inModule, std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks) = 0;

    /// The settings to export with; the preset also names its format. The index is the position among the presets
    /// of that type, or -1. Without a preset: kErrNoPresetSelected, and the outputs stay untouched.
    virtual Result GetCurrentPreset(std::int32_t& outIndex, PresetType& outType, Kilnhouse::PresetRef& outPreset) = 0;

    /// A system or user preset is looked up by inPreset's name; an unknown name changes nothing. The other two
    /// types apply inPreset itself. A preset that the exporter rejects gives the exporter's code.
    virtual Result SelectPreset(PresetType inType, Kilnhouse::PresetRef inPreset) = 0;

    /// Takes effect at the next ShowDialog.
    virtual void SetDialogElementsVisible(DialogElementsFlags inMask, bool inVisible) = 0;

    /// The three switches of the panel menu. The library only keeps them for the host.
    virtual void SetUsePreviewFiles(bool inOn) = 0;
    virtual bool GetUsePreviewFiles() = 0;
    virtual void SetUseMaximumRenderQuality(bool inOn) = 0;
    virtual bool GetUseMaximumRenderQuality() = 0;
    virtual void SetIncludeSourceXMP(bool inOn) = 0;
    virtual bool GetIncludeSourceXMP() = 0;

    virtual void SetDialogOption(DialogOptionFlags inMask, bool inOn) = 0;
    virtual void GetDialogMode(DialogMode& outMode) = 0;
    virtual void SetDialogMode(DialogMode inMode) = 0;

    /// The extension is replaced by the format's, now and whenever that changes. Needs a source.
    virtual void SetOutputFileName(zkocore::UTF16String inPath) = 0;
    virtual zkocore::UTF16String GetOutputFileName() = 0;

    /// Runs the window modally and answers kDialogConfirmed, kDialogCancelled or kDialogFailed. A null title keeps
    /// the last one. Cancel takes back cue-point edits only: other settings stay as the user left them.
    virtual std::int32_t ShowDialog(Word, const zkocore::UTF16Char* inTitle, DialogMode inMode) = 0;

    /// The reserved operations have no effect, and answer 0 unless noted.
    virtual Result ReservedA(Word) = 0;
    virtual Result ReservedB() = 0;
    virtual Result ReservedC() = 0;
    virtual Result ReservedD() = 0;

    /// Answers the code, which for 0 is the last result recorded: ask after kDialogFailed to learn why. outLength
    /// receives the length of the code's text, terminator included. The buffer is not written.
    virtual Result GetErrorMessage(Result inCode, zkocore::UTF16Char* inBuffer, std::uint32_t& outLength) = 0;

    virtual Result ReservedE(Word, Word, Word, Word, Word) = 0;
    virtual Result ReservedF(Word, Word, Word, Word, Word) = 0;

    /// Among the system or the user presets of the current format.
    virtual bool PresetNameExists(const zkocore::UTF16Char* inName, bool inSystem) = 0;

    virtual Result ReservedG(Word, Word) = 0;

    /// Shows a message box with an OK button.
    virtual Result ShowMessage(const zkocore::UTF16Char* inCaption, const zkocore::UTF16Char* inMessage, Word) = 0;

    virtual Result ReservedH(Word, Word) = 0;
    virtual Result ReservedI(ZUP::Timecode, ZUP::Timecode, float, std::int32_t) = 0;

    /// The window of the latest ShowDialog, without a reference added; null before the first.
    virtual VNTDialog* GetDialog() = 0;

    /// Appends a source whose work area is the whole clip. Without a media object it has no preview. Answers 0 even
    /// when no exporter could be made for it; ShowDialog then fails.
    virtual Result AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip,
                             ZUP::TimeDisplayCode inTimeDisplay) = 0;

    /// The source and frame that the preview opens on, and that a still format exports.
    virtual Result SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame) = 0;

    virtual Result ReservedJ(std::int32_t, double) = 0;

    virtual Result SetDiskSpaceValues(std::int32_t inFirst, std::int32_t inSecond) = 0;

    /// The first value that was set; the second is always 1.
    virtual Result GetDiskSpaceValue(std::int32_t& outFirst, std::int32_t& outSecond) = 0;

    /// kErrBadIndex for an unknown source. An area that is empty or leaves the clip changes nothing, not even
    /// the still frame, and answers 0.
    virtual Result SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut) = 0;

    /// For a format that exports one still image, the area starts at that image.
    virtual Result GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut) = 0;

    virtual Result ReservedK(std::int32_t, ZUP::Time, ZUP::Time) = 0;
    virtual Result ReservedL(std::int32_t, std::int32_t, std::int32_t) = 0;
    virtual Result ReservedM(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) = 0;

    /// Answers kErrNotImplemented.
    virtual Result ReservedN(Word, Word, Word, Word, Word, Word) = 0;

    /// In time order. Empty before the first ShowDialog, and when the window has no cue-point editor.
    virtual std::vector<Kilnhouse::CuePoint> GetCuePoints() = 0;

    /// The output's XMP packet, in UTF-8. The bytes are null without one, and valid until the packet is next set,
    /// which the user may do during ShowDialog.
    virtual std::uint32_t GetMetadataPacketSize() = 0;
    virtual const std::uint8_t* GetMetadataPacket() = 0;

    /// Copies the bytes. Null or a length of 0 removes the packet.
    virtual Result SetMetadataPacket(const std::uint8_t* inBytes, std::uint32_t inLength) = 0;

    virtual Result ReservedO(Word) = 0;
};

} // namespace VNT
