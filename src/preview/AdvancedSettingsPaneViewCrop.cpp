#include "AdvancedSettingsPaneView.h"

#include "PreviewTab.h"
#include "Transcoder.h"

namespace VNTUI {

void AdvancedSettingsPaneView::OnCropToolToggled(bool inCropEnabled, bool inNotify)
{
    mPreviewTab->GetOutputWindow().SetCropTypeEnabled(inCropEnabled);
    if (inNotify)
        CommitCropEdit();
}

/// Whoever hears SettingsChanged, first of all the model, must find the whole edit in the exporter.
void AdvancedSettingsPaneView::CommitCropEdit()
{
    ApplyCropSettings();
    mTranscoder->Broadcast(VNT::SettingsChanged());
}

void AdvancedSettingsPaneView::ApplyCropSettings()
{
    if (!CanPreviewVideo())
        return;

    const VNTSourceWindow& source = mPreviewTab->GetSourceWindow();
    const auto settings = mTranscoder->GetEncoder()->GetStandardFilterSettings();
    settings->SetCropEnabled(source.IsCropEnabled());
    if (source.IsCropEnabled()) {
        // Insets that do not fit this source show as the full frame, but are kept for a source that they fit.
        const zkoui::PointF& frameSize = source.GetPreview().GetFrameSize();
        if (source.GetCropRect() != CropRectFromInsets(settings->GetCropInsets(), frameSize)) {
            const Kilnhouse::CropInsets insets = InsetsOfCropRect(source.GetCropRect(), frameSize);
            settings->SetCropInsets(insets.left, insets.top, insets.right, insets.bottom);
        }
        settings->SetCropType(mPreviewTab->GetOutputWindow().GetCropType());
    }
    AnnounceCrop();
    RefreshPreview(false);
}

void AdvancedSettingsPaneView::LoadCropSettingsFromPreset()
{
    if (!CanPreviewVideo())
        return;
    ShowPresetCrop();
    if (mTranscoder->IsExportVideo())
        AnnounceCrop();
    RefreshPreview(true);
}

void AdvancedSettingsPaneView::ShowPresetCrop()
{
    const Kilnhouse::PresetRef preset = mTranscoder->GetCurrentPreset().GetPresetRef();
    if (!preset)
        return;

    VNTSourceWindow& source = mPreviewTab->GetSourceWindow();
    source.SetCropRect(CropRectFromInsets(preset->GetCropInsets(), source.GetPreview().GetFrameSize()));
    mPreviewTab->GetOutputWindow().SetCropType(preset->GetCropType());
    if (preset->GetCropEnabled() != source.IsCropEnabled())
        source.SetCropEnabled(preset->GetCropEnabled(), false);
}

/// The video pane answers by fitting the frame size to the crop, which a custom preset must then take in too.
void AdvancedSettingsPaneView::AnnounceCrop()
{
    mTranscoder->Broadcast(VNT::StandardFilterSettingsChanged());
    if (mTranscoder->GetCurrentPreset().IsCustom())
        mTranscoder->SwitchToCustomPreset();
}

} // namespace VNTUI
