/*
 * Runs the program from arguments to exit status: options are parsed, the dialog runs as an
 * ExportJob, and its report goes to standard output. Any std::exception on the way becomes an
 * error message and kExitError.
 */
#include "Program.h"

#include "ExportJob.h"
#include "Failure.h"
#include "HostFormats.h"

#include <VNT/Optiboard.h>

#include <cstdio>

namespace host {

namespace {

void Print(const std::string& inText)
{
    // Output is buffered, so a failure such as a full disk may show only when it is flushed.
    if (std::fputs(inText.c_str(), stdout) == EOF || std::fflush(stdout) == EOF)
        throw std::runtime_error("Cannot write to standard output.");
}

int Run(const Options& inOptions)
{
    if (inOptions.help) {
        Print(GetHelpText());
        return EXIT_SUCCESS;
    }

    InstallFormats();
    VNTUI::Initialize();
    // The job is a temporary and is destroyed at the end of this statement, before the user
    // interface is shut down.
    const ExportJob::Outcome outcome = ExportJob(inOptions).Run();
    VNTUI::Terminate();

    Print(outcome.report);
    return outcome.confirmed ? kExitConfirmed : kExitCancelled;
}

} // namespace

int RunProgram(const std::vector<std::string>& inArguments)
{
    try {
        return Run(ParseOptions(inArguments));
    } catch (const std::exception& error) {
        PrintError(error.what());
        return kExitError;
    }
}

} // namespace host
