#pragma once

#include <zkoui/UI_Button.h>

class QTabBar;

namespace zkoui::controls {

/// A strip of tabs with an optional panel-menu button at its right end, whose node ID is kPanelMenuButtonID. Tabs that
/// do not fit scroll. The front tab only changes by the user's choice or BringTabToFront.
class UI_TabWell : public ui::UI_SubView {
public:
    enum Action : int { kAction_TabChosen = 0, kAction_PanelMenu = 4 };

    static constexpr const char* kPanelMenuButtonID = "PanelMenu";

    /// inIndex is the front tab; inRect is that tab's or the button's rectangle in the well's coordinates.
    using ActionCallback = std::function<void(Action inAction, int inIndex, const RectF& inRect)>;

    UI_TabWell(ActionCallback inCallback, bool inHasPanelMenu);

    /// An index out of range appends. The first tab comes to the front.
    void InsertTab(const UTF16String& inName, int inIndex);
    int GetTabCount() const;
    void SetTabName(int inIndex, const UTF16String& inName);
    UTF16String GetTabName(int inIndex) const;
    RectF GetTabRect(int inIndex) const;
    /// Calls no callback.
    void BringTabToFront(int inIndex);
    /// -1 without tabs.
    int GetFrontTab() const;

    /// The strip is one row at any width.
    static constexpr float kHeight = 24.0f;

    void UI_Draw(drawing::DrawContext& ioContext) override;
    void UI_SizeChanged(const RectF& inBounds) override;

private:
    QTabBar& GetTabBar() const;

    ActionCallback mCallback;
    ui::UI_SubViewPtr mTabs;
    boost::intrusive_ptr<UI_Button> mMenuButton;
};

} // namespace zkoui::controls
