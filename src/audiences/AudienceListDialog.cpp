/*
 * Base of the two audience dialogs. The constructor only loads the layout and sets the texts. The
 * rows come later through Populate, because it calls the pure virtual FillList, which needs the
 * derived object complete.
 */
#include "AudienceListDialog.h"

#include "Exceptions.h"
#include "ScopedCursor.h"
#include "Targets.h"
#include "Transcoder.h"
#include "UIResources.h"

#include <zkocore/Localizer.h>

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr float kNameShare = 0.6f;

} // namespace

AudienceListDialog::AudienceListDialog(boost::shared_ptr<VNT::Transcoder> inTranscoder, UI_Node& inParent,
                                       const Description& inDescription)
    : UI_ArchivedDialog(inParent.UI_GetDrawSupplier(), *VNT::GetResourceManager(), inDescription.layoutName, {},
                        &inParent),
      mTranscoder(std::move(inTranscoder)), mList(GetNodeForID<yrn::UIMultiTreeList>(inDescription.listID)),
      mNameIndent(inDescription.nameIndent)
{
    // This must come before the first use of GetTargets, which dereferences the model unchecked.
    if (!mTranscoder)
        throw VNT::VNTNullArgumentException();
    SetTitle(LocalizeWithNoun(inDescription.titleKey));
    mList->UI_SetAccessibleName(GetTargets().GetTargetNoun());
}

void AudienceListDialog::Populate()
{
    const VNT::ScopedCursor busy;
    GetButton("OK")->UI_SetKeyboardFocus();
    Center();
    SetupColumns();
    FillList();
}

void AudienceListDialog::SetupColumns()
{
    // Without a multiplexer the list gets no columns; both dialogs then leave it without rows too.
    if (!GetTargets().HasMultiplexer())
        return;

    const float width = mList->UI_GetBoundsF().width;
    // A list 400 wide gives the name 240 and the bit rate 160.
    mList->AddColumn(LocalizeWithNoun("$$$/VNTOptiboard/AudienceColHdr1=Target @0"), kNameShare * width, mNameIndent);
    if (GetTargets().ShowsBitRates())
        mList->AddColumn(zkocore::Localize("$$$/VNTOptiboard/AudienceColHdr2=Media Bit Rate"),
                         (1 - kNameShare) * width);
}

VNT::Targets& AudienceListDialog::GetTargets() const
{
    return *mTranscoder->GetAudienceTarget();
}

UTF16String AudienceListDialog::LocalizeWithNoun(const char* inKey) const
{
    return zkocore::Localize(inKey, {GetTargets().GetTargetNoun()});
}

bool AudienceListDialog::UI_DoMouseEvent(UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    UI_Node* background = GetContentView()->ChildGet(0);
    // Only a press on the dialog's own empty area counts. Taking the focus there also finishes a
    // rename that is open.
    if (!inEvent.IsPrimaryPress() || (inTarget != this && inTarget != GetContentView() && inTarget != background))
        return false;
    background->UI_SetKeyboardFocus();
    return true;
}

} // namespace VNTUI
