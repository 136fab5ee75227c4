/*
 * Creates the model, runs the export window on it and turns failures into result codes. Initialize
 * sets up the toolkit, the model, the resources and the font, then tells the host's callbacks.
 * ShowDialog checks that a window can open, then creates the dialog, keeps it and runs it; the
 * kept dialog goes on serving GetDialog and GetCuePoints after it has closed. GetErrorMessage
 * falls back on one last result when it is given no error of its own.
 */
#include "VNTSettingsDlgImp.h"

#include "CuePointsView.h"
#include "Exceptions.h"
#include "ScopedCursor.h"
#include "StaticTextFont.h"
#include "VNTDialog.h"
#include "VNTSettingsDlg.h"

#include <VNT/VNTMessageBox.h>
#include <zkocore/Error.h>
#include <zkocore/Localizer.h>

namespace VNT {

VNTSettingsDlgImp::VNTSettingsDlgImp(zkoui::ui::UI_Node* inParent, VNTSettingsDlg* inSettingsDlg)
    : mParent(inParent), mSettingsDlg(inSettingsDlg)
{
    ZKO_REQUIRE(mSettingsDlg != nullptr, "mSettingsDlg!=NULL");
}

// The supplier is the first thing Initialize makes, so without one this object has set no font. An
// implementation that was never initialized must not clear a font that another has set.
VNTSettingsDlgImp::~VNTSettingsDlgImp()
{
    if (mSupplier)
        ClearStaticTextFont();
}

// Only a VNTException is turned into a code; other exceptions pass on to the caller.
template <class Operation>
Result VNTSettingsDlgImp::RecordOutcome(Operation inOperation)
{
    try {
        return Record(inOperation());
    } catch (const VNTException& exception) {
        return Record(ResultFromException(exception));
    }
}

Transcoder& VNTSettingsDlgImp::RequireTranscoder() const
{
    ZKO_REQUIRE(mTranscoder, "mTranscoder!=NULL");
    return *mTranscoder;
}

// If creating the model fails with a VNTException, OnInit is not called. If a later step fails
// that way, the model stays and OnInit is called all the same, while the error code is returned.
Result VNTSettingsDlgImp::Initialize(std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider,
                                     KXR::ModuleRef inModule, std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks)
{
    const Result result = RecordOutcome([&] {
        // The supplier starts the toolkit, which the cursor needs.
        mSupplier = zkoui::drawing::NewOSSupplier();
        const ScopedCursor busy;
        mTranscoder =
            Transcoder::Create(kModeDefault, std::move(inProvider), std::move(inModule), std::move(inCallbacks));
        mTranscoder->SetDialogTitle(zkocore::Localize("$$$/VNTOptiboard/DialogTitle=Export Settings"));
        mResources.emplace();
        SetStaticTextFont(zkoui::ui::MakeUIFont(mSupplier.get()));
        return kSuccess;
    });

    // Without a model the callbacks are gone already.
    if (mTranscoder)
        mTranscoder->GetCallbacks()->OnInit(ZUP::InterfaceRef<IVNTSettingsDlg>(mSettingsDlg));
    return result;
}

Result VNTSettingsDlgImp::SelectPreset(PresetType inType, const Kilnhouse::PresetRef& inPreset)
{
    Transcoder& transcoder = RequireTranscoder();
    const ScopedCursor busy;
    return RecordOutcome([&] { return transcoder.SelectPreset(inType, inPreset); });
}

Result VNTSettingsDlgImp::AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip,
                                    ZUP::TimeDisplayCode inTimeDisplay)
{
    return Record(RequireTranscoder().AddSource(std::move(inMedia), std::move(inClip), inTimeDisplay));
}

// The dialog object is kept after its run, so a non-null mDialog alone does not mean an open
// window.
bool VNTSettingsDlgImp::IsWindowOpen() const
{
    return mDialog && mDialog->IsOpen();
}

// The order matters: the exporter can be asked for only once a model is known to exist. Passing
// these checks also meets VNTDialog's need for a model with an exporter.
Result VNTSettingsDlgImp::CheckReadyToShow() const
{
    if (!mTranscoder)
        return kErrNoTranscoder;
    if (!mTranscoder->GetEncoder())
        return kErrExporterCreateFailed;
    // Asked from a callback of the running window: a second one would act on the same model.
    return IsWindowOpen() ? kErrException : kSuccess;
}

std::int32_t VNTSettingsDlgImp::ShowDialog(const zkocore::UTF16Char* inTitle, DialogMode inMode)
{
    // With a window already open, mode and title are left alone, so that a call about to be
    // refused does not change the model that the window is using.
    if (mTranscoder && !IsWindowOpen()) {
        mTranscoder->SetDialogMode(inMode);
        if (inTitle != nullptr)
            mTranscoder->SetDialogTitle(inTitle);
    }

    try {
        // Thrown so that a refusal takes the same way out as a failure during the run: through
        // Record, then kDialogFailed.
        if (const Result obstacle = CheckReadyToShow(); obstacle != kSuccess)
            throw VNTVRException(obstacle);
        mDialog = zkocore::utility::MakeCounted<VNTDialog>(mSupplier.get(), mParent, mTranscoder);
        return mDialog->RunModal() == zkoui::ui::kResponse_OK ? kDialogConfirmed : kDialogCancelled;
    } catch (const VNTException& exception) {
        Record(ResultFromException(exception));
        return kDialogFailed;
    }
}

Result VNTSettingsDlgImp::ShowMessage(const zkocore::UTF16Char* inCaption, const zkocore::UTF16Char* inMessage)
{
    if (!mTranscoder)
        return Record(kErrNoTranscoder);

    const auto textOf = [](const zkocore::UTF16Char* inText) { return inText != nullptr ? inText : u""; };
    VNTUI::VNTMessageBox(mSupplier.get(), IsWindowOpen() ? mDialog.get() : mParent, textOf(inCaption),
                         textOf(inMessage), VNTUI::MessageBoxType::kOK, VNTUI::Icon::kError);
    return Record(kSuccess);
}

VNTDialog* VNTSettingsDlgImp::GetDialog() const
{
    return mDialog.get();
}

std::vector<Kilnhouse::CuePoint> VNTSettingsDlgImp::GetCuePoints() const
{
    const auto editor = mDialog ? mDialog->GetCuePointsView() : nullptr;
    return editor ? editor->GetCuePointStore()->GetCuePoints() : std::vector<Kilnhouse::CuePoint>();
}

Result VNTSettingsDlgImp::SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame)
{
    return RecordOutcome([&] { return RequireTranscoder().SetStillSequenceStart(inSourceIndex, inFrame); });
}

// With kSuccess as inCode the question is about mLastResult. The length counts the terminator: a
// text of 11 characters gives 12, while an empty one gives 0, not 1. Without a model outLength is
// not written, but the code is still returned.
Result VNTSettingsDlgImp::GetErrorMessage(Result inCode, std::uint32_t& outLength) const
{
    const Result code = inCode == kSuccess ? mLastResult : inCode;
    if (mTranscoder) {
        const std::size_t length = mTranscoder->GetErrorText(code).size();
        outLength = length == 0 ? 0 : length + 1;
    }
    return code;
}

// From here down, the calls only guard against a missing model. Their codes do not go through
// Record, and exceptions are not translated.
Result VNTSettingsDlgImp::SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut)
{
    return mTranscoder ? mTranscoder->SetWorkArea(inSourceIndex, inIn, inOut) : kErrNoTranscoder;
}

Result VNTSettingsDlgImp::GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut)
{
    return mTranscoder ? mTranscoder->GetWorkArea(inSourceIndex, outIn, outOut) : kErrNoTranscoder;
}

Result VNTSettingsDlgImp::ReservedK(std::int32_t inIndex, ZUP::Time inFirst, ZUP::Time inSecond)
{
    return mTranscoder ? mTranscoder->ReservedK(inIndex, inFirst, inSecond) : kErrNoTranscoder;
}

Result VNTSettingsDlgImp::ReservedL(std::int32_t inA, std::int32_t inB, std::int32_t inC)
{
    return mTranscoder ? mTranscoder->ReservedL(inA, inB, inC) : kErrNoTranscoder;
}

Result VNTSettingsDlgImp::ReservedM(std::int32_t inA, std::int32_t inB, std::int32_t inC, std::int32_t inD,
                                    std::int32_t inE)
{
    return mTranscoder ? mTranscoder->ReservedM(inA, inB, inC, inD, inE) : kErrNoTranscoder;
}

} // namespace VNT
