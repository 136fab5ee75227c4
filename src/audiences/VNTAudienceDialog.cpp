/*
 * Shows the exporter's audiences and carries each button press or rename to the model's targets.
 * The model is changed first and the list follows, so an error leaves the row as it was. Rows
 * reach the model through the rename function they are given, and errors from the edits are shown
 * over the dialog. Adding is left to the system audiences dialog, after which the list is filled
 * again.
 */
#include "VNTAudienceDialog.h"

#include "AudienceListController.h"
#include "AudienceListDialog.h"
#include "ErrorBox.h"
#include "Exceptions.h"
#include "Targets.h"
#include "Transcoder.h"
#include "UIText.h"
#include "VNTSystemAudiencesDialog.h"

#include <VNT/VNTMessageBox.h>
#include <zkocore/Localizer.h>

namespace VNTUI {
namespace {

using namespace zkoui;
using zkocore::utility::MakeCounted;

// Counted in UTF-16 units: 255 pass, 256 are refused, and a character outside the basic plane
// takes two.
constexpr std::size_t kMaxNameLength = 255;
/// The names stand where the rename editor shows them.
constexpr float kNameIndent = AudienceRenameEditor::kIndent + 4;

constexpr char kTitleKey[] = "$$$/VNTOptiboard/AudienceDialogTitle=Select @0";
constexpr char kRemovePromptKey[] =
    "$$$/VNTOptiboard/RemoveAudiencePrompt=Are you sure you want to remove this @0? This cannot be undone.";
constexpr char kRenameRefusedKey[] =
    "$$$/VNTOptiboard/AudienceDialog/AudienceNameMaxLengthExceeded=The given @0 name is too long.";
constexpr char kDuplicateRefusedKey[] =
    "$$$/VNTOptiboard/AudienceDialog/DuplicateFailedLongAudienceName=Duplicate failed because the current @0 name is too long.";

/// Widens each button of a row that is too narrow for its text, and moves those after it aside.
void WidenToTexts(std::initializer_list<ui::UI_Dialog::ButtonPtr> inButtons)
{
    // The sum of all widening so far. If the first of three buttons grows from 80 to 100, the
    // second moves right by 20; if that one grows by 10, the third moves by 30.
    float shift = 0;
    for (const ui::UI_Dialog::ButtonPtr& button : inButtons) {
        const RectF rect = button->UI_GetLocalRectF();
        const float width = std::max(rect.width, GetRecommendedWidth(*button));
        button->UI_SetLocalRectF({rect.left + shift, rect.top, width, rect.height});
        shift += width - rect.width;
    }
}

class VNTAudienceDialogImpl final : public AudienceListDialog, public VNTAudienceDialog {
public:
    VNTAudienceDialogImpl(boost::shared_ptr<VNT::Transcoder> inTranscoder, UI_Node& inParent)
        : AudienceListDialog(std::move(inTranscoder), inParent,
                             {"AddRemoveAudience", "AudienceListView", kTitleKey, kNameIndent})
    {
        const ButtonPtr addButton = GetButton("Add");
        SetOkButton(GetButton("OK"));
        addButton->NotifyWhenChanged([this](const auto&) { OnAdd(); });
        mDuplicateButton->NotifyWhenChanged([this](const auto&) { OnDuplicate(); });
        mRemoveButton->NotifyWhenChanged([this](const auto&) { OnRemove(); });
        WidenToTexts({addButton, mDuplicateButton, mRemoveButton});

        // The list owns the controller, which refers to the editor held by this dialog.
        auto controller = std::make_unique<AudienceListController>(GetList(), mRenameEditor);
        controller->SetSelectionCallback([this](bool inSelected) { EnableEditButtons(inSelected); });
        GetList().SetController(std::move(controller));
        // An edit that is still open is being abandoned; OK has ended it before.
        SetPostCloseCallback([this](int) {
            mRenameEditor.Close();
            return false;
        });
    }

    int Run() override { return RunModal(); }

    bool UI_DoMouseEvent(UI_Node* inTarget, const ui::MouseEvent& inEvent) override
    {
        // While a name is being edited, a turn of the wheel abandons the edit and is used up by
        // that; the next one is handled as usual.
        if (!inEvent.IsAction(ui::kMouse_Wheel) || !mRenameEditor.IsOpen())
            return AudienceListDialog::UI_DoMouseEvent(inTarget, inEvent);
        mRenameEditor.Close();
        return true;
    }

private:
    void FillList() override { FillAudienceList(); }

    void FillAudienceList()
    {
        GetList().RemoveItems();
        try {
            // The multiplexer is asked first, so that without one the targets are not counted at
            // all.
            for (int index = 0; GetTargets().HasMultiplexer() && index < GetTargets().GetTargetCount(); ++index)
                AddAudienceRow(GetTargets().GetTarget(index));
        } catch (const VNT::VNTException&) {
            // The rows made so far can still be edited.
        }
        // The controller is not notified of this selection, so the buttons are set by hand below.
        // They end up disabled when the list is empty.
        GetList().SelectRow(0, yrn::MultiColumnList::Notify::kNo);
        EnableEditButtons(GetSelectedRow() != nullptr);
    }

    AudienceListData& AddAudienceRow(const STQ::ParamRef& inTarget)
    {
        const auto row = MakeCounted<AudienceListData>(GetTargets(), inTarget);
        // The row calls this when an edit finishes with a different name, and keeps its old name
        // if the answer is false.
        row->SetRenameFunction(
            [this](const auto& inRenamed, const auto& inName) { return RenameAudience(inRenamed, inName); });
        GetList().InsertItem(row);
        return *row;
    }

    // The static cast holds because AddAudienceRow, the one place that inserts rows, makes only
    // AudienceListData. Without a selection the result is null.
    AudienceRow* GetSelectedRow() const { return static_cast<AudienceRow*>(GetList().GetSelectedEntry()); }

    void EnableEditButtons(bool inEnable)
    {
        mDuplicateButton->UI_SetDisabled(!inEnable);
        mRemoveButton->UI_SetDisabled(!inEnable);
    }

    bool CheckNameLength(const UTF16String& inName, const char* inRefusalKey) const
    {
        // Shows the refusal itself, so callers only have to stop on false.
        if (inName.size() > kMaxNameLength)
            ShowErrorBox(*this, kGeneralCaption, LocalizeWithNoun(inRefusalKey));
        return inName.size() <= kMaxNameLength;
    }

    bool RenameAudience(const STQ::ParamRef& inTarget, const UTF16String& inName) const
    {
        // A name that is too long never reaches the model. Otherwise the answer tells whether the
        // model took it without an error.
        return CheckNameLength(inName, kRenameRefusedKey) &&
               CatchAndShow(*this, kAudienceErrors, [&] { GetTargets().RenameTarget(inTarget, inName); });
    }

    void OnAdd()
    {
        // The picker writes to the model itself, so comparing the counts shows whether anything
        // was added. After a cancel the list and its selection stay as they are.
        const int countBefore = GetTargets().GetTargetCount();
        const ui::UI_NodePtr picker = CreateSystemAudiencesDialog(GetModel(), *this);
        ui::CheckedCast<VNTSystemAudiencesDialog>(picker.get())->Run();
        if (GetTargets().GetTargetCount() > countBefore)
            FillAudienceList();
    }

    void OnDuplicate()
    {
        const AudienceRow* row = GetSelectedRow();
        if (row == nullptr)
            return;
        CatchAndShow(*this, kAudienceErrors, [&] {
            // The unique name is worked out beforehand only to check its length, so that a refusal
            // comes before anything is added. AddTarget gets just the audience to copy.
            const UTF16String name =
                VNT::Targets::MakeUniqueTargetName(row->GetTarget(), GetModel()->GetParamRoot(), row->GetName());
            if (CheckNameLength(name, kDuplicateRefusedKey))
                GetList().SelectEntry(AddAudienceRow(GetTargets().AddTarget(row->GetTarget())));
        });
    }

    void OnRemove()
    {
        const AudienceRow* row = GetSelectedRow();
        // Without a selected row the question is not asked.
        if (row == nullptr ||
            VNTMessageBox(UI_GetDrawSupplier(), this, zkocore::Localize(kGeneralCaption),
                          LocalizeWithNoun(kRemovePromptKey), MessageBoxType::kYesNo, Icon::kWarning) != Response::kYes)
            return;
        CatchAndShow(*this, kAudienceErrors, [&] {
            // The model goes first: if it raises an error, the row stays in the list. The
            // selection moves on before the row goes, and the buttons then follow what is
            // selected.
            GetTargets().RemoveTarget(row->GetTarget());
            GetList().SelectNext();
            GetList().RemoveItem(*row);
            EnableEditButtons(GetSelectedRow() != nullptr);
        });
    }

    const ButtonPtr mDuplicateButton = GetButton("Duplicate");
    const ButtonPtr mRemoveButton = GetButton("Remove");
    AudienceRenameEditor mRenameEditor{GetList()};
};

} // namespace

ui::UI_NodePtr CreateAudienceDialog(boost::shared_ptr<VNT::Transcoder> inTranscoder, ui::UI_Node& inParent)
{
    // Populate needs the finished object, as it calls FillList of this class.
    const auto dialog = MakeCounted<VNTAudienceDialogImpl>(std::move(inTranscoder), inParent);
    dialog->Populate();
    return dialog;
}

} // namespace VNTUI
