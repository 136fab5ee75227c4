#pragma once

#include "AudienceRow.h"

#include <zkoui/UI_Checkbox.h>

namespace VNTUI {

/// A row of the system audiences dialog. Its name is the caption of a check box, which is off at first. The box, or
/// Space on the selected row, checks it; a click on the name only selects the row.
class SysAudienceListData : public AudienceRow {
public:
    SysAudienceListData(yrn::UIMultiTreeList& ioList, const VNT::Targets& inTargets, STQ::ParamRef inSystemAudience);

    bool IsChecked() const { return mChecked; }
    void SetChecked(bool inChecked);

    zkoui::ui::UI_NodePtr MakeCell(std::size_t inColumn) override;

private:
    /// Null while the row is out of view.
    zkoui::controls::UI_Checkbox* GetCheckbox() const;
    void OnCheckboxChanged(const zkoui::controls::UI_ControlChangedMessage& inMessage);

    yrn::UIMultiTreeList& mList;
    bool mChecked = false;
};

} // namespace VNTUI
