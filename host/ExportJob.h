#pragma once

#include "Clip.h"
#include "Options.h"

#include <VNT/IVNTSettingsDlg.h>
#include <zkoui/Application.h>
#include <zkoui/OS_Window.h>

namespace host {

/// One use of the dialog, from the options to the report. Failures are thrown as std::runtime_error with a message
/// for the user; only an unreachable display ends the process at once. The formats must be installed and the library
/// initialised.
class ExportJob {
public:
    struct Outcome {
        bool confirmed;
        std::string report;
    };

    /// Everything that the options name is read and checked before the display or the preferences are touched.
    explicit ExportJob(const Options& inOptions);

    /// Shows the dialog, and returns when it has closed.
    Outcome Run();

private:
    void SelectPreset();
    void TakeScreenshotAndConfirm(zkoui::ui::OS_Dialog& ioWindow);

    Options mOptions;
    KXR::ModuleRef mFormat;
    std::vector<ClipRef> mClips;
    std::string mMetadata;

    zkoui::Application mApplication;
    boost::intrusive_ptr<zkoui::ui::OS_Window> mParent;
    ZUP::InterfaceRef<VNT::IVNTSettingsDlg> mDialog;

    /// Why the screenshot run was cancelled; empty when it was not.
    std::string mScreenshotError;
};

} // namespace host
