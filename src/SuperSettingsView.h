#pragma once

#include "Preset.h"
#include "SettingsLayout.h"
#include "VNTPopUpWindowImpl.h"

#include <ZUP/Station.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_Dialog.h>
#include <zkoui/UI_PictureButton.h>
#include <zkoui/UI_StaticText.h>
#include <zkoui/UI_TextEdit.h>

#include <boost/shared_ptr.hpp>

namespace VNT {
class HotTextButtonWithTruncation;
class OutputMetadata;
class Transcoder;
} // namespace VNT

namespace VNTUI {

class PropertyDescriptionBar;
class TabbedSettingsView;

/// The settings side of the main window: format, preset, output name, export switches, summary, parameter panes,
/// and the dialog's OK and Cancel. It follows the model and turns the user's actions into operations on it.
/// The host's dialog-element flags decide which of the top controls exist, so any of them may be null.
class SuperSettingsView : public zkoui::ui::UI_SubView, public ZUP::Listener {
public:
    class SummaryView;

    /// The owner is the window that the view is for, and outlives it.
    SuperSettingsView(zkoui::ui::UI_Node* inOwner, boost::shared_ptr<VNT::Transcoder> inTranscoder);
    ~SuperSettingsView() override;

    /// Call once, right after construction. Raises a ZUP::Exception when the owner is no dialog.
    void InitUI();

    void OnMessage(const ZUP::Message& inMessage) override;
    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    const zkoui::drawing::SupplierInterface* UI_GetDrawSupplier() const override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    void UI_NodeChanged(zkoui::ui::NodeChange inChange) override;

private:
    using ButtonMessage = zkoui::controls::UI_ButtonChangedMessage;
    using CheckBoxPtr = boost::intrusive_ptr<zkoui::controls::UI_Checkbox>;
    using PictureButtonPtr = boost::intrusive_ptr<zkoui::controls::UI_PictureButton>;
    using StaticTextPtr = boost::intrusive_ptr<zkoui::controls::UI_StaticText>;

    static constexpr std::int32_t kFormatPopupID = 102;
    static constexpr std::int32_t kPresetPopupID = 106;
    static constexpr const char* kSaveNodeID = "Save";
    static constexpr const char* kImportNodeID = "Open";
    static constexpr const char* kDeleteNodeID = "Delete";
    static constexpr const char* kVideoNodeID = "Video";

    // SuperSettingsView.cpp: the parts below the top controls, and following the model
    void CreateTabbedSettingsView(std::size_t inChildIndex);
    void RebuildTabbedSettingsView();
    void CreateEstimatedFileSizeLabel();
    void UpdateEstimatedFileSize();
    void CreateDialogButtons();
    void SetDescriptionText(const zkocore::UTF16String& inText);
    void OnSummaryDisclosureClicked(bool inExpanded);
    void OnShowAdvancedSettings(bool inOn);
    int RunMetafoldDialog();

    // SuperSettingsViewLayout.cpp
    void LayOut();
    float LayoutTopControls();
    SettingsLayout::TextWidths MeasureTexts() const;

    // SuperSettingsViewControls.cpp: the top controls
    void BuildTopControls();
    void BuildFormatRow();
    void BuildPresetRow();
    void BuildCommentsRow();
    void BuildMarkerButtons();
    void BuildOutputNameRow();
    void BuildCheckBoxRow();
    void BuildModeToggle();
    StaticTextPtr AddLabel(const char* inKey);
    PictureButtonPtr AddPresetButton(VNT::DialogElementsFlags inElement, const char* inNodeID, const char* inImageName,
                                     const char* inToolTipKey);
    CheckBoxPtr AddCheckBox(VNT::DialogElementsFlags inElement, const char* inNodeID, const char* inKey,
                            void (SuperSettingsView::*inOnClick)(zkoui::controls::UI_Checkbox&));
    void RefreshPresetControls();
    void RefreshComments();
    void RefreshOpenInHandsetry();
    void UpdateOutputName();
    bool IsExporting(VNT::MediaType inMedium) const;
    bool IsHandsetryMuxSelected() const;
    void OnCommentsChanged(zkoui::controls::ChangeKind inKind);
    void OnOutputNameClicked();
    void OnExportMediaClicked(zkoui::controls::UI_Checkbox& ioBox);
    void OnOpenInHandsetryClicked(zkoui::controls::UI_Checkbox& ioBox);
    void OnModeToggleClicked();
    void AnnounceSwitchChange() const;

    // SuperSettingsViewPopups.cpp
    VNT::PopUpWindowRef CreatePopup(std::int32_t inID, const zkoui::controls::UI_StaticText& inLabel,
                                    const char* inToolTipKey);
    static VNT::Result OnPopupChanged(VNT::VNTWindow* inPopup, VNT::UserData inView);
    void FillFormatPopup();
    void SelectCurrentFormat();
    void OnFormatSelected();
    void FillPresetPopup();
    void ClearPresetPopup();
    void InsertPresetItem(const VNT::Preset& inPreset, std::int32_t inIndex);
    void AppendPresetSection(const std::vector<VNT::Preset>& inPresets);
    const VNT::Preset* GetItemPreset(std::int32_t inIndex) const;
    std::int32_t FindPresetItem(const VNT::Preset& inPreset) const;
    void SelectCurrentPreset();
    void EnsureCustomPresetEntry(const VNT::Preset& inPreset);
    void OnPresetSelected();
    void ReturnToPreset(const VNT::Preset& inPreset);

    // SuperSettingsViewCommands.cpp: the preset buttons, OK and Cancel
    void OnButtonClicked(const zkoui::controls::UI_ControlChangedMessage& inMessage);
    void OnSavePreset(const ButtonMessage& inMessage);
    void OnImportPreset();
    void OnDeletePreset(const ButtonMessage& inMessage);
    void SaveAsNewPreset();
    void ExportPreset();
    void ResetPresets();
    bool OnDialogResponse(int inResponse);
    bool CommitSettings();

    zkoui::ui::UI_Dialog* mOwningDialog;
    const boost::shared_ptr<VNT::Transcoder> mTranscoder;

    /// As they were when the view was made: the host may change the model's at any time.
    const VNT::DialogElementsFlags mElements;

    StaticTextPtr mFormatLabel;
    VNT::PopUpWindowRef mFormatPopup;
    StaticTextPtr mPresetLabel;
    VNT::PopUpWindowRef mPresetPopup;
    std::vector<VNT::Preset> mPopupPresets; ///< An item's value is an index into this.
    PictureButtonPtr mSaveButton;
    PictureButtonPtr mImportButton;
    PictureButtonPtr mDeleteButton;
    PictureButtonPtr mSaveMarkerButton;
    PictureButtonPtr mImportMarkerButton;
    StaticTextPtr mCommentsLabel;
    boost::intrusive_ptr<zkoui::controls::UI_TextEdit> mCommentsEdit;
    StaticTextPtr mOutputNameLabel;
    boost::intrusive_ptr<VNT::HotTextButtonWithTruncation> mOutputName;
    CheckBoxPtr mExportVideoBox;
    CheckBoxPtr mExportAudioBox;
    CheckBoxPtr mOpenInHandsetryBox;
    PictureButtonPtr mModeToggle;

    boost::intrusive_ptr<SummaryView> mSummary;
    boost::intrusive_ptr<TabbedSettingsView> mTabbedView;
    boost::intrusive_ptr<PropertyDescriptionBar> mDescriptionBar;
    StaticTextPtr mEstimatedSizeLabel;
    StaticTextPtr mEstimatedSizeValue;
    zkoui::ui::UI_Dialog::ButtonPtr mOKButton;
    zkoui::ui::UI_Dialog::ButtonPtr mCancelButton;

    std::unique_ptr<VNT::OutputMetadata> mOutputMetadata;
    zkocore::UTF16String mCaption;
    SettingsLayout::LowerArea mLowerArea;
    bool mPendingLayout = false;
    ZUP::Subscription mSubscription;
};

} // namespace VNTUI
