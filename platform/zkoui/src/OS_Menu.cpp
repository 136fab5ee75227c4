/*
 * Keeps a list of menu entries and builds a new QMenu from it each time the menu is run, so the
 * check and enabled states live here rather than in Qt. Separators are entries without an ID,
 * which the setters and getters pass over.
 */
#include <zkoui/OS_Menu.h>

#include "ModalRun.h"
#include "QtConversions.h"

#include <QMenu>

#include <algorithm>

namespace zkoui::ui {

void OS_Menu::AppendItem(int inID, const UTF16String& inText)
{
    mItems.push_back({inID, inText});
}

void OS_Menu::AppendSeparator()
{
    mItems.emplace_back();
}

void OS_Menu::SetItemChecked(int inID, bool inChecked)
{
    for (Item& item : mItems) {
        if (item.id == inID)
            item.checked = inChecked;
    }
}

bool OS_Menu::IsItemChecked(int inID) const
{
    return std::any_of(mItems.begin(), mItems.end(),
                       [&](const Item& inItem) { return inItem.id == inID && inItem.checked.value_or(false); });
}

void OS_Menu::SetItemEnabled(int inID, bool inEnabled)
{
    for (Item& item : mItems) {
        if (item.id == inID)
            item.enabled = inEnabled;
    }
}

bool OS_Menu::IsItemEnabled(int inID) const
{
    return std::any_of(mItems.begin(), mItems.end(),
                       [&](const Item& inItem) { return inItem.id == inID && inItem.enabled; });
}

std::optional<int> OS_Menu::RunContextMenu(UI_Node* inNode, const PointF& inPoint) const
{
    ZKO_REQUIRE(inNode, "inNode!=NULL");
    const ModalRun run(inNode);
    QMenu menu(run.GetParent());
    for (const Item& item : mItems) {
        QAction* action = item.id ? menu.addAction(ToQtCaption(item.text)) : menu.addSeparator();
        action->setData(item.id.value_or(0));
        // Only an item whose check state has been set, even to false, becomes checkable.
        action->setCheckable(item.checked.has_value());
        action->setChecked(item.checked.value_or(false));
        action->setEnabled(item.enabled);
    }
    Toolkit::Get().ApplyWindowTheme(menu);

    const QAction* chosen = menu.exec(inNode->UI_GetPlatformView()->mapToGlobal(ToQt(inPoint).toPoint()));
    // No action means that the menu was dismissed. The caller then gets no ID at all rather than
    // 0, which an item may have.
    return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

} // namespace zkoui::ui
