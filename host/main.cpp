/*
 * Passes the arguments, program name included, to RunProgram and returns its result.
 */
#include "Program.h"

int main(int argc, char** argv)
{
    return host::RunProgram({argv, argv + argc});
}
