/*
 * Gives a host the calls to start the library, make a dialog, add panels, run it and dispose of
 * it. Starting publishes the error and string functions through the host's core, and a dialog can
 * be made only while sUsers is above zero. MetafoldMake_Internal parses the host's packet into a
 * Dialog, and MetafoldDoMetafoldDialog passes that to a MetadataPanel and stores the edited packet
 * once the client's callback agrees. The Dialog holds the packet both parsed and as bytes, and the
 * two are replaced together.
 */
#include <Metafold/Metafold.h>

#include "MetadataPanel.h"

#include <zkoui/Application.h>

#include <QLocale>

#include <memory>

namespace corvane::metafold {

struct ErrorRecord {
    Status status = kStatusOK;
};

struct StringRecord {
    std::string bytes;
};

struct Dialog {
    CorvaneXMP::Packet packet;
    QLocale locale;
    QWidget* parentWindow = nullptr;
    std::vector<PanelNumber> panels;
    // The host reaches this record through resultPacket, so the pointer it holds is good only
    // until MetafoldDispose.
    StringRecord result;
};

namespace {

// Starts still to be matched by a terminate, including those that returned kStatusAlreadyStarted.
int sUsers = 0;
GRV::UnregisterInterfaceProc sUnregisterInterface = nullptr;

// The length is explicit, so zero bytes inside the text are kept. outError must point to a record,
// as it is written on success too.
StringRecord* NewString(const char* inBytes, std::size_t inLength, ErrorRecord* outError)
{
    try {
        outError->status = kStatusOK;
        return new StringRecord{{inBytes, inLength}};
    } catch (const std::bad_alloc&) {
        outError->status = kStatusOutOfMemory;
        return nullptr;
    }
}

// Null reads as empty text of length 0, which lets CopyString turn null into a new empty string.
const char* GetStringData(const StringRecord* inString)
{
    return inString != nullptr ? inString->bytes.c_str() : "";
}

std::size_t GetStringLength(const StringRecord* inString)
{
    return inString != nullptr ? inString->bytes.size() : 0;
}

StringRecord* CopyString(const StringRecord* inString, ErrorRecord* outError)
{
    return NewString(GetStringData(inString), GetStringLength(inString), outError);
}

void PublishSuites(GRV::RegisterProcAddressProc inRegister)
{
    // The unary plus on the lambdas below makes them function pointers, which auto* needs to
    // deduce its type.
    const auto publish = [&](const char* inSuite, const GRV::ProcName& inName, auto* inFunction) {
        inRegister(inSuite, inName.method, inName.procedure, GRV::ToProc(inFunction));
    };
    publish(
        kErrorContainerSuite, kNewErrorContainer, +[] { return new (std::nothrow) ErrorRecord; });
    publish(
        kErrorContainerSuite, kFreeErrorContainer, +[](ErrorRecord* inRecord) { delete inRecord; });
    publish(
        kErrorContainerSuite, kGetStatus, +[](const ErrorRecord* inRecord) { return inRecord->status; });
    publish(kStringSuite, kNewString, NewString);
    publish(kStringSuite, kCopyString, CopyString);
    publish(
        kStringSuite, kFreeString, +[](StringRecord* inString) { delete inString; });
    publish(kStringSuite, kGetStringData, GetStringData);
    publish(kStringSuite, kGetStringLength, GetStringLength);
}

} // namespace

Status MetafoldInitializeMetafoldLibraryWithGRV(GRV::Core inCore)
{
    if (inCore == nullptr)
        return kStatusBadParameter;
    // A repeated start publishes nothing again, yet it needs its own terminate although its status
    // is not kStatusOK.
    if (sUsers > 0) {
        ++sUsers;
        return kStatusAlreadyStarted;
    }

    const auto registerProc = GRV::FindCoreProc<GRV::RegisterProcAddressProc>(inCore, GRV::kRegisterProcAddress);
    sUnregisterInterface = GRV::FindCoreProc<GRV::UnregisterInterfaceProc>(inCore, GRV::kUnregisterInterface);
    // On failure sUsers stays 0, so a later start tries again and a terminate does nothing.
    if (registerProc == nullptr || sUnregisterInterface == nullptr)
        return kStatusNotStarted;
    PublishSuites(registerProc);
    sUsers = 1;
    return kStatusOK;
}

void MetafoldTerminateMetafoldLibrary()
{
    // After two starts, the first terminate takes the count from 2 to 1 and stops here; the second
    // reaches 0 and withdraws the suites.
    if (sUsers == 0 || --sUsers > 0)
        return;
    sUnregisterInterface(kStringSuite);
    sUnregisterInterface(kErrorContainerSuite);
}

DialogInitRecord DefaultMetafoldDialogInitRecord_Internal()
{
    return {nullptr, "en_US", nullptr, nullptr, nullptr};
}

Status MetafoldMake_Internal(DialogInitRecord* ioRecord, Dialog** outDialog)
{
    if (ioRecord == nullptr || outDialog == nullptr)
        return kStatusBadParameter;
    if (sUsers == 0)
        return kStatusNotStarted;

    // Owned here until the release below, so a packet that fails to parse frees the dialog and
    // leaves the record and outDialog untouched.
    auto dialog = std::make_unique<Dialog>();
    try {
        if (GetStringLength(ioRecord->packet) > 0) {
            dialog->packet = CorvaneXMP::Packet::Parse(ioRecord->packet->bytes);
            dialog->result = *ioRecord->packet;
        }
    } catch (const CorvaneXMP::Failure&) {
        return kStatusBadPacket;
    }
    dialog->locale = QLocale(QString(ioRecord->locale));
    dialog->parentWindow = ioRecord->parentWindow;
    ioRecord->resultPacket = &dialog->result;
    *outDialog = dialog.release();
    return kStatusOK;
}

void MetafoldDispose(Dialog* inDialog)
{
    delete inDialog;
}

Status MetafoldAddPanel2(Dialog* ioDialog, std::int32_t inPanel)
{
    if (ioDialog == nullptr || inPanel < kPanelDescription || inPanel > kPanelAllProperties)
        return kStatusBadParameter;
    ioDialog->panels.push_back(static_cast<PanelNumber>(inPanel));
    return kStatusOK;
}

ClientCallback MetafoldDefaultClientCallback()
{
    return [](const StringRecord*) { return true; };
}

Status MetafoldDoMetafoldDialog(Dialog* ioDialog, ClientCallback inCallback, bool* outChanged)
{
    if (ioDialog == nullptr || inCallback == nullptr || outChanged == nullptr)
        return kStatusBadParameter;

    *outChanged = false;
    const zkoui::Application toolkit;
    MetadataPanel panel(ioDialog->packet, ioDialog->panels, ioDialog->parentWindow);
    toolkit.ApplyTheme(panel);
    panel.setLocale(ioDialog->locale);
    // When the callback refuses, the same panel is shown again with the user's edits still in it.
    // The loop ends on cancel, on acceptance without edits, or once the callback returns true.
    while (!*outChanged && panel.exec() == QDialog::Accepted && panel.IsEdited()) {
        CorvaneXMP::Packet packet = panel.GetEditedPacket();
        StringRecord edited{packet.Serialize()};
        *outChanged = inCallback(&edited);
        // Moving into the existing record keeps its address, so resultPacket now shows the new
        // bytes, but a data pointer fetched from it earlier is no longer valid.
        if (*outChanged) {
            ioDialog->packet = std::move(packet);
            ioDialog->result = std::move(edited);
        }
    }
    return kStatusOK;
}

} // namespace corvane::metafold
