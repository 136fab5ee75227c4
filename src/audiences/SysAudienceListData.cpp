/*
 * Keeps the tick of a system audience in the row and mirrors it in a check box, which exists only
 * while the cell does. A change from code goes through SetChecked to the box, and a click comes
 * back through OnCheckboxChanged.
 */
#include "SysAudienceListData.h"

namespace VNTUI {

using zkoui::controls::UI_Checkbox;

SysAudienceListData::SysAudienceListData(yrn::UIMultiTreeList& ioList, const VNT::Targets& inTargets,
                                         STQ::ParamRef inSystemAudience)
    : AudienceRow(inTargets, std::move(inSystemAudience)), mList(ioList)
{
}

void SysAudienceListData::SetChecked(bool inChecked)
{
    mChecked = inChecked;
    if (UI_Checkbox* box = GetCheckbox())
        box->SetValue(mChecked);
}

zkoui::ui::UI_NodePtr SysAudienceListData::MakeCell(std::size_t inColumn)
{
    if (inColumn != kNameColumn)
        return AudienceRow::MakeCell(inColumn);

    const auto box = zkocore::utility::MakeCounted<UI_Checkbox>(GetName());
    // A cell made anew takes its tick from the row, so the choice outlasts the box.
    box->SetValue(mChecked);
    // Selecting a row by its name must not change what is added.
    box->SetCaptionToggles(false);
    box->NotifyWhenChanged([this](const auto& inMessage) { OnCheckboxChanged(inMessage); });
    return box;
}

UI_Checkbox* SysAudienceListData::GetCheckbox() const
{
    // The cast passes a null cell on as null.
    return dynamic_cast<UI_Checkbox*>(mList.GetCell(mList.FindEntry(*this), kNameColumn));
}

void SysAudienceListData::OnCheckboxChanged(const zkoui::controls::UI_ControlChangedMessage& inMessage)
{
    mChecked = zkoui::ui::CheckedCast<UI_Checkbox>(inMessage.GetSource())->GetValue();
    // Space acts on the selected row, so after a click it flips this same one.
    mList.SelectEntry(*this);
}

} // namespace VNTUI
