/*
 * Fills a dialog with the node tree built from a named layout in the resources, then fixes its
 * size.
 */
#include <zkoui/UI_ArchivedDialog.h>

#include <zkoui/UI_NodeBuilder.h>

namespace zkoui::ui {

UI_ArchivedDialog::UI_ArchivedDialog(const drawing::SupplierInterface* inSupplier,
                                     const utility::OS_ResourceManager& inResources, const std::string& inLayoutName,
                                     const UTF16String& inCaption, UI_Node* inParent)
    : UI_Dialog(inSupplier, inCaption, {}, inParent)
{
    const UI_SubViewPtr root = UI_NodeBuilder::Build(inResources, inLayoutName);
    GetContentView()->ChildPushBack(root);
    // Taking the corner counts the root's offset too: 200 wide at 10 asks for 210.
    SetContentSize(root->UI_GetLocalRectF().BottomRight());
    FixSize();
}

} // namespace zkoui::ui
