/*
 * Declares the dialog object that a host works with, whose state sits in an implementation object
 * behind a pointer. The host calls Initialize first, then configures the dialog, shows it with
 * ShowDialog and reads back the preset, cue points and metadata. GetModel gives direct access to
 * the model for the calls that need nothing else from the implementation.
 */
#pragma once

#include <VNT/IVNTSettingsDlg.h>

namespace VNT {

class Transcoder;
// A declaration is enough for the unique_ptr member as long as the constructor and destructor are
// defined where the type is complete.
class VNTSettingsDlgImp;

/// The object that the host holds. It passes each operation on to its implementation, or straight to the model.
class VNTSettingsDlg : public ZUP::Implements<IVNTSettingsDlg> {
public:
    VNTSettingsDlg();
    ~VNTSettingsDlg() override;

    // Can be called again: that replaces the implementation, and with it the model, the last
    // result and the dialog kept from an earlier run. The provider and the callbacks are handed
    // over with the call, so the caller does not get them back when it fails.
    Result Initialize(zkoui::ui::UI_Node* inParent, std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider,
                      KXR::ModuleRef inModule, std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks) override;
    // Fills the outputs only when it returns kSuccess.
    Result GetCurrentPreset(std::int32_t& outIndex, PresetType& outType, Kilnhouse::PresetRef& outPreset) override;
    Result SelectPreset(PresetType inType, Kilnhouse::PresetRef inPreset) override;
    void SetDialogElementsVisible(DialogElementsFlags inMask, bool inVisible) override;
    void SetUsePreviewFiles(bool inOn) override;
    bool GetUsePreviewFiles() override;
    void SetUseMaximumRenderQuality(bool inOn) override;
    bool GetUseMaximumRenderQuality() override;
    void SetIncludeSourceXMP(bool inOn) override;
    bool GetIncludeSourceXMP() override;
    void SetDialogOption(DialogOptionFlags inMask, bool inOn) override;
    void GetDialogMode(DialogMode& outMode) override;
    void SetDialogMode(DialogMode inMode) override;
    void SetOutputFileName(zkocore::UTF16String inPath) override;
    zkocore::UTF16String GetOutputFileName() override;
    // The outcome is kDialogConfirmed, kDialogCancelled or kDialogFailed.
    std::int32_t ShowDialog(Word, const zkocore::UTF16Char* inTitle, DialogMode inMode) override;
    Result ReservedA(Word) override;
    Result ReservedB() override;
    Result ReservedC() override;
    Result ReservedD() override;
    // Passing kSuccess asks about the last result instead of a given code.
    Result GetErrorMessage(Result inCode, zkocore::UTF16Char*, std::uint32_t& outLength) override;
    Result ReservedE(Word, Word, Word, Word, Word) override;
    Result ReservedF(Word, Word, Word, Word, Word) override;
    bool PresetNameExists(const zkocore::UTF16Char* inName, bool inSystem) override;
    Result ReservedG(Word, Word) override;
    Result ShowMessage(const zkocore::UTF16Char* inCaption, const zkocore::UTF16Char* inMessage, Word) override;
    Result ReservedH(Word, Word) override;
    Result ReservedI(ZUP::Timecode, ZUP::Timecode, float, std::int32_t) override;
    // The dialog of the latest run, whether open or closed; its IsOpen tells which.
    VNTDialog* GetDialog() override;
    Result AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip,
                     ZUP::TimeDisplayCode inTimeDisplay) override;
    Result SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame) override;
    Result ReservedJ(std::int32_t inA, double inB) override;
    Result SetDiskSpaceValues(std::int32_t inFirst, std::int32_t inSecond) override;
    Result GetDiskSpaceValue(std::int32_t& outFirst, std::int32_t& outSecond) override;
    // Returns its code without recording it, so a later GetErrorMessage with kSuccess does not
    // report on it.
    Result SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut) override;
    Result GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut) override;
    Result ReservedK(std::int32_t inIndex, ZUP::Time inFirst, ZUP::Time inSecond) override;
    Result ReservedL(std::int32_t inA, std::int32_t inB, std::int32_t inC) override;
    Result ReservedM(std::int32_t inA, std::int32_t inB, std::int32_t inC, std::int32_t inD, std::int32_t inE) override;
    Result ReservedN(Word, Word, Word, Word, Word, Word) override;
    // Empty unless a dialog has been shown and had a cue-point editor.
    std::vector<Kilnhouse::CuePoint> GetCuePoints() override;
    std::uint32_t GetMetadataPacketSize() override;
    const std::uint8_t* GetMetadataPacket() override;
    Result SetMetadataPacket(const std::uint8_t* inBytes, std::uint32_t inLength) override;
    Result ReservedO(Word inWord) override;

    virtual void GetInterfaceRef(ZUP::InterfaceRef<VNTSettingsDlg>& outDialog);
    virtual Result ReservedP(Word);
    virtual Result ReservedQ();
    virtual Result ReservedR();
    virtual Result ReservedS(Word, Word);

    /// Null before Initialize.
    Transcoder* GetModel() const;

private:
    /// Never null: until Initialize it is one without a model.
    std::unique_ptr<VNTSettingsDlgImp> mImp;
};

} // namespace VNT
