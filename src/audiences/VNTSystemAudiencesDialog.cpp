/*
 * Offers the system audiences with check boxes and adds the checked ones to the exporter's targets
 * on OK. Nothing goes into the model while the user is choosing; the ticks live in the rows until
 * the dialog closes. The work is done in the post-close callback, which can keep the dialog open
 * after an error so that the choice can be corrected.
 */
#include "VNTSystemAudiencesDialog.h"

#include "AudienceListDialog.h"
#include "ErrorBox.h"
#include "Exceptions.h"
#include "ScopedCursor.h"
#include "SysAudienceListData.h"
#include "Targets.h"

namespace VNTUI {
namespace {

using namespace zkoui;
using zkocore::utility::MakeCounted;

constexpr char kTitleKey[] = "$$$/VNTOptiboard/SystemAudienceDlgCaption=System @0";

/// Space flips the check box of the selected row.
class SysAudienceController : public yrn::UIMultiTreeListController {
public:
    explicit SysAudienceController(yrn::UIMultiTreeList& ioList) : mList(ioList) {}

    bool OnKeyEvent(const ui::KeyboardEvent& inEvent) override
    {
        // Space is taken even when no row is selected; every other key is passed on.
        if (!inEvent.IsKeyDown(ui::kKey_Space))
            return false;
        if (auto* row = dynamic_cast<SysAudienceListData*>(mList.GetSelectedEntry()))
            row->SetChecked(!row->IsChecked());
        return true;
    }

private:
    yrn::UIMultiTreeList& mList;
};

class VNTSystemAudienceDialogImpl final : public AudienceListDialog, public VNTSystemAudiencesDialog {
public:
    VNTSystemAudienceDialogImpl(boost::shared_ptr<VNT::Transcoder> inTranscoder, UI_Node& inParent)
        : AudienceListDialog(std::move(inTranscoder), inParent,
                             {"SystemAudiences", "SysAudienceView", kTitleKey, yrn::MultiColumnList::kDefaultIndent})
    {
        SetButtons(GetButton("OK"), GetButton("Cancel"));
        // The callback sees the response before the dialog is gone, so it can still refuse to
        // close.
        SetPostCloseCallback([this](int inResponse) { return OnPostClose(inResponse); });
        GetList().SetController(std::make_unique<SysAudienceController>(GetList()));
    }

    int Run() override { return RunModal(); }

private:
    void FillList() override { FillSystemAudienceList(); }

    void FillSystemAudienceList()
    {
        try {
            // The count is asked only when there is a multiplexer.
            for (int index = 0; GetTargets().HasMultiplexer() && index < GetTargets().GetTargetParamCount(); ++index)
                AddSystemAudienceRow(GetTargets().GetTargetParams(index));
        } catch (const std::exception&) {
            // The rows made so far are still on offer.
        }
    }

    void AddSystemAudienceRow(const STQ::ParamRef& inSystemAudience)
    {
        GetList().InsertItem(MakeCounted<SysAudienceListData>(GetList(), GetTargets(), inSystemAudience));
    }

    /// True keeps the dialog open.
    bool OnPostClose(int inResponse)
    {
        // Cancel closes at once and adds nothing. For any other response the audiences are added
        // first, and the dialog stays open only if that fails, after the error has been shown.
        return inResponse != ui::kResponse_Cancel &&
               !CatchAndShow(*this, kAudienceErrors, [this] { AddCheckedAudiences(); });
    }

    void AddCheckedAudiences()
    {
        const VNT::ScopedCursor busy;
        // All ticks are collected before anything is added, because the limit is checked against
        // their total.
        std::vector<STQ::ParamRef> checked;
        for (const yrn::UIMultiTreeListNodePtr& item : GetList().GetItems()) {
            if (const auto* row = ui::CheckedCast<SysAudienceListData>(item.get()); row->IsChecked())
                checked.push_back(row->GetTarget());
        }

        VNT::Targets& targets = GetTargets();
        const std::int32_t maximum = targets.GetMaxTargetCount();
        // With a limit of 8 and 6 targets present, 2 checked rows make 8 and pass, while 3 make 9
        // and raise the error before the first is added. The special value for no limit skips the
        // check.
        if (maximum != KXR::kNoTargetLimit && targets.GetTargetCount() + std::ssize(checked) > maximum)
            throw VNT::MaxTargetExceeded(maximum, targets.GetTargetNoun());
        // The targets are added in the order of the list.
        for (const STQ::ParamRef& audience : checked)
            targets.AddTarget(audience);
    }
};

} // namespace

ui::UI_NodePtr CreateSystemAudiencesDialog(boost::shared_ptr<VNT::Transcoder> inTranscoder, ui::UI_Node& inParent)
{
    // The rows are made by Populate, once the dialog is complete.
    const auto dialog = MakeCounted<VNTSystemAudienceDialogImpl>(std::move(inTranscoder), inParent);
    dialog->Populate();
    return dialog;
}

} // namespace VNTUI
