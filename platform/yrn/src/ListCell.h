#pragma once

#include <zkoui/UI_SubView.h>

namespace yrn {

/// Holds the view of one column of one row. A control in it takes the focus only while the row is selected. Until
/// then a click on the control gives the focus to the cell, which is how the list hears of it before the control acts.
class ListCell : public zkoui::ui::UI_SubView {
public:
    ListCell(const zkoui::ui::UI_NodePtr& inView, std::function<void()> inOnControlClicked);

    UI_Node& GetView() const { return *ChildGet(0); }
    bool HoldsFocus() const;
    void SetSelected(bool inSelected);

    bool UI_WantsKeyboardFocus() const override { return mHoldsControl; }
    void UI_NodeChanged(zkoui::ui::NodeChange inChange) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override { GetView().UI_SetLocalRectF(inBounds); }

private:
    const bool mHoldsControl;
    std::function<void()> mOnControlClicked;
};

} // namespace yrn
