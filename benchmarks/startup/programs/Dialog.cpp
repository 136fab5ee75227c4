/*
 * Registers the report first and then runs the host program, which ends once its dialog is up.
 */
#include "Program.h"
#include "ReportPainted.h"

#include <zkoui/Application.h>

int main(int argc, char** argv)
{
    const zkoui::Application application;
    application.WhenNextDialogIsUp([](zkoui::ui::OS_Dialog&) { ReportPainted(); });
    return host::RunProgram({argv, argv + argc});
}
