#pragma once

#include <zkoui/Application.h>

#include <QPainter>

#include <optional>

namespace zkoui::drawing {

/// What a DrawContext paints on. The painter is only started when something is drawn, which most containers never do.
class Canvas {
public:
    Canvas(QPaintDevice& ioDevice, const QRect& inDirtyRect) : mDevice(ioDevice), mDirtyRect(inDirtyRect) {}

    const QRect& GetDirtyRect() const { return mDirtyRect; }

    QPainter& GetPainter()
    {
        if (!mPainter) {
            mPainter.emplace(&mDevice);
            mPainter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        }
        return *mPainter;
    }

private:
    Application mApplication;
    QPaintDevice& mDevice;
    QRect mDirtyRect;
    std::optional<QPainter> mPainter;
};

} // namespace zkoui::drawing
