/*
 * Shows a modal message box and translates between the enums of this interface and the toolkit's
 * button numbers. The type becomes a set of buttons with a default one, and the button pressed
 * becomes the Response.
 */
#include <VNT/VNTMessageBox.h>

#include <zkoui/UI_MessageBox.h>

namespace VNTUI {
namespace {

using namespace zkoui::dialogs::messagebox;

struct Buttons {
    int set;
    int defaultButton;
};

Buttons GetButtons(MessageBoxType inType)
{
    switch (inType) {
    case MessageBoxType::kOK:
        return {kButton_OK, kButton_OK};
    case MessageBoxType::kOKCancel:
        return {kButton_OK | kButton_Cancel, kButton_OK};
    case MessageBoxType::kYesNo:
        return {kButton_Yes | kButton_No, kButton_Yes};
    case MessageBoxType::kYesNoCancel:
        return {kButton_Yes | kButton_No | kButton_Cancel, kButton_Yes};
    }
    // A number outside the enumerators is passed on unchanged, both as the button set and as the
    // default button.
    return {static_cast<int>(inType), static_cast<int>(inType)};
}

Response GetResponse(int inButton)
{
    switch (inButton) {
    case kButton_OK:
        return Response::kOK;
    case kButton_Yes:
        return Response::kYes;
    case kButton_No:
        return Response::kNo;
    // Covers the Cancel button and whatever else RunModal may answer, so callers see just these
    // four responses.
    default:
        return Response::kCancel;
    }
}

} // namespace

Response VNTMessageBox(const zkoui::drawing::SupplierInterface* inSupplier, zkoui::ui::UI_Node* inParent,
                       const zkocore::UTF16String& inCaption, const zkocore::UTF16String& inText, MessageBoxType inType,
                       Icon inIcon)
{
    const Buttons buttons = GetButtons(inType);
    // The icon is cast without a table, so the numbers of Icon must be those that UI_MessageBox
    // expects.
    zkoui::dialogs::UI_MessageBox box(inSupplier, inCaption, inText, buttons.set, buttons.defaultButton,
                                      static_cast<int>(inIcon), inParent);
    return GetResponse(box.RunModal());
}

} // namespace VNTUI
