/*
 * Lays out the preview tabs, time code bar and timeline, and turns their callbacks, key presses
 * and the model's messages into the same few actions: moving in time, zooming, choosing a source
 * and applying the crop. CreateChildren builds the children, connects them, loads the saved state
 * and only then starts listening to the model. Zoom is kept per tab, and the time code bar shows
 * the zoom of the selected one. A crop edit travels through the exporter and a SettingsChanged
 * broadcast, which comes back through OnMessage to update the preset.
 */
#include "AdvancedSettingsPaneView.h"

#include "PreviewTab.h"
#include "Transcoder.h"
#include "VNTTimeCodeBar.h"
#include "VNTTimeline.h"

#include <zkocore/Localizer.h>

namespace VNTUI {

using namespace zkoui;

namespace {

// The rows' tops are measured from the pane's bottom.
constexpr float kShadeTop = 64;
constexpr float kShadeHeight = 4;
constexpr float kTimeCodeBarTop = 55;
constexpr float kTimeCodeBarHeight = 19;
constexpr float kTimelineTop = 31;
constexpr float kTimelineHeight = 27;
constexpr float kTimelineMargin = 4;

constexpr std::pair<ui::KeyCode, TimeStep> kTimeKeys[] = {{ui::kKey_Left, TimeStep::Back},
                                                          {ui::kKey_Right, TimeStep::Forward},
                                                          {ui::kKey_Home, TimeStep::Start},
                                                          {ui::kKey_End, TimeStep::End}};

/// With the control key; true zooms out.
constexpr std::pair<char16_t, bool> kZoomKeys[] = {{u'=', false}, {u'^', false}, {u'-', true}};

template <class MediaMessage>
bool IsAboutVideo(const ZUP::Message& inMessage)
{
    // As gives null for a message of another type, so this answers false both for those and for
    // media that are not video.
    const auto* message = inMessage.As<MediaMessage>();
    return message && message->kind == VNT::kMediaVideo;
}

} // namespace

AdvancedSettingsPaneView::AdvancedSettingsPaneView(boost::shared_ptr<VNT::Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder))
{
}

// Defined here because the header only declares the child classes, and releasing the pointers to
// them needs their full definitions.
AdvancedSettingsPaneView::~AdvancedSettingsPaneView() = default;

void AdvancedSettingsPaneView::CreateChildren()
{
    mPreviewTab = AddChild<PreviewTab>(mTranscoder);
    mPreviewTab->CreateChildren();
    mTimeCodeBar = AddChild<VNTTimeCodeBar>(mTranscoder);
    mTimeCodeBar->CreateChildren();
    mTimeline = AddChild<VNTTimeline>(mTranscoder);
    // The callbacks reach into all three children, so they are installed once the last one exists.
    InstallCallbacks();
    LoadZoomFromPreferences();

    int index = 0;
    // The index given to the time code bar is the source's position in the transcoder's list.
    for (const VNT::SourceEntry& source : mTranscoder->GetSources())
        mTimeCodeBar->AddAssetName(index++, source.clip->GetName());

    std::int32_t stillSource = 0;
    // Fills in both the source index and mCurrentFrame, so the pane opens at the stored position
    // instead of at frame 0.
    mTranscoder->GetStillSequenceStart(stillSource, mCurrentFrame);
    SelectSource(stillSource);
    LoadCropSettingsFromPreset();
    // Listening starts last, so that no message reaches OnMessage while the children or the crop
    // are still being set up.
    mModelMessages.Start(mTranscoder->GetStationID(), *this);
}

float AdvancedSettingsPaneView::GetMinimumWidth() const
{
    // Both windows are measured, whichever tab is selected, so switching tabs never needs a wider
    // pane.
    return std::max({mPreviewTab->GetSourceWindow().GetPreferredWidth(),
                     mPreviewTab->GetOutputWindow().GetPreferredWidth(), mTimeCodeBar->GetPreferredWidth()});
}

void AdvancedSettingsPaneView::UI_Draw(drawing::DrawContext& ioContext)
{
    // Without source video the centred text is all that is drawn here, and the shade is skipped.
    if (!HasSourceVideo()) {
        ioContext.DrawTextInRect(ui::MakeUIFont(ioContext.GetSupplier()), ui::GetColor(ui::kColor_Text),
                                 UI_GetDisplayText(), UI_GetBoundsF(), kAlign_Center);
        return;
    }
    // The shade starts at the lower edge of the preview tabs and fades downwards over its own
    // height.
    const RectF shade(0, mPreviewTab->UI_GetLocalRectF().Bottom(), UI_GetBoundsF().width, kShadeHeight);
    ioContext.FillRect(drawing::LinearShaderP(ioContext.GetSupplier(), shade.Origin(), {shade.left, shade.Bottom()},
                                              ui::GetColor(ui::kColor_EdgeShadeStart),
                                              ui::GetColor(ui::kColor_EdgeShadeEnd)),
                       shade);
}

bool AdvancedSettingsPaneView::UI_DoKeyboardEvent(ui::UI_Node*, const ui::KeyboardEvent& inEvent)
{
    // While a time code is being typed, the arrow, Home and End keys belong to the text field, so
    // they are left unhandled here.
    if (mTimeCodeBar->GetTimecodeCtrl().IsEditingInPlace())
        return false;
    for (const auto& [key, step] : kTimeKeys) {
        if (inEvent.IsKeyDown(key)) {
            StepTime(step);
            return true;
        }
    }
    for (const auto& [character, zoomsOut] : kZoomKeys) {
        // Control with either of two characters zooms in, and with the minus sign it zooms out.
        // The key counts as handled even when there is no further zoom step.
        if (inEvent.IsKeyDown(ui::CharacterKey(character), ui::kModifier_Control)) {
            Zoom(zoomsOut);
            return true;
        }
    }
    return false;
}

void AdvancedSettingsPaneView::UI_SizeChanged(const RectF& inBounds)
{
    // A size can arrive before CreateChildren has run. The timeline is created last, so once it
    // exists the other two children do as well.
    if (!mTimeline)
        return;
    // In a pane 400 high the tabs take 0 to 336, the time code bar 345 to 364 and the timeline 369
    // to 396. The maximum keeps the height from going negative in a pane lower than 64.
    mPreviewTab->UI_SetLocalRectF({0, 0, inBounds.width, std::max(inBounds.height - kShadeTop, 0.0f)});
    mTimeCodeBar->UI_SetLocalRectF({0, inBounds.height - kTimeCodeBarTop, inBounds.width, kTimeCodeBarHeight});
    // The margin is taken off on both sides: a pane 600 wide leaves 592 for the timeline, and a
    // very narrow one leaves 0.
    mTimeline->UI_SetLocalRectF({kTimelineMargin, inBounds.height - kTimelineTop,
                                 std::max(inBounds.width - 2 * kTimelineMargin, 0.0f), kTimelineHeight});
    UI_Invalidate();
}

UTF16String AdvancedSettingsPaneView::UI_GetDisplayText() const
{
    return HasSourceVideo() ? UTF16String()
                            : zkocore::Localize("$$$/VNTOptiboard/NoPreviewAvailable=No Preview Available");
}

void AdvancedSettingsPaneView::OnMessage(const ZUP::Message& inMessage)
{
    // The preset is the source here and the tabs follow it; for SettingsChanged below, the
    // direction is reversed and the tabs' crop goes into the exporter and the preset.
    if (inMessage.Is<VNT::RefreshPropertyVault>() || inMessage.Is<VNT::FormatChanged>())
        LoadCropSettingsFromPreset();
    else if (inMessage.Is<VNT::SettingsChanged>())
        ApplyCropSettings();
    else if (IsAboutVideo<VNT::MediaAdded>(inMessage) || IsAboutVideo<VNT::MediaRemoved>(inMessage))
        SelectSource(mTranscoder->GetCurrentSourceIndex());
    else if (inMessage.Is<VNT::PreviewSettingsUpdated>() && mTranscoder->IsExportVideo())
        RefreshPreview(true);
    else if (const auto* zoom = inMessage.As<ZoomPreviewChange>())
        Zoom(zoom->direction != 0);
    else if (const auto* step = inMessage.As<TimelineCurPosChange>())
        StepTime(step->step);
    else if (const auto* cuePoint = inMessage.As<VNT::CuePointTimeChanged>())
        OnCuePointTimeChanged(cuePoint->time);
    else if (const auto* workArea = inMessage.As<VNT::PreviewWorkAreaChanged>())
        OnWorkAreaChanged(*workArea);
}

void AdvancedSettingsPaneView::InstallCallbacks()
{
    mPreviewTab->SetTabSelectedCallback([this](int inTabID) { OnPreviewTabSelected(inTabID); });
    mTimeCodeBar->SetZoomSelectedCallback([this](int inZoomCode) { OnZoomSelected(inZoomCode); });
    mTimeCodeBar->SetAssetSelectedCallback([this](int inIndex) { OnAssetSelected(inIndex); });
    mTimeCodeBar->SetTimeChangedCallback([this](ZUP::Time inTime) { OnTimecodeTimeChanged(inTime); });
    mTimeline->SetTimeChangedCallback([this](ZUP::Time inTime) { OnTimelineTimeChanged(inTime); });

    VNTSourceWindow& source = mPreviewTab->GetSourceWindow();
    // inNotify decides whether the change is committed. Without it only the output tab's crop type
    // control follows, so the exporter is left alone.
    source.SetCropChangedCallback([this](bool inEnabled, bool inNotify) { OnCropToolToggled(inEnabled, inNotify); });
    source.SetSwitchToOutputCallback([this] { OnPreviewTabSelected(PreviewTab::kOutputTabID); });

    VNTOutputWindow& output = mPreviewTab->GetOutputWindow();
    // A new crop type is committed at once, by the same path as a crop made in the source tab.
    output.SetCropTypeChangedCallback([this] { CommitCropEdit(); });
    output.SetSwitchToSourceCallback([this] { OnPreviewTabSelected(PreviewTab::kSourceTabID); });
}

void AdvancedSettingsPaneView::LoadZoomFromPreferences()
{
    const auto load = [](VNTPreviewWindow& ioPreview, int inZoomCode) {
        // A stored code for which MagnificationOfZoom finds nothing falls back to fitting the
        // window.
        ioPreview.SetZoomSelection(MagnificationOfZoom(inZoomCode) ? inZoomCode : kZoomFit);
    };
    std::int32_t code = kZoomFit;
    mTranscoder->GetUIPreferences().GetSourceViewPercent(code);
    load(mPreviewTab->GetSourceWindow().GetPreview(), code);
    mTranscoder->GetUIPreferences().GetOutputViewPercent(code);
    load(mPreviewTab->GetOutputWindow().GetPreview(), code);
    // Comes after both previews are loaded, since the bar copies the zoom of whichever tab is
    // selected.
    mTimeCodeBar->SetZoomSelection(GetSelectedPreview().GetZoomSelection());
}

VNTPreviewWindow& AdvancedSettingsPaneView::GetSelectedPreview() const
{
    return mPreviewTab->IsOutputSelected() ? mPreviewTab->GetOutputWindow().GetPreview()
                                           : mPreviewTab->GetSourceWindow().GetPreview();
}

void AdvancedSettingsPaneView::OnPreviewTabSelected(int inTabID)
{
    mPreviewTab->SelectTabByID(inTabID);
    // Each tab keeps its own zoom, so the bar has to be updated whenever the selection moves to
    // the other tab.
    mTimeCodeBar->SetZoomSelection(GetSelectedPreview().GetZoomSelection());
}

void AdvancedSettingsPaneView::OnZoomSelected(int inZoomCode)
{
    mTimeCodeBar->SetZoomSelection(inZoomCode);
    GetSelectedPreview().SetZoomSelection(inZoomCode);
    // The preference saved is the one of the selected tab; the other tab's zoom and preference
    // stay as they are.
    if (mPreviewTab->IsOutputSelected())
        mTranscoder->GetUIPreferences().SetOutputViewPercent(inZoomCode);
    else
        mTranscoder->GetUIPreferences().SetSourceViewPercent(inZoomCode);
}

void AdvancedSettingsPaneView::Zoom(bool inZoomOut)
{
    // Steps from the zoom shown in the bar. When StepZoom offers no further code, nothing changes
    // and no preference is written.
    if (const std::optional<int> code = StepZoom(mTimeCodeBar->GetZoomSelection(), inZoomOut))
        OnZoomSelected(*code);
}

} // namespace VNTUI
