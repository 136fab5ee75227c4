/*
 * Prints an error on one line of standard error; comparing bytes as unsigned spares UTF-8 letters,
 * while line breaks become question marks.
 */
#include "Failure.h"

#include <algorithm>
#include <cstdio>

namespace host {

void PrintError(std::string inMessage)
{
    std::replace_if(
        inMessage.begin(), inMessage.end(), [](unsigned char inByte) { return inByte < ' '; }, '?');
    std::fprintf(stderr, "vnt-host: %s\n", inMessage.c_str());
}

} // namespace host
