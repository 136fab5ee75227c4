#pragma once

#include <VNT/ResultCodes.h>
#include <zkoui/ImageResourceCache.h>
#include <zkoui/OS_ResourceManager.h>

#include <boost/noncopyable.hpp>

#include <string>

/// The library's layouts, images and cursors. UI thread only.
namespace VNT {

/// The calls are counted: the resources live from the first Create to the last Destroy, so that consecutive
/// windows and several dialog objects share them.
Result CreateUIResources();
Result DestroyUIResources();

/// One use of the resources. Declare it before the members that need them.
class UIResourcesHolder : boost::noncopyable {
public:
    UIResourcesHolder() { CreateUIResources(); }
    ~UIResourcesHolder() { DestroyUIResources(); }
};

/// Null while nobody uses the resources.
zkoui::utility::OS_ResourceManager* GetResourceManager();
zkoui::utility::ImageResourceCache* GetImageCache();

/// The image of exactly that name; empty when there is none.
zkoui::drawing::ImageP GetUIImage(const std::string& inName);

} // namespace VNT
