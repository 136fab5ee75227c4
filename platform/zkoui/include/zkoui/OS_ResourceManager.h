#pragma once

#include <zkocore/Module.h>

#include <optional>
#include <string>
#include <string_view>

namespace zkoui::utility {

/// The toolkit's own cursors.
enum CursorID : int {
    kCursor_Default = 0,
    kCursor_Text = 1,
    kCursor_Busy = 2,
    kCursor_PointingHand = 3,
    kCursor_ResizeHorizontal = 10,
    kCursor_ResizeVertical = 11,
    kCursor_OpenHand = 13,
    kCursor_ClosedHand = 14,
};

/// Reaches the layouts, images and cursors embedded in a module, which must outlive it.
class OS_ResourceManager {
public:
    /// Without a module it has only the toolkit's own cursors.
    OS_ResourceManager() = default;
    explicit OS_ResourceManager(const zkocore::ModuleInstance& inModule) : mModule(&inModule) {}

    /// The bytes of an embedded file, such as "layouts/CuePoints.xml".
    std::optional<std::string_view> FindResource(const std::string& inPath) const;

    /// Shows a CursorID, or the module's "cursors/<number>.png" with its hot spot from "cursors/cursors.xml", until the
    /// pointer next moves or another cursor is shown. An unknown number shows the default cursor.
    void ShowCursor(int inCursor) const;
    /// The number last shown, by any resource manager.
    static int GetShownCursor();

private:
    const zkocore::ModuleInstance* mModule = nullptr;
};

} // namespace zkoui::utility
