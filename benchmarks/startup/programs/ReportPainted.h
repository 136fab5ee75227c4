#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

/// Prints the most memory that the process has had resident, in KiB, and ends it.
[[noreturn]] inline void ReportPainted()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    std::cout << word << std::endl;
    std::_Exit(EXIT_SUCCESS);
}
