#pragma once

#include <zkoui/UI_Node.h>

#include <optional>
#include <vector>

namespace zkoui::ui {

/// A context menu. Items are named by their IDs; an unknown ID is ignored. Choosing an item leaves its check mark
/// alone.
class OS_Menu : public zkocore::utility::RefCountedObject {
public:
    void AppendItem(int inID, const UTF16String& inText);
    void AppendSeparator();
    void RemoveAllItems() { mItems.clear(); }
    /// Separators count.
    std::size_t GetItemCount() const { return mItems.size(); }

    void SetItemChecked(int inID, bool inChecked);
    bool IsItemChecked(int inID) const;
    void SetItemEnabled(int inID, bool inEnabled);
    bool IsItemEnabled(int inID) const;

    /// Opens the menu at a point in inNode's coordinates and answers the ID chosen, if any.
    std::optional<int> RunContextMenu(UI_Node* inNode, const PointF& inPoint) const;

private:
    struct Item {
        std::optional<int> id; ///< none for a separator
        UTF16String text;
        std::optional<bool> checked = {}; ///< nothing for a plain command
        bool enabled = true;
    };

    std::vector<Item> mItems;
};

} // namespace zkoui::ui
