#pragma once

#include "UIDriver.h"

#include <yrn/MultiColumnList.h>

namespace test {

/// The rows in view, each as its cells' texts with "|" between them and a leading "*" when it is selected.
inline std::vector<std::string> RowsOf(const yrn::MultiColumnList& inList)
{
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < inList.GetRowCount(); ++row) {
        if (inList.GetCell(row, 0) == nullptr)
            continue;
        std::string text = row == inList.GetSelectedRow() ? "*" : "";
        for (std::size_t column = 0; const UI_Node* cell = inList.GetCell(row, column); ++column)
            text += (column > 0 ? "|" : "") + zkocore::utility::UTF16to8(cell->UI_GetDisplayText());
        rows.push_back(text);
    }
    return rows;
}

} // namespace test
