#pragma once

#include <zkoui/UI_Node.h>

namespace zkoui::dialogs {

namespace messagebox {

enum Button : int { kButton_OK = 0x1, kButton_Yes = 0x2, kButton_No = 0x8, kButton_Cancel = 0x100 };
enum Icon : int { kIcon_None = 0, kIcon_Error = 1, kIcon_Warning = 2, kIcon_Information = 3 };

/// Runs a UI_MessageBox and answers the Button that closed it.
int Messagebox(const drawing::SupplierInterface* inSupplier, const UTF16String& inCaption, const UTF16String& inText,
               int inButtons, int inDefaultButton, int inIcon, ui::UI_Node* inParent);

} // namespace messagebox

/// A modal message in plain text. Escape and the close box answer Cancel, else No, else OK.
class UI_MessageBox {
public:
    /// inButtons is a set of messagebox::Button; a set without any of them shows OK. inParent may be null.
    UI_MessageBox(const drawing::SupplierInterface* inSupplier, UTF16String inCaption, UTF16String inText,
                  int inButtons, int inDefaultButton, int inIcon, ui::UI_Node* inParent);

    /// Answers the messagebox::Button that closed the box.
    int RunModal();

private:
    Application mApplication;
    UTF16String mCaption;
    UTF16String mText;
    int mButtons;
    int mDefaultButton;
    int mIcon;
    ui::UI_Node* mParent;
};

} // namespace zkoui::dialogs
