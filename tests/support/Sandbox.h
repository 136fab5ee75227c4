#pragma once

#include <zkocore/String.h>

#include <boost/noncopyable.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A fresh temporary folder that is the user's home, configuration and data folder while the object lives.
/// Every test runs inside one.
class Sandbox : boost::noncopyable {
public:
    Sandbox();
    ~Sandbox();

private:
    std::filesystem::path mFolder;
};

/// The full path of a file or folder in the current sandbox.
zkocore::UTF16String SandboxPath(std::string_view inName = {});

/// Writes a file, and the folders above it, into the current sandbox and returns its full path.
zkocore::UTF16String WriteSandboxFile(std::string_view inName, std::string_view inContent);

/// The content of a file; empty when it cannot be read.
std::string FileContent(const zkocore::UTF16String& inPath);

} // namespace test
