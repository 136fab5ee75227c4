#pragma once

#include "AudienceRow.h"

namespace VNTUI {

/// A row of the audience dialog, which can be renamed.
class AudienceListData : public AudienceRow {
public:
    /// Answers whether the target took the name.
    using RenameFunction = std::function<bool(const STQ::ParamRef&, const zkocore::UTF16String&)>;

    using AudienceRow::AudienceRow;

    void SetRenameFunction(RenameFunction inRename) { mRename = std::move(inRename); }

    /// The name that the row has already is not passed on.
    void OnNameEditChanged(const zkocore::UTF16String& inName)
    {
        if (inName != GetName() && mRename && mRename(GetTarget(), inName))
            SetName(inName);
    }

private:
    RenameFunction mRename;
};

} // namespace VNTUI
