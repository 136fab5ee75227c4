#pragma once

#include <zkoui/OS_ResourceManager.h>
#include <zkoui/UI_Dialog.h>

namespace zkoui::ui {

/// A dialog built from a layout (see UI_NodeBuilder), whose root becomes the first child of the content view and
/// fixes the dialog's size. GetNodeForID finds its nodes.
class UI_ArchivedDialog : public UI_Dialog {
public:
    UI_ArchivedDialog(const drawing::SupplierInterface* inSupplier, const utility::OS_ResourceManager& inResources,
                      const std::string& inLayoutName, const UTF16String& inCaption, UI_Node* inParent);
};

} // namespace zkoui::ui
