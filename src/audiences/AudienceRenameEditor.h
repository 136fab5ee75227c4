#pragma once

#include "AudienceListData.h"

#include <zkoui/UI_TextEdit.h>

namespace VNTUI {

/// Renames a row in place, with a text edit laid over it. Meanwhile the rows are disabled, so that they stay put.
class AudienceRenameEditor {
public:
    /// Where the editor starts in its row.
    static constexpr float kIndent = 17;

    explicit AudienceRenameEditor(yrn::UIMultiTreeList& ioList) : mList(ioList) {}

    void Open(AudienceListData& ioRow);
    bool IsOpen() const { return mEditor != nullptr; }
    /// Ends the edit without renaming.
    void Close();

private:
    void OnEditChanged(const zkoui::controls::UI_InteractiveControlChangedMessage& inMessage);

    yrn::UIMultiTreeList& mList;
    boost::intrusive_ptr<zkoui::controls::UI_TextEdit> mEditor;
    boost::intrusive_ptr<AudienceListData> mRow;
};

} // namespace VNTUI
