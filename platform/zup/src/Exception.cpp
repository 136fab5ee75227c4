/*
 * Gives each exception a string literal as its text, so what() allocates nothing and its pointer
 * outlives the exception.
 */
#include <ZUP/Exception.h>

namespace ZUP {

const char* Exception::what() const noexcept
{
    return "An error has occurred.";
}

const char* NullInterfaceException::what() const noexcept
{
    return "A NULL interface pointer has been dereferenced.";
}

const char* InterfaceNotFoundException::what() const noexcept
{
    return "The requested interface has not been registered.";
}

} // namespace ZUP
