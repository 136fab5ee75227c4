# Compiles leak-suppressions.txt into every executable of the sanitizer build, so that a program run by hand
# ignores the same leaks as it does under ctest, with no LSAN_OPTIONS to set. The runtime asks the program for the
# list through __lsan_default_suppressions; a shared library cannot answer for it, since the runtime's own empty
# answer is found first.
set(VNT_LEAK_SUPPRESSIONS_FILE ${CMAKE_CURRENT_LIST_DIR}/leak-suppressions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VNT_LEAK_SUPPRESSIONS_FILE})
file(READ ${VNT_LEAK_SUPPRESSIONS_FILE} VNT_LEAK_SUPPRESSIONS)
file(CONFIGURE OUTPUT LeakSuppressions.cpp @ONLY CONTENT [=[
// Made by cmake/LeakSuppressions.cmake from cmake/leak-suppressions.txt.
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions()
{
    return R"suppressions(@VNT_LEAK_SUPPRESSIONS@)suppressions";
}

// A leak ignored is not worth a table on standard error, which the programs keep for their own one line.
// LSAN_OPTIONS=print_suppressions=1 shows it.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
]=])
add_library(vnt_leak_suppressions OBJECT ${CMAKE_CURRENT_BINARY_DIR}/LeakSuppressions.cpp)
link_libraries($<BUILD_INTERFACE:$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:vnt_leak_suppressions>>)
