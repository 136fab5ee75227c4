#pragma once

#include <zkoui/Drawing.h>
#include <zkoui/OS_ResourceManager.h>

#include <map>

namespace zkoui::utility {

/// The PNG images of one module by name, each decoded once.
class ImageResourceCache {
public:
    /// "images/<name>.png" together with "images/<name>@2x.png"; drawing picks the one that suits the screen. The
    /// handle is empty when the module has no such image.
    drawing::ImageP GetImage(const OS_ResourceManager& inResources, const std::string& inName);

private:
    std::map<std::string, drawing::ImageP> mImages;
};

} // namespace zkoui::utility
