#include <yrn/UIMultiTreeList.h>

#include <zkoui/UI_NodeBuilder.h>

namespace yrn {
namespace {

using namespace zkoui::ui;

template <class List>
UI_SubViewPtr MakeList(const LayoutAttributes& inAttributes)
{
    return zkocore::utility::MakeCounted<List>(inAttributes.GetNumber("headerHeight", List::kDefaultHeaderHeight),
                                               inAttributes.GetNumber("rowHeight", List::kDefaultRowHeight));
}

const UI_NodeBuilder::Registration kMultiColumnList("MultiColumnList", MakeList<MultiColumnList>);
const UI_NodeBuilder::Registration kMultiTreeList("UIMultiTreeList", MakeList<UIMultiTreeList>);

} // namespace
} // namespace yrn
