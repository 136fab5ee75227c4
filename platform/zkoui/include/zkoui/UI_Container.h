#pragma once

#include <zkoui/UI_Node.h>

#include <functional>
#include <string_view>
#include <vector>

namespace zkoui::ui {

/// A node with children, each held by one reference. Their order is the order of the Tab key; where they overlap, the
/// one added last lies on top.
class UI_Container : public UI_Node {
public:
    ~UI_Container() override;

    /// A child that has a container leaves it first.
    void ChildPushBack(const UI_NodePtr& inChild);
    /// An index past the end appends.
    void ChildInsert(std::size_t inIndex, const UI_NodePtr& inChild);
    /// Does nothing for a node that is not a child.
    void ChildRemove(UI_Node* inChild);
    void DeleteChildren();
    std::size_t ChildSize() const { return mChildren.size(); }
    /// Null for an index past the end.
    UI_Node* ChildGet(std::size_t inIndex) const;
    /// A stable sort.
    void SortChildren(const std::function<bool(const UI_Node&, const UI_Node&)>& inComesBefore);

    /// Makes a T from the arguments and appends it.
    template <typename T, typename... Arguments>
    boost::intrusive_ptr<T> AddChild(Arguments&&... inArguments)
    {
        boost::intrusive_ptr<T> child(new T(std::forward<Arguments>(inArguments)...));
        ChildPushBack(child);
        return child;
    }

    /// The first of this node and its descendants that has the ID, or null.
    UI_Node* GetNodeForID(std::string_view inID);
    /// The same as a T; a node that is missing or of another class raises the conversion error.
    template <typename T>
    boost::intrusive_ptr<T> GetNodeForID(std::string_view inID)
    {
        return CheckedCast<T>(GetNodeForID(inID));
    }

    /// While on, every change of size moves the children's edges as their LayoutBinding says.
    void SetLayoutChildren(bool inLayOut) { mLaysOutChildren = inLayOut; }

protected:
    explicit UI_Container(PeerFactory inMakePeer);

private:
    void ApplyLayoutBindings(const PointF& inGrowth) override;
    void NotifyTree(NodeChange inChange) override;

    std::vector<UI_NodePtr> mChildren;
    bool mLaysOutChildren = false;
};

} // namespace zkoui::ui
