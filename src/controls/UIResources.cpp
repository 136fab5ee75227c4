#include "UIResources.h"

#include "ModuleInstance.h"

#include <memory>

namespace VNT {
namespace {

struct Resources {
    zkoui::utility::OS_ResourceManager manager{GetModuleInstance()};
    zkoui::utility::ImageResourceCache images;
};

std::unique_ptr<Resources> gResources;
int gUseCount = 0;

} // namespace

Result CreateUIResources()
{
    if (gUseCount == 0)
        gResources = std::make_unique<Resources>();
    ++gUseCount;
    return kSuccess;
}

Result DestroyUIResources()
{
    if (gUseCount > 0 && --gUseCount == 0)
        gResources.reset();
    return kSuccess;
}

zkoui::utility::OS_ResourceManager* GetResourceManager()
{
    return gResources ? &gResources->manager : nullptr;
}

zkoui::utility::ImageResourceCache* GetImageCache()
{
    return gResources ? &gResources->images : nullptr;
}

zkoui::drawing::ImageP GetUIImage(const std::string& inName)
{
    const UIResourcesHolder resources;
    return GetImageCache()->GetImage(*GetResourceManager(), inName);
}

} // namespace VNT
