/*
 * Asks for a preset name and two save options in a modal dialog. Run fills the controls and shows
 * the dialog; ValidatePresetName then decides whether it may close. A name that FindFault refuses
 * brings an error box and another try, while a valid one sends the options to the current
 * transcoder. The getters answer from members and so still work after the dialog has closed.
 */
#include "VNTPresetNameDialog.h"

#include "Counted.h"
#include "CurrentTranscoder.h"
#include "ErrorBox.h"
#include "Transcoder.h"
#include "UIResources.h"

#include <zkocore/Localizer.h>
#include <zkoui/UI_ArchivedDialog.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_TextEdit.h>

using zkocore::UTF16String;
using namespace zkoui;

namespace VNTUI {
namespace {

class TrevanePresetNameDialog : public ui::UI_ArchivedDialog {
public:
    // The resource manager is dereferenced here, so it must exist before the dialog is made.
    TrevanePresetNameDialog(ui::UI_Node& inParent, const UTF16String& inCaption)
        : UI_ArchivedDialog(inParent.UI_GetDrawSupplier(), *VNT::GetResourceManager(), "SavePresetDialog", inCaption,
                            &inParent)
    {
    }
};

} // namespace
} // namespace VNTUI

namespace VNT {
namespace {

/// The key of the message that refuses the name; null for a valid one.
const char* FindFault(const UTF16String& inName)
{
    // The first fault found wins: 120 spaces count as a missing name, not as one that is too long.
    // An empty name ends here too.
    if (inName.find_first_not_of(u' ') == UTF16String::npos)
        return "$$$/VNTOptiboard/PresetNameRequired=You must type a name for the preset.";
    // Counts UTF-16 units: 100 pass and 101 are refused, and a character outside the basic plane
    // takes two.
    if (inName.size() > kMaxPresetNameLength)
        return "$$$/VNTOptiboard/PresetNameTooLong=The preset name should not be more than 100 characters long.";
    if (inName.find_first_of(u"\\/:*?\"<>|") != UTF16String::npos)
        return "$$$/VNTOptiboard/PresetNameInvalid=A preset name cannot contain any of the following characters: \\ / : * ? ^Q < > |";
    return nullptr;
}

class VNTPresetNameDialogImpl final : public Counted<VNTPresetNameDialog> {
public:
    VNTPresetNameDialogImpl(ui::UI_Node& inParent, bool inShowSaveFilters, bool inShowSaveOthers)
        : mParent(inParent), mShowSaveFilters(inShowSaveFilters), mShowSaveOthers(inShowSaveOthers)
    {
    }

    Result QueryInterface(const ZUP::Guid&, void**) override { return kErrNotSupported; }
    void GetName(UTF16String& outName) const override { outName = mName; }
    bool GetSaveFilters() const override { return mSaveFilters; }
    bool GetSaveOthers() const override { return mSaveOthers; }
    void SetSaveFilters(bool inSave) { mSaveFilters = inSave; }
    void SetSaveOthers(bool inSave) { mSaveOthers = inSave; }

    std::int32_t Run(const UTF16String& inCaption, const UTF16String&, const zkocore::UTF16Char* inInitialName,
                     std::int32_t, bool inSaveFilters, bool inSaveOthers) override
    {
        mName = inInitialName != nullptr ? inInitialName : u"";
        // Both options must be set before PrepareCheckBox is called with them further down.
        SetSaveFilters(inSaveFilters);
        SetSaveOthers(inSaveOthers);

        // Each run makes a new dialog, so the node pointers have to be fetched again from it.
        mDialog = zkocore::utility::MakeCounted<VNTUI::TrevanePresetNameDialog>(mParent, inCaption);
        mNameEdit = mDialog->GetNodeForID<controls::UI_TextEdit>("PresetEdit");
        mNameEdit->SetText(mName);
        OfferNameForTyping();
        mSaveFiltersBox = PrepareCheckBox("ChkSaveFilters", mShowSaveFilters, mSaveFilters);
        mSaveOthersBox = PrepareCheckBox("ChkSaveOthers", mShowSaveOthers, mSaveOthers);
        mDialog->SetButtons(mDialog->GetNodeForID<controls::UI_TextButton>("ButtonOK"),
                            mDialog->GetNodeForID<controls::UI_TextButton>("ButtonCancel"));
        // The callback holds a plain pointer to this object, which must therefore outlast the
        // modal run.
        mDialog->SetPostCloseCallback([this](int inResponse) { return ValidatePresetName(inResponse); });

        mDialog->Center();
        return mDialog->RunModal() == ui::kResponse_OK ? kConfirmed : kCancelled;
    }

private:
    using CheckBoxPtr = boost::intrusive_ptr<controls::UI_Checkbox>;

    CheckBoxPtr PrepareCheckBox(std::string_view inNodeID, bool inShown, bool inChecked)
    {
        CheckBoxPtr box = mDialog->GetNodeForID<controls::UI_Checkbox>(inNodeID);
        // Set even on a hidden box, because ValidatePresetName reads both boxes back whether they
        // are shown or not.
        box->SetValue(inChecked);
        box->UI_Show(inShown);
        return box;
    }

    void OfferNameForTyping()
    {
        mNameEdit->UI_SetKeyboardFocus();
        // With everything selected, the first key typed replaces the whole name.
        mNameEdit->SelectAll();
    }

    /// True keeps the dialog open.
    bool ValidatePresetName(int inResponse)
    {
        // Cancel skips the check and leaves the name and the options in the members as they were.
        if (inResponse == ui::kResponse_Cancel)
            return false;

        // "Mix/1" is stored, refused for its slash and offered again; "Mix 1" then passes, and Run
        // answers kConfirmed.
        mName = mNameEdit->GetText();
        if (const char* fault = FindFault(mName)) {
            VNTUI::ShowErrorBox(*mDialog, "$$$/VNTOptiboard/PresetNameInvalidCaption=Invalid preset name",
                                zkocore::Localize(fault));
            OfferNameForTyping();
            return true;
        }

        SetSaveFilters(mSaveFiltersBox->GetValue());
        SetSaveOthers(mSaveOthersBox->GetValue());
        // Reached only with a valid name, so a refused one leaves the transcoder's options alone.
        // Without a current transcoder the options stay in this object.
        if (const auto transcoder = GetCurrentTranscoder())
            transcoder->SetSavePresetOptions(mSaveFilters, mSaveOthers);
        return false;
    }

    // Declared before the dialog and its nodes, so it is constructed before them and destroyed
    // after them. Keep it first.
    UIResourcesHolder mResources;
    boost::intrusive_ptr<VNTUI::TrevanePresetNameDialog> mDialog;
    boost::intrusive_ptr<controls::UI_TextEdit> mNameEdit;
    CheckBoxPtr mSaveFiltersBox;
    CheckBoxPtr mSaveOthersBox;
    UTF16String mName;
    ui::UI_Node& mParent;
    bool mShowSaveFilters;
    bool mShowSaveOthers;
    bool mSaveFilters = true;
    bool mSaveOthers = true;
};

} // namespace

IVUnknownRef<VNTPresetNameDialog> CreatePresetNameDialog(ui::UI_Node& inParent, bool inShowSaveFilters,
                                                         bool inShowSaveOthers)
{
    return IVUnknownRef<VNTPresetNameDialog>::Adopt(
        new VNTPresetNameDialogImpl(inParent, inShowSaveFilters, inShowSaveOthers));
}

} // namespace VNT
