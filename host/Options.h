#pragma once

#include <string>
#include <vector>

namespace host {

/// The command line. Texts keep the bytes they were given in; an option that was not given is empty.
struct Options {
    std::vector<std::string> clips;
    std::string output;
    std::string format;
    std::string preset;
    std::string metadata;
    std::string screenshot;
    bool settingsOnly = false;
    bool help = false;
};

/// The first argument is the program's name. Throws std::runtime_error with a message for the user.
Options ParseOptions(const std::vector<std::string>& inArguments);

std::string GetHelpText();

} // namespace host
