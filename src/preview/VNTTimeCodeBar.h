#pragma once

#include "TimecodeCtrl.h"
#include "VNTPopUpWindowImpl.h"

#include <zkoui/UI_PictureButton.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// The strip under the preview: the time code, the buttons that set the work area, and the zoom and source pop-ups.
/// The callbacks hear the user's changes only. The creator calls CreateChildren right after construction.
class VNTTimeCodeBar : public zkoui::ui::UI_SubView, public ZUP::Listener {
public:
    explicit VNTTimeCodeBar(boost::shared_ptr<VNT::Transcoder> inTranscoder);

    void CreateChildren();
    float GetPreferredWidth() const;

    /// Announces PreviewTimeDisplayChanged.
    void SetTimeDisplay(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate);
    void SetRange(std::int64_t inFirstFrame, std::int64_t inLastFrame);
    void SetCurrentFrame(std::int64_t inFrame);
    /// The current time, with the format and the rate that frames are counted at.
    const ZUP::Timecode& GetTimecode() const { return mTimecodeCtrl->GetTimecode(); }
    const TimecodeCtrl& GetTimecodeCtrl() const { return *mTimecodeCtrl; }

    /// Both do nothing when the host has switched the source pop-up off.
    void AddAssetName(int inIndex, const zkoui::UTF16String& inName);
    void SelectAsset(int inIndex);

    void SetZoomSelection(int inZoomCode);
    int GetZoomSelection() const;

    void SetZoomSelectedCallback(std::function<void(int inZoomCode)> inCallback)
    {
        mZoomSelected = std::move(inCallback);
    }
    void SetAssetSelectedCallback(std::function<void(int inIndex)> inCallback)
    {
        mAssetSelected = std::move(inCallback);
    }
    void SetTimeChangedCallback(std::function<void(ZUP::Time)> inCallback) { mTimeChanged = std::move(inCallback); }

    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    void OnMessage(const ZUP::Message& inMessage) override;

private:
    using ButtonPtr = boost::intrusive_ptr<zkoui::controls::UI_PictureButton>;

    ButtonPtr AddWorkAreaButton(const char* inNodeID, const char* inImageName, const char* inToolTipKey);
    void AddZoomPopUp();
    void AddAssetPopUp();
    float GetTimecodeWidth() const;

    /// At the end of the range: on the frame that holds the clip's end. Without a rate there are no frames.
    bool IsOnLastFrame() const;
    void OnWorkAreaButton(const zkoui::controls::UI_Control* inButton);
    void OnZoomSelected(int inZoomCode) const;
    void OnAssetSelected(int inIndex) const;

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    const ZUP::StationID mStation;
    boost::intrusive_ptr<TimecodeCtrl> mTimecodeCtrl;
    ButtonPtr mSetInButton; ///< The two buttons and the asset pop-up may be absent.
    ButtonPtr mSetOutButton;
    VNT::PopUpWindowRef mZoomPopUp;
    VNT::PopUpWindowRef mAssetPopUp;
    float mZoomWidth = 0;
    std::function<void(int)> mZoomSelected;
    std::function<void(int)> mAssetSelected;
    std::function<void(ZUP::Time)> mTimeChanged;
    ZUP::Subscription mOwnMessages;
    ZUP::Subscription mModelMessages;
};

} // namespace VNTUI
