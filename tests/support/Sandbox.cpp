/*
 * Creates a temporary folder, points the process's environment at it and deletes it again. The
 * helpers look up HOME at each call, so they work in the sandbox made last and need one to exist.
 */
#include "Sandbox.h"

#include <zkocore/File.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test {

namespace {

std::filesystem::path PathOf(std::string_view inName)
{
    const std::filesystem::path home = std::getenv("HOME");
    return inName.empty() ? home : home / inName;
}

} // namespace

Sandbox::Sandbox()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vnt-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the string itself, so pattern holds the real
    // path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create " + pattern);
    mFolder = pattern;

    setenv("HOME", mFolder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", mFolder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (mFolder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (mFolder / "data").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

Sandbox::~Sandbox()
{
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

zkocore::UTF16String SandboxPath(std::string_view inName)
{
    return zkocore::utility::UTF8to16(PathOf(inName).string());
}

zkocore::UTF16String WriteSandboxFile(std::string_view inName, std::string_view inContent)
{
    const std::filesystem::path path = PathOf(inName);
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << inContent;
    return SandboxPath(inName);
}

std::string FileContent(const zkocore::UTF16String& inPath)
{
    return zkocore::file::ReadFile(inPath).value_or("");
}

} // namespace test
