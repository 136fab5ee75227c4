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
    WriteCropIntoExporter();
    mTranscoder->Broadcast(VNT::SettingsChanged());
}

void AdvancedSettingsPaneView::ApplyCropSettings()
{
    if (!CanPreviewVideo())
        return;
    WriteCropIntoExporter();
    // The model has made its copy by now, and the tabs may have dropped a crop type that the format lacks.
    mTranscoder->UpdateCurrentPreset();
    mTranscoder->Broadcast(VNT::StandardFilterSettingsChanged());
    RefreshPreview(false);
}

void AdvancedSettingsPaneView::WriteCropIntoExporter()
{
    const VNTSourceWindow& source = mPreviewTab->GetSourceWindow();
    const auto settings = mTranscoder->GetEncoder()->GetStandardFilterSettings();
    settings->SetCropEnabled(source.IsCropEnabled());
    if (!source.IsCropEnabled())
        return;

    // Insets that do not fit this source show as the full frame, but are kept for a source that they fit.
    const zkoui::PointF& frameSize = source.GetPreview().GetFrameSize();
    if (source.GetCropRect() != CropRectFromInsets(settings->GetCropInsets(), frameSize)) {
        const Kilnhouse::CropInsets insets = InsetsOfCropRect(source.GetCropRect(), frameSize);
        settings->SetCropInsets(insets.left, insets.top, insets.right, insets.bottom);
    }
    settings->SetCropType(mPreviewTab->GetOutputWindow().GetCropType());
}

void AdvancedSettingsPaneView::LoadCropSettingsFromPreset()
{
    if (!CanPreviewVideo())
        return;
    ShowPresetCrop();
    if (mTranscoder->IsExportVideo())
        mTranscoder->Broadcast(VNT::StandardFilterSettingsChanged());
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
    source.SetCropEnabled(preset->GetCropEnabled(), false);
}

} // namespace VNTUI
