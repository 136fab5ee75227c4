/*
 * Carries out the host's calls by handing them to the implementation object or to the model it
 * holds. The host calls Initialize first; until then GetModel returns null, and the calls that go
 * straight to the model do nothing, return a neutral value or report kErrNoTranscoder. Operations
 * that need the window, the recorded result or exception handling go through mImp. Several
 * reserved operations do no work and just answer with a fixed code.
 */
#include "VNTSettingsDlg.h"

#include "VNTSettingsDlgImp.h"

namespace VNT {

// The first implementation object has no parent and no model. It keeps mImp from being null, so
// the methods here can use mImp without a test.
VNTSettingsDlg::VNTSettingsDlg() : mImp(std::make_unique<VNTSettingsDlgImp>(nullptr, this)) {}

// Defined here because destroying the unique_ptr needs the complete VNTSettingsDlgImp, which the
// header only declares.
VNTSettingsDlg::~VNTSettingsDlg() = default;

Transcoder* VNTSettingsDlg::GetModel() const
{
    return mImp->GetTranscoder();
}

Result VNTSettingsDlg::Initialize(zkoui::ui::UI_Node* inParent,
                                  std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider, KXR::ModuleRef inModule,
                                  std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks)
{
    // The assignment destroys the previous implementation before the new one is initialized. If
    // the old one has a supplier, its destructor clears the static text font, so the reverse order
    // would wipe out the font that Initialize has just set.
    mImp = std::make_unique<VNTSettingsDlgImp>(inParent, this);
    return mImp->Initialize(std::move(inProvider), std::move(inModule), std::move(inCallbacks));
}

// The outputs are written only on kSuccess. Having no model and having no selected preset are told
// apart by their codes, and neither goes through Record.
Result VNTSettingsDlg::GetCurrentPreset(std::int32_t& outIndex, PresetType& outType, Kilnhouse::PresetRef& outPreset)
{
    if (GetModel() == nullptr)
        return kErrNoTranscoder;
    const Preset current = GetModel()->GetCurrentPreset();
    if (current.IsNone())
        return kErrNoPresetSelected;
    outIndex = current.GetIndex();
    outType = current.GetType();
    outPreset = current.GetPresetRef();
    return kSuccess;
}

// Unlike the setters below, this requires a model: the implementation checks for one before it
// selects.
Result VNTSettingsDlg::SelectPreset(PresetType inType, Kilnhouse::PresetRef inPreset)
{
    return mImp->SelectPreset(inType, inPreset);
}

void VNTSettingsDlg::SetDialogElementsVisible(DialogElementsFlags inMask, bool inVisible)
{
    if (Transcoder* model = GetModel())
        model->SetDialogElementsVisible(inMask, inVisible);
}

void VNTSettingsDlg::SetUsePreviewFiles(bool inOn)
{
    if (Transcoder* model = GetModel())
        model->SetUsePreviewFiles(inOn);
}

bool VNTSettingsDlg::GetUsePreviewFiles()
{
    return GetModel() != nullptr && GetModel()->GetUsePreviewFiles();
}

void VNTSettingsDlg::SetUseMaximumRenderQuality(bool inOn)
{
    if (Transcoder* model = GetModel())
        model->SetUseMaximumRenderQuality(inOn);
}

bool VNTSettingsDlg::GetUseMaximumRenderQuality()
{
    return GetModel() != nullptr && GetModel()->GetUseMaximumRenderQuality();
}

void VNTSettingsDlg::SetIncludeSourceXMP(bool inOn)
{
    if (Transcoder* model = GetModel())
        model->SetIncludeSourceXMP(inOn);
}

bool VNTSettingsDlg::GetIncludeSourceXMP()
{
    return GetModel() != nullptr && GetModel()->GetIncludeSourceXMP();
}

void VNTSettingsDlg::SetDialogOption(DialogOptionFlags inMask, bool inOn)
{
    if (Transcoder* model = GetModel())
        model->SetDialogOption(inMask, inOn);
}

// Without a model the answer is kModeDefault, the same mode that Initialize creates the model
// with.
void VNTSettingsDlg::GetDialogMode(DialogMode& outMode)
{
    outMode = GetModel() != nullptr ? GetModel()->GetDialogMode() : kModeDefault;
}

void VNTSettingsDlg::SetDialogMode(DialogMode inMode)
{
    if (Transcoder* model = GetModel())
        model->SetDialogMode(inMode);
}

void VNTSettingsDlg::SetOutputFileName(zkocore::UTF16String inPath)
{
    if (Transcoder* model = GetModel())
        model->SetOutputFileName(std::move(inPath));
}

zkocore::UTF16String VNTSettingsDlg::GetOutputFileName()
{
    return GetModel() != nullptr ? GetModel()->GetOutputFileName() : zkocore::UTF16String();
}

// The return value is a dialog outcome, not a Result. On kDialogFailed the cause has been passed
// to Record.
std::int32_t VNTSettingsDlg::ShowDialog(Word, const zkocore::UTF16Char* inTitle, DialogMode inMode)
{
    return mImp->ShowDialog(inTitle, inMode);
}

Result VNTSettingsDlg::ReservedA(Word)
{
    return mImp->Record(kSuccess);
}

Result VNTSettingsDlg::ReservedB()
{
    return mImp->Record(kSuccess);
}

// Answers without going through Record, unlike ReservedA and ReservedB.
Result VNTSettingsDlg::ReservedC()
{
    return kSuccess;
}

Result VNTSettingsDlg::ReservedD()
{
    return kSuccess;
}

Result VNTSettingsDlg::GetErrorMessage(Result inCode, zkocore::UTF16Char*, std::uint32_t& outLength)
{
    return mImp->GetErrorMessage(inCode, outLength);
}

Result VNTSettingsDlg::ReservedE(Word, Word, Word, Word, Word)
{
    return mImp->Record(kSuccess);
}

Result VNTSettingsDlg::ReservedF(Word, Word, Word, Word, Word)
{
    return mImp->Record(kSuccess);
}

bool VNTSettingsDlg::PresetNameExists(const zkocore::UTF16Char* inName, bool inSystem)
{
    return GetModel() != nullptr && GetModel()->PresetNameExists(inName, inSystem);
}

Result VNTSettingsDlg::ReservedG(Word, Word)
{
    return mImp->Record(kSuccess);
}

Result VNTSettingsDlg::ShowMessage(const zkocore::UTF16Char* inCaption, const zkocore::UTF16Char* inMessage, Word)
{
    return mImp->ShowMessage(inCaption, inMessage);
}

Result VNTSettingsDlg::ReservedH(Word, Word)
{
    return mImp->Record(kSuccess);
}

Result VNTSettingsDlg::ReservedI(ZUP::Timecode, ZUP::Timecode, float, std::int32_t)
{
    return mImp->Record(kSuccess);
}

// Null until the first ShowDialog gets as far as creating a window, and still set after that
// window has closed.
VNTDialog* VNTSettingsDlg::GetDialog()
{
    return mImp->GetDialog();
}

Result VNTSettingsDlg::AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip,
                                 ZUP::TimeDisplayCode inTimeDisplay)
{
    return mImp->AddSource(std::move(inMedia), std::move(inClip), inTimeDisplay);
}

Result VNTSettingsDlg::SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame)
{
    return mImp->SetStillSequenceStart(inSourceIndex, inFrame);
}

Result VNTSettingsDlg::ReservedJ(std::int32_t inA, double inB)
{
    return mImp->ReservedJ(inA, inB);
}

// A missing model goes through Record as an error here, whereas SetWorkArea returns the same code
// without recording it.
Result VNTSettingsDlg::SetDiskSpaceValues(std::int32_t inFirst, std::int32_t inSecond)
{
    return mImp->Record(GetModel() != nullptr ? GetModel()->SetDiskSpaceValues(inFirst, inSecond) : kErrNoTranscoder);
}

// Without a model both outputs are left as they were.
Result VNTSettingsDlg::GetDiskSpaceValue(std::int32_t& outFirst, std::int32_t& outSecond)
{
    return mImp->Record(GetModel() != nullptr ? GetModel()->GetDiskSpaceValue(outFirst, outSecond) : kErrNoTranscoder);
}

Result VNTSettingsDlg::SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut)
{
    return mImp->SetWorkArea(inSourceIndex, inIn, inOut);
}

Result VNTSettingsDlg::GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut)
{
    return mImp->GetWorkArea(inSourceIndex, outIn, outOut);
}

Result VNTSettingsDlg::ReservedK(std::int32_t inIndex, ZUP::Time inFirst, ZUP::Time inSecond)
{
    return mImp->ReservedK(inIndex, inFirst, inSecond);
}

Result VNTSettingsDlg::ReservedL(std::int32_t inA, std::int32_t inB, std::int32_t inC)
{
    return mImp->ReservedL(inA, inB, inC);
}

Result VNTSettingsDlg::ReservedM(std::int32_t inA, std::int32_t inB, std::int32_t inC, std::int32_t inD,
                                 std::int32_t inE)
{
    return mImp->ReservedM(inA, inB, inC, inD, inE);
}

// Does no work, but unlike most of the reserved calls it answers with an error instead of
// kSuccess, as ReservedR does.
Result VNTSettingsDlg::ReservedN(Word, Word, Word, Word, Word, Word)
{
    return mImp->Record(kErrNotImplemented);
}

// The list comes from the store of the latest dialog's cue-point editor, so it can be read after
// the window has closed. It is empty if there was no dialog or no editor.
std::vector<Kilnhouse::CuePoint> VNTSettingsDlg::GetCuePoints()
{
    return mImp->GetCuePoints();
}

// Zero without a model, to go with the null pointer that GetMetadataPacket returns then.
std::uint32_t VNTSettingsDlg::GetMetadataPacketSize()
{
    return GetModel() != nullptr ? GetModel()->GetMetadataPacketSize() : 0;
}

const std::uint8_t* VNTSettingsDlg::GetMetadataPacket()
{
    return GetModel() != nullptr ? GetModel()->GetMetadataPacket() : nullptr;
}

Result VNTSettingsDlg::SetMetadataPacket(const std::uint8_t* inBytes, std::uint32_t inLength)
{
    return mImp->Record(GetModel() != nullptr ? GetModel()->SetMetadataPacket(inBytes, inLength) : kErrNoTranscoder);
}

Result VNTSettingsDlg::ReservedO(Word inWord)
{
    return mImp->ReservedO(inWord);
}

// Hands out a reference to this outer object, not to mImp, so it is not tied to an implementation
// that Initialize may replace.
void VNTSettingsDlg::GetInterfaceRef(ZUP::InterfaceRef<VNTSettingsDlg>& outDialog)
{
    outDialog = ZUP::InterfaceRef<VNTSettingsDlg>(this);
}

Result VNTSettingsDlg::ReservedP(Word)
{
    return mImp->Record(kSuccess);
}

Result VNTSettingsDlg::ReservedQ()
{
    return mImp->Record(kSuccess);
}

Result VNTSettingsDlg::ReservedR()
{
    return mImp->Record(kErrNotSupported);
}

Result VNTSettingsDlg::ReservedS(Word, Word)
{
    return mImp->Record(kSuccess);
}

} // namespace VNT
