/*
 * Holds the kinds of place where the simulated user can be busy and draws one of them by weight.
 */
#include "Interest.h"

#include "CuePointsView.h"
#include "ParamListView.h"
#include "PreviewTab.h"
#include "Screen.h"

namespace test {

namespace {

template <class View>
bool IsA(const QWidget& inWidget)
{
    return AsNode<View>(inWidget) != nullptr;
}

bool IsPanelMenu(const QWidget& inWidget)
{
    return GetClassName(inWidget) == "PanelMenuButton";
}

bool IsPresetControl(const QWidget& inWidget)
{
    const auto* node = AsNode<zkoui::ui::UI_Node>(inWidget);
    return node && node->UI_GetToolTip().find(u"Preset") != zkocore::UTF16String::npos;
}

// The weights add up to 14. A draw of 7 passes the two entries of weight 3, leaving 1, and so
// picks the PreviewTab. The first entry matches no widget.
constexpr Interest kInterests[] = {
    {nullptr, [](const QWidget&) { return false; }, 3},
    {nullptr, IsA<VNTUI::ParamListView>, 3},
    {nullptr, IsA<VNTUI::PreviewTab>, 2},
    {nullptr, IsPresetControl, 2},
    {u"Glimmer Video", IsA<VNTUI::CuePointsView>, 2},
    {u"Windows Media", IsPanelMenu, 2},
};

} // namespace

const Interest& PickInterest(Dice& ioDice)
{
    return ioDice.PickByWeight(kInterests);
}

} // namespace test
