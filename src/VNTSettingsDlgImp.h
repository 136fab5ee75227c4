#pragma once

#include "Transcoder.h"
#include "UIResources.h"

#include <VNT/IVNTSettingsDlg.h>
#include <zkoui/Drawing.h>

#include <optional>

namespace VNT {

class VNTSettingsDlg;

/// What a dialog object owns: the model, the window and the last result. Every operation copes with a missing model.
class VNTSettingsDlgImp : boost::noncopyable {
public:
    using Word = IVNTSettingsDlg::Word;

    VNTSettingsDlgImp(zkoui::ui::UI_Node* inParent, VNTSettingsDlg* inSettingsDlg);
    virtual ~VNTSettingsDlgImp();

    /// Makes the model, and tells the callbacks when there is one.
    Result Initialize(std::unique_ptr<Kilnhouse::PresetFolderProvider> inProvider, KXR::ModuleRef inModule,
                      std::unique_ptr<AbstractOptiboardCallbacks> inCallbacks);

    /// Null until Initialize has made it.
    Transcoder* GetTranscoder() const { return mTranscoder.get(); }

    /// Keeps the result for GetErrorMessage, and passes it on.
    Result Record(Result inResult) { return mLastResult = inResult; }

    Result SelectPreset(PresetType inType, const Kilnhouse::PresetRef& inPreset);
    Result AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip, ZUP::TimeDisplayCode inTimeDisplay);

    std::int32_t ShowDialog(const zkocore::UTF16Char* inTitle, DialogMode inMode);
    Result ShowMessage(const zkocore::UTF16Char* inCaption, const zkocore::UTF16Char* inMessage);
    VNTDialog* GetDialog() const;
    std::vector<Kilnhouse::CuePoint> GetCuePoints() const;

    virtual Result SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame);
    virtual Result ReservedJ(std::int32_t, double) { return Record(kSuccess); }
    virtual Result GetErrorMessage(Result inCode, std::uint32_t& outLength) const;
    virtual Result SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut);
    virtual Result GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut);
    virtual Result ReservedK(std::int32_t inIndex, ZUP::Time inFirst, ZUP::Time inSecond);
    virtual Result ReservedL(std::int32_t inA, std::int32_t inB, std::int32_t inC);
    virtual Result ReservedM(std::int32_t inA, std::int32_t inB, std::int32_t inC, std::int32_t inD, std::int32_t inE);
    virtual Result ReservedO(Word) { return Record(kSuccess); }

private:
    Transcoder& RequireTranscoder() const;
    bool IsWindowOpen() const;

    /// Why no window can open now, or 0.
    Result CheckReadyToShow() const;

    /// Runs the operation and records its result, or the code of the VNTException that ends it.
    template <class Operation>
    Result RecordOutcome(Operation inOperation);

    zkoui::ui::UI_Node* mParent;
    VNTSettingsDlg* mSettingsDlg;
    boost::shared_ptr<Transcoder> mTranscoder;
    std::optional<UIResourcesHolder> mResources;
    boost::intrusive_ptr<VNTDialog> mDialog; ///< Of the latest ShowDialog, open or closed.
    zkoui::drawing::SupplierPtr mSupplier;
    Result mLastResult = kSuccess;
};

} // namespace VNT
