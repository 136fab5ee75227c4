#pragma once

#include <GRV/GRV.h>
#include <zkocore/Module.h>

class QWidget;

/// The metadata panel library: a modal dialog that edits an XMP packet. UI thread only.
/// Texts cross its edge as handles of its string suite, which it publishes through the binding library.
namespace corvane::metafold {

using Status = std::int32_t;
inline constexpr Status kStatusOK = 0;
inline constexpr Status kStatusBadParameter = 1;
inline constexpr Status kStatusNotStarted = 2;
inline constexpr Status kStatusBadPacket = 3;
inline constexpr Status kStatusOutOfMemory = 4;
inline constexpr Status kStatusAlreadyStarted = 7;

/// Where a call of the string suite leaves its status.
struct ErrorRecord;
inline constexpr char kErrorContainerSuite[] = "MFOLD_ErrorContainerInterface";
inline constexpr GRV::ProcName kNewErrorContainer{"New", "MFOLD_NewErrorContainerProc"};
inline constexpr GRV::ProcName kFreeErrorContainer{"Free", "MFOLD_FreeErrorContainerProc"};
inline constexpr GRV::ProcName kGetStatus{"GetStatus", "MFOLD_GetStatusProc"};
using NewErrorContainerProc = ErrorRecord* (*)();
using FreeErrorContainerProc = void (*)(ErrorRecord* inRecord);
using GetStatusProc = Status (*)(const ErrorRecord* inRecord);

/// A byte string. A null handle is the empty string.
struct StringRecord;
inline constexpr char kStringSuite[] = "MFOLD_GenStringInterface";
inline constexpr GRV::ProcName kNewString{"New", "MFOLD_NewStringProc"};
inline constexpr GRV::ProcName kCopyString{"Copy", "MFOLD_CopyStringProc"};
inline constexpr GRV::ProcName kFreeString{"Free", "MFOLD_FreeStringProc"};
inline constexpr GRV::ProcName kGetStringData{"GetData", "MFOLD_GetStringDataProc"};
inline constexpr GRV::ProcName kGetStringLength{"GetLength", "MFOLD_GetStringLengthProc"};
using NewStringProc = StringRecord* (*)(const char* inBytes, std::size_t inLength, ErrorRecord* outError);
using CopyStringProc = StringRecord* (*)(const StringRecord* inString, ErrorRecord* outError);
using FreeStringProc = void (*)(StringRecord* inString);
using GetStringDataProc = const char* (*)(const StringRecord* inString);
using GetStringLengthProc = std::size_t (*)(const StringRecord* inString);

enum PanelNumber : std::int32_t {
    kPanelDescription = 0,
    kPanelAudio = 1,
    kPanelVideo = 2,
    kPanelAllProperties = 3,
};

struct DialogInitRecord {
    const StringRecord* packet;
    const char* locale; ///< As "en_US".
    const zkocore::ModuleInstance* module;
    QWidget* parentWindow;

    /// Set by the make call and owned by the dialog: the packet as the user last confirmed it.
    const StringRecord* resultPacket;
};

struct Dialog;

/// Asked before an edit is accepted; false keeps the dialog open.
using ClientCallback = bool (*)(const StringRecord* inEditedPacket);

/// Counted: a start that finds the library running answers kStatusAlreadyStarted, and needs its own stop.
Status MetafoldInitializeMetafoldLibraryWithGRV(GRV::Core inCore);
void MetafoldTerminateMetafoldLibrary();

DialogInitRecord DefaultMetafoldDialogInitRecord_Internal();
Status MetafoldMake_Internal(DialogInitRecord* ioRecord, Dialog** outDialog);
void MetafoldDispose(Dialog* inDialog);

/// The pages appear in the order they are added.
Status MetafoldAddPanel2(Dialog* ioDialog, std::int32_t inPanel);

/// Accepts every edit.
ClientCallback MetafoldDefaultClientCallback();

/// Runs modally. outChanged is true only when the user changed something and confirmed.
Status MetafoldDoMetafoldDialog(Dialog* ioDialog, ClientCallback inCallback, bool* outChanged);

} // namespace corvane::metafold
