/*
 * Loads PNG images from the resources by name and keeps them, each with its double-resolution
 * variant if there is one.
 */
#include <zkoui/ImageResourceCache.h>

#include "OSSupplier.h"

namespace zkoui::utility {

namespace {

QImage Decode(const OS_ResourceManager& inResources, const std::string& inPath)
{
    const auto bytes = inResources.FindResource(inPath);
    if (!bytes)
        return {};
    return QImage::fromData(QByteArrayView(bytes->data(), std::ssize(*bytes)), "PNG")
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

drawing::ImageP ImageResourceCache::GetImage(const OS_ResourceManager& inResources, const std::string& inName)
{
    const auto [entry, isNew] = mImages.try_emplace(inName);
    // A name is looked up once: if its image is missing or unreadable, the empty entry stays and
    // later calls return it. A doubled image alone is not enough.
    if (isNew) {
        const std::string stem = "images/" + inName;
        if (QImage image = Decode(inResources, stem + ".png"); !image.isNull())
            entry->second.Reset(new drawing::OSImage(std::move(image), Decode(inResources, stem + "@2x.png"), false));
    }
    return entry->second;
}

} // namespace zkoui::utility
