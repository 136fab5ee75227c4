#pragma once

#include <zkoui/UI_TabWell.h>

#include <vector>

namespace VNTUI {

/// A strip of tabs above one content view for each tab, of which only the selected one is shown. The tabs are named
/// by IDs of the caller's choice; an unknown ID is ignored.
class VNTTabView : public zkoui::ui::UI_SubView {
public:
    static constexpr int kNoTab = -1;
    static constexpr int kAppend = -1;

    /// Takes a reference to the view. Does nothing when the ID is in use. An index out of range appends.
    virtual void AddTab(const zkoui::ui::UI_NodePtr& inView, const zkoui::UTF16String& inName, int inTabID,
                        int inIndex);
    virtual void SelectTabByID(int inTabID);
    virtual void RenameTab(int inTabID, const zkoui::UTF16String& inName);
    /// kNoTab until a tab is added.
    virtual int GetSelectedIndex() const { return mSelectedIndex; }
    /// An index out of range leaves no content view shown.
    virtual void SelectTab(int inIndex);

    /// The user chose a tab; the operations above do not call this.
    virtual void OnTabSelected(int inTabID) = 0;
    /// The user asks for the panel menu, which belongs at this point of the view.
    virtual void OnPanelMenu(const zkoui::PointF& inPoint) = 0;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_WantsKeyboardFocus() const override { return true; }
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

protected:
    explicit VNTTabView(bool inHasPanelMenu);

private:
    using TabWell = zkoui::controls::UI_TabWell;

    bool IsTabIndex(int inIndex) const;
    int FindTab(int inTabID) const;
    void OnTabWellAction(TabWell::Action inAction, int inIndex, const zkoui::RectF& inRect);

    boost::intrusive_ptr<TabWell> mTabWell;
    zkoui::ui::UI_SubViewPtr mContent;
    int mSelectedIndex = kNoTab;
    std::vector<int> mTabIDs; ///< In the order of the strip.
};

} // namespace VNTUI
