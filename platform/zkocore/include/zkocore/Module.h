#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zkocore {

struct EmbeddedFile {
    std::string_view name;
    std::string_view bytes;
};

/// The handle of a loaded module: the files that its build embedded, by relative path ("images/Name.png").
class ModuleInstance {
public:
    constexpr explicit ModuleInstance(std::span<const EmbeddedFile> inFiles) : mFiles(inFiles) {}

    /// The bytes stay valid while the module is loaded.
    constexpr std::optional<std::string_view> Find(std::string_view inName) const
    {
        for (const EmbeddedFile& file : mFiles) {
            if (file.name == inName)
                return file.bytes;
        }
        return std::nullopt;
    }

private:
    std::span<const EmbeddedFile> mFiles;
};

} // namespace zkocore
