#pragma once

#include <yrn/MultiColumnList.h>

namespace yrn {

/// The data of one row of a UIMultiTreeList.
class UIMultiTreeListNode : public zkocore::utility::RefCountedObject {
public:
    virtual zkoui::UTF16String GetColumnText(std::size_t inColumn) const = 0;
    /// Called when the row comes into view; the base makes a label of the column's text. The view goes before the
    /// list lets go of the node.
    virtual zkoui::ui::UI_NodePtr MakeCell(std::size_t inColumn);
};

using UIMultiTreeListNodePtr = boost::intrusive_ptr<UIMultiTreeListNode>;

/// Hears what the user does in a UIMultiTreeList. The input operations answer true for handled.
class UIMultiTreeListController {
public:
    virtual ~UIMultiTreeListController() = default;

    virtual void OnSelectionChanged() {}
    /// The point is in the list's coordinates.
    virtual bool OnDoubleClick(const zkoui::PointF&, UIMultiTreeListNode&) { return false; }
    /// Is offered each key before the list.
    virtual bool OnKeyEvent(const zkoui::ui::KeyboardEvent&) { return false; }
};

/// A list that holds its rows as nodes, in the order they were inserted. Add and remove rows only by the operations
/// below. In a layout: <UIMultiTreeList headerHeight="20"/>.
class UIMultiTreeList : public MultiColumnList {
public:
    explicit UIMultiTreeList(float inHeaderHeight = kDefaultHeaderHeight, float inRowHeight = kDefaultRowHeight);

    void SetController(std::unique_ptr<UIMultiTreeListController> inController);

    void InsertItem(const UIMultiTreeListNodePtr& inNode);
    void RemoveItem(const UIMultiTreeListNode& inNode);
    void RemoveItems();
    const std::vector<UIMultiTreeListNodePtr>& GetItems() const { return mNodes; }

    /// Null without a selection.
    UIMultiTreeListNode* GetSelectedEntry() const;
    /// Neither of the two tells the controller. The last row has no next one and stays selected.
    void SelectEntry(const UIMultiTreeListNode& inNode);
    void SelectNext();

    /// The row of a node; the row count for one that is not in the list.
    std::size_t FindEntry(const UIMultiTreeListNode& inNode) const;

    bool UI_DoMouseEvent(UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override;

private:
    std::vector<UIMultiTreeListNodePtr> mNodes;
    std::unique_ptr<UIMultiTreeListController> mController = std::make_unique<UIMultiTreeListController>();
};

} // namespace yrn
