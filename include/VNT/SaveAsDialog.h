#pragma once

#include <VNT/Export.h>
#include <ZUP/Unknown.h>
#include <zkocore/String.h>

namespace KXR {
class IExporterModule;
}
namespace zkoui::ui {
class UI_Node;
}

namespace VNTUI::Dialogs {

/// Asks for an output file with the extension, which may be given with or without its dot. The module, which may
/// be empty, decides whether the filter speaks of video, audio or still files.
/// Cancelling leaves ioPath as it was. outExists, which may be null, tells whether a file was chosen that exists.
VNT_EXPORT void DisplaySaveAsDialog(zkoui::ui::UI_Node* inParent, zkocore::UTF16String& ioPath,
                                    const zkocore::UTF16String& inDefaultDirectory,
                                    const zkocore::UTF16String& inDefaultFileName,
                                    const zkocore::UTF16String& inExtension,
                                    ZUP::InterfaceRef<KXR::IExporterModule> inModule, bool* outExists);

} // namespace VNTUI::Dialogs
