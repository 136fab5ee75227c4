/*
 * A strip of tabs with an optional panel menu button at its right, both reporting through one
 * callback. The QTabBar inside the strip holds the names, the order and the front tab, and no copy
 * is kept here, so the accessors ask it directly. Its currentChanged signal becomes
 * kAction_TabChosen; InsertTab and BringTabToFront block that signal, so that changes made by the
 * program are not reported as the user's choice.
 */
#include <zkoui/UI_TabWell.h>

#include "Peer.h"
#include "ThemePainting.h"

#include <zkoui/UI_PictureButton.h>

#include <zkocore/Localizer.h>

#include <QTabBar>

namespace zkoui::controls {

namespace {

constexpr float kMenuButtonWidth = 22.0f;
constexpr float kMenuButtonInset = 3.0f;

class TabBarPeer : public ui::PeerOf<QTabBar> {
public:
    TabBarPeer()
    {
        mPaintsNatively = true;
        setDrawBase(false);
        setExpanding(false);
        // Names are never shortened; when the tabs do not fit, the scroll buttons reach the rest.
        setElideMode(Qt::ElideNone);
        setUsesScrollButtons(true);
    }
};

/// Tab reaches the strip, but a click leaves the focus to the view that owns the well.
class TabStrip : public ui::UI_SubView {
public:
    TabStrip() : UI_SubView(ui::MakePeer<TabBarPeer>) {}

    bool UI_IsTabStop() const override { return true; }

    bool UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent) override
    {
        // Wheel events are kept from the base class and reported as not handled.
        return !inEvent.IsAction(ui::kMouse_Wheel) && UI_SubView::UI_DoMouseEvent(inTarget, inEvent);
    }
};

class PanelMenuButton : public UI_PictureButton {
public:
    PanelMenuButton()
    {
        UI_SetNodeID(UI_TabWell::kPanelMenuButtonID);
        UI_SetToolTip(zkocore::Localize("$$$/zko/ui/PanelMenu=Panel Menu"));
    }

    void UI_Draw(drawing::DrawContext& ioContext) override
    {
        constexpr float kLineWidth = 10.0f;
        UI_PictureButton::UI_Draw(ioContext);
        const PointF center = UI_GetBoundsF().Center();
        // Three lines, each 1 high and 3 apart: with the centre at 11 they start at 7, 10 and 13.
        // They go over the face that the base class has just drawn.
        for (const float offset : {-4.0f, -1.0f, 2.0f})
            ioContext.FillRect(ui::TextColorFor(GetControlState()),
                               {center.x - kLineWidth / 2, center.y + offset, kLineWidth, 1});
    }
};

} // namespace

UI_TabWell::UI_TabWell(ActionCallback inCallback, bool inHasPanelMenu)
    : mCallback(std::move(inCallback)), mTabs(AddChild<TabStrip>())
{
    mTabs->UI_SetAccessibleName(zkocore::Localize("$$$/zko/ui/Tabs=Tabs"));
    GetPeer().Connect(&GetTabBar(), &QTabBar::currentChanged, [this] {
        // Whatever the callback does with the focus, the arrow keys must be able to go on to the next tab.
        const bool byKeyboard = mTabs->UI_HasKeyboardFocus();
        mCallback(kAction_TabChosen, GetFrontTab(), GetTabRect(GetFrontTab()));
        if (byKeyboard)
            GetTabBar().setFocus(Qt::TabFocusReason);
    });

    if (inHasPanelMenu) {
        mMenuButton = AddChild<PanelMenuButton>();
        mMenuButton->NotifyWhenChanged([this](const UI_ControlChangedMessage&) {
            // Keeps the well alive until the callback returns, even if the callback drops the last
            // other reference to it.
            const ui::UI_NodePtr hold = ui::Hold(this);
            mCallback(kAction_PanelMenu, GetFrontTab(), mMenuButton->UI_GetLocalRectF());
        });
    }
}

QTabBar& UI_TabWell::GetTabBar() const
{
    // The cast is sound only because TabStrip is always built with TabBarPeer, which derives from
    // QTabBar.
    return *static_cast<QTabBar*>(mTabs->UI_GetPlatformView());
}

void UI_TabWell::InsertTab(const UTF16String& inName, int inIndex)
{
    // QTabBar makes the first tab inserted the current one, which would otherwise signal a choice.
    const QSignalBlocker blocker(GetTabBar());
    GetTabBar().insertTab(inIndex, ToQtCaption(inName));
}

int UI_TabWell::GetTabCount() const
{
    return GetTabBar().count();
}

void UI_TabWell::SetTabName(int inIndex, const UTF16String& inName)
{
    GetTabBar().setTabText(inIndex, ToQtCaption(inName));
}

UTF16String UI_TabWell::GetTabName(int inIndex) const
{
    // In a tab's caption a single ampersand marks a shortcut key and a doubled one stands for
    // itself, so "Cut && Paste" is returned as "Cut & Paste".
    return GetTabBar().tabText(inIndex).replace(QStringLiteral("&&"), QStringLiteral("&")).toStdU16String();
}

RectF UI_TabWell::GetTabRect(int inIndex) const
{
    // The rectangle is in the strip's coordinates, which match the well's because UI_SizeChanged
    // puts the strip at the origin.
    return FromQt(QRectF(GetTabBar().tabRect(inIndex)));
}

void UI_TabWell::BringTabToFront(int inIndex)
{
    const QSignalBlocker blocker(GetTabBar());
    GetTabBar().setCurrentIndex(inIndex);
}

int UI_TabWell::GetFrontTab() const
{
    // Gives -1 when there are no tabs.
    return GetTabBar().currentIndex();
}

void UI_TabWell::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF bounds = UI_GetBoundsF();
    ioContext.FillRect(ui::GetColor(ui::kColor_FieldAlternate), bounds);
    ioContext.FillRect(ui::GetColor(ui::kColor_Border), {0, bounds.height - 1, bounds.width, 1});
}

void UI_TabWell::UI_SizeChanged(const RectF& inBounds)
{
    // The button's width and an inset on either side come off the strip: of 300, the tabs get 272
    // and the button runs from 275 to 297.
    const float tabsWidth = inBounds.width - (mMenuButton ? kMenuButtonWidth + 2 * kMenuButtonInset : 0);
    mTabs->UI_SetLocalRectF({0, 0, tabsWidth, inBounds.height});
    if (mMenuButton)
        mMenuButton->UI_SetLocalRectF(
            RectF::FromEdges(tabsWidth, 0, inBounds.width, inBounds.height).Inset(kMenuButtonInset));
}

} // namespace zkoui::controls
