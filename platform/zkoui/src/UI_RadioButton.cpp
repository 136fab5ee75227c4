/*
 * Radio buttons that share a container form a group without any object to represent it: the
 * members are collected anew from the container whenever they are needed. A click turns its own
 * button on and all others off, and the arrow keys move both focus and choice by clicking a
 * neighbour.
 */
#include <zkoui/UI_RadioButton.h>

#include "ButtonPeer.h"
#include "ThemePainting.h"

#include <QRadioButton>

#include <algorithm>

namespace zkoui::controls {

UI_RadioButton::UI_RadioButton(const UTF16String& inText) : UI_Button(ui::MakePeer<ui::ButtonPeer<QRadioButton>>)
{
    // Qt's exclusion would keep SetValue from turning the last button off.
    GetButton().setAutoExclusive(false);
    SetText(inText);
}

std::vector<UI_RadioButton*> UI_RadioButton::GetGroup()
{
    const ui::UI_Container* container = UI_GetContainer();
    // Without a container the button is a group of its own.
    if (!container)
        return {this};

    std::vector<UI_RadioButton*> group;
    for (std::size_t i = 0; i < container->ChildSize(); ++i) {
        if (auto* radio = dynamic_cast<UI_RadioButton*>(container->ChildGet(i)))
            group.push_back(radio);
    }
    return group;
}

void UI_RadioButton::Clicked()
{
    for (UI_RadioButton* radio : GetGroup())
        radio->SetValue(radio == this);
}

bool UI_RadioButton::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    const bool backward = inEvent.IsKeyDown(ui::kKey_Left) || inEvent.IsKeyDown(ui::kKey_Up);
    if (!backward && !inEvent.IsKeyDown(ui::kKey_Right) && !inEvent.IsKeyDown(ui::kKey_Down))
        return UI_Button::UI_DoKeyboardEvent(inTarget, inEvent);

    std::vector<UI_RadioButton*> group = GetGroup();
    if (backward)
        std::reverse(group.begin(), group.end());
    // Brings this button to the front so that a plain forward search wraps around. In A B C D with
    // C current the order becomes C D A B, and backward, after the reversal, C B A D. The search
    // skips the first entry, which is this button.
    std::rotate(group.begin(), std::find(group.begin(), group.end(), this), group.end());
    const auto neighbour = std::find_if(group.begin() + 1, group.end(), [](const UI_RadioButton* inRadio) {
        return inRadio->UI_IsShown() && !inRadio->UI_IsDisabled();
    });
    if (neighbour != group.end()) {
        (*neighbour)->GetButton().setFocus(Qt::TabFocusReason);
        (*neighbour)->Click();
    }
    // Arrow keys count as handled even when no other button can be chosen.
    return true;
}

void UI_RadioButton::UI_Draw(drawing::DrawContext& ioContext)
{
    ui::DrawMarkedCaption(ioContext, UI_GetBoundsF(), ui::Mark::kDot, GetText(), GetFont(), GetControlState());
}

PointF UI_RadioButton::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    return ui::MeasureMarkedCaption(GetText(), GetFont());
}

} // namespace zkoui::controls
