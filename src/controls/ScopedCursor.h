#pragma once

#include <zkoui/UI_NodeManager.h>

#include <boost/noncopyable.hpp>

namespace VNT {

/// Shows one cursor while it lives and another afterwards: by default the busy cursor, then the usual one.
class ScopedCursor : boost::noncopyable {
public:
    explicit ScopedCursor(int inCursor = zkoui::utility::kCursor_Busy, int inRestore = zkoui::utility::kCursor_Default)
        : mRestore(inRestore)
    {
        Show(inCursor);
    }

    ~ScopedCursor() { Show(mRestore); }

private:
    static void Show(int inCursor) { zkoui::ui::UI_NodeManager::Get().GetResourceManager().ShowCursor(inCursor); }

    int mRestore;
};

} // namespace VNT
