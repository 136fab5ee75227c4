/*
 * Runs node handlers so that an exception ends in an error box instead of passing into the caller.
 * Deliver skips nodes whose tree is going down, keeps the node referenced while the handler runs,
 * and hands the text of a failure to ShowError. Contract failures reach the same box through
 * ShowContractDialog.
 */
#include "Delivery.h"

#include "Peer.h"

#include <zkoui/UI_Container.h>
#include <zkoui/UI_MessageBox.h>

#include <zkocore/Localizer.h>

#include <QCoreApplication>
#include <QThread>

namespace zkoui::ui {

namespace {

using zkocore::Localize;
using zkocore::utility::UTF8to16;

bool IsTreeBeingDestroyed(const UI_Node& inNode)
{
    for (const UI_Node* node = &inNode; node; node = node->UI_GetContainer()) {
        if (node->IsBeingDestroyed() || Peer::Of(*node).IsClosingDown())
            return true;
    }
    return false;
}

void ShowError(const UTF16String& inText)
{
    namespace box = dialogs::messagebox;
    // A modal loop can be entered neither from a paint event nor from another thread.
    QCoreApplication* application = QCoreApplication::instance();
    // The queued call enters ShowError again on the application's thread, where this test is
    // repeated. The text is captured by copy because the caller's string may be gone by then.
    if (QThread::currentThread() != application->thread() || DrawingScope::IsOpen()) {
        QMetaObject::invokeMethod(
            application, [inText] { ShowError(inText); }, Qt::QueuedConnection);
        return;
    }
    box::Messagebox(nullptr, Localize("$$$/zko/ui/ErrorCaption=Error"), inText, box::kButton_OK, box::kButton_OK,
                    box::kIcon_Error, nullptr);
}

} // namespace

UI_NodePtr Hold(UI_Node* inNode)
{
    // At a count of zero no intrusive_ptr owns the node, and a temporary one would destroy it on
    // release.
    return inNode && inNode->GetReferenceCount() > 0 ? inNode : nullptr;
}

bool Deliver(UI_Node& inNode, const std::function<void()>& inHandler)
{
    // A skipped handler counts as success; false only means that the handler threw.
    if (IsTreeBeingDestroyed(inNode))
        return true;

    const DeliveryScope scope;
    const UI_NodePtr hold = Hold(&inNode);
    UTF16String error;
    try {
        inHandler();
        return true;
    } catch (const std::exception& exception) {
        error = UTF8to16(exception.what());
    } catch (...) {
        error = Localize("$$$/zko/ui/UnknownError=Unknown Error");
    }
    ShowError(error);
    return false;
}

void ShowContractDialog(const char* inExpression, const char* inFile, int inLine)
{
    ShowError(Localize("$$$/zko/ui/ContractViolation=An internal check has failed: @0\n\n@1, line @2",
                       {UTF8to16(inExpression), UTF8to16(inFile), zkocore::utility::NumberToString(inLine)}));
}

} // namespace zkoui::ui
