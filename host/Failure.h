#pragma once

#include <string>

namespace host {

inline constexpr int kExitConfirmed = 0;
inline constexpr int kExitCancelled = 1;
inline constexpr int kExitError = 2;

/// Writes the message to standard error as one line, whatever characters a name in it holds.
void PrintError(std::string inMessage);

} // namespace host
