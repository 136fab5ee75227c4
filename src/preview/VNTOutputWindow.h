#pragma once

#include "PreviewPage.h"

#include <Kilnhouse/CropSettings.h>
#include <ZUP/Station.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_StaticText.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class Transcoder;
}

namespace VNTUI {

/// The Output tab: the crop-type pop-up above the output frame. "Change Output Size" can be picked only in the
/// format that has it.
class VNTOutputWindow : public PreviewPage, public ZUP::Listener {
public:
    explicit VNTOutputWindow(boost::shared_ptr<VNT::Transcoder> inTranscoder);

    void CreateChildren() override;
    float GetPreferredWidth() const override;

    /// A type that the format lacks stays until the format or the codec changes.
    void SetCropType(Kilnhouse::CropType inType);
    Kilnhouse::CropType GetCropType() const;
    void SetCropTypeEnabled(bool inEnabled);

    /// Hears every pick of the user's.
    void SetCropTypeChangedCallback(std::function<void()> inCallback) { mCropTypeChanged = std::move(inCallback); }
    void SetSwitchToSourceCallback(std::function<void()> inCallback) { mSwitchToSource = std::move(inCallback); }

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    void OnMessage(const ZUP::Message& inMessage) override;

private:
    void LayOutToolbar(float inWidth) override;
    void UpdateCropTypeItems();
    void OnCodecChanged() { UpdateCropTypeItems(); }
    void OnCropTypeChanged() const;
    void OnSwitchToSource() const;

    boost::shared_ptr<VNT::Transcoder> mTranscoder;
    boost::intrusive_ptr<zkoui::controls::UI_StaticText> mLabel;
    boost::intrusive_ptr<zkoui::controls::UI_Popup> mCropTypePopUp;
    std::function<void()> mCropTypeChanged;
    std::function<void()> mSwitchToSource;
    ZUP::Subscription mModelMessages;
};

} // namespace VNTUI
