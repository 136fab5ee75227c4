#pragma once

#include <exception>

namespace ZUP {

/// Base of the foundation library's exceptions.
class Exception : public std::exception {
public:
    const char* what() const noexcept override;
};

class NullInterfaceException : public Exception {
public:
    const char* what() const noexcept override;
};

class InterfaceNotFoundException : public Exception {
public:
    const char* what() const noexcept override;
};

} // namespace ZUP
