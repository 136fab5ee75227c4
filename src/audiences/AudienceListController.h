#pragma once

#include "AudienceRenameEditor.h"

namespace VNTUI {

/// Passes the selection on to the audience dialog, and starts a rename on a double click on a name or on F2.
class AudienceListController : public yrn::UIMultiTreeListController {
public:
    AudienceListController(yrn::UIMultiTreeList& ioList, AudienceRenameEditor& ioEditor)
        : mList(ioList), mEditor(ioEditor)
    {
    }

    /// The callback is told whether a row is selected.
    void SetSelectionCallback(std::function<void(bool)> inCallback) { mOnSelection = std::move(inCallback); }

    void OnSelectionChanged() override;
    bool OnDoubleClick(const zkoui::PointF& inPoint, yrn::UIMultiTreeListNode& ioRow) override;
    bool OnKeyEvent(const zkoui::ui::KeyboardEvent& inEvent) override;

private:
    yrn::UIMultiTreeList& mList;
    AudienceRenameEditor& mEditor;
    std::function<void(bool)> mOnSelection;
};

} // namespace VNTUI
