#pragma once

#include <string>
#include <vector>

namespace host {

/// All of vnt-host. The first argument is the program's name; the answer is its exit status.
int RunProgram(const std::vector<std::string>& inArguments);

} // namespace host
