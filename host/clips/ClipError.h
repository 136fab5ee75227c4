#pragma once

#include <stdexcept>

namespace host {

/// A clip cannot be used. what() gives the reason in a few words, without the file's name.
class ClipError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace host
