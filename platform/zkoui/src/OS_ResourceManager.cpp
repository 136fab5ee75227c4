/*
 * Turns a cursor number into a Qt cursor and shows it. System shapes come from a fixed table;
 * other numbers are loaded as PNG images from the module's resources, with hot spots taken from an
 * XML list. ShowCursor remembers the number last asked for, so that repeating a request loads
 * nothing.
 */
#include <zkoui/OS_ResourceManager.h>

#include "Toolkit.h"

#include <zkocore/Xml.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace zkoui::utility {

namespace {

// Shared by all managers, so it tells what was last asked for, whichever manager it was.
int sShownCursor = kCursor_Default;

constexpr std::pair<int, Qt::CursorShape> kSystemCursors[] = {
    {kCursor_Text, Qt::IBeamCursor},
    {kCursor_Busy, Qt::WaitCursor},
    {kCursor_PointingHand, Qt::PointingHandCursor},
    {kCursor_ResizeHorizontal, Qt::SizeHorCursor},
    {kCursor_ResizeVertical, Qt::SizeVerCursor},
    {kCursor_OpenHand, Qt::OpenHandCursor},
    {kCursor_ClosedHand, Qt::ClosedHandCursor},
};

// Gives the top left corner, (0, 0), when the list cannot be read or has no entry for the cursor.
QPoint FindHotSpot(const OS_ResourceManager& inResources, int inCursor)
{
    if (const auto list = zkocore::xml::Parse(inResources.FindResource("cursors/cursors.xml").value_or(""))) {
        for (const zkocore::xml::Element& cursor : list->children) {
            if (cursor.GetInt("id") == inCursor)
                return {cursor.GetInt("x").value_or(0), cursor.GetInt("y").value_or(0)};
        }
    }
    return {};
}

std::optional<QCursor> LoadModuleCursor(const OS_ResourceManager& inResources, int inCursor)
{
    const std::string stem = "cursors/" + std::to_string(inCursor);
    const auto doubled = qGuiApp->devicePixelRatio() > 1.0 ? inResources.FindResource(stem + "@2x.png") : std::nullopt;
    const auto bytes = doubled ? doubled : inResources.FindResource(stem + ".png");

    QPixmap pixmap;
    // fromRawData does not copy, which is enough here because the pixmap decodes the data before
    // bytes goes away.
    if (!bytes || !pixmap.loadFromData(QByteArray::fromRawData(bytes->data(), std::ssize(*bytes)), "PNG"))
        return std::nullopt;
    // The ratio makes a doubled image keep its size on screen. Its hot spot of (4, 6) becomes (8,
    // 12) on X11 and stays (4, 6) elsewhere.
    const int scale = doubled ? 2 : 1;
    pixmap.setDevicePixelRatio(scale);
    // X11 takes the hot spot in the pixmap's own pixels.
    const QPoint hotSpot = FindHotSpot(inResources, inCursor) * (QGuiApplication::platformName() == u"xcb" ? scale : 1);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

std::optional<QCursor> MakeCursor(const OS_ResourceManager& inResources, int inCursor)
{
    for (const auto& [number, shape] : kSystemCursors) {
        if (number == inCursor)
            return QCursor(shape);
    }
    return LoadModuleCursor(inResources, inCursor);
}

} // namespace

std::optional<std::string_view> OS_ResourceManager::FindResource(const std::string& inPath) const
{
    return mModule ? mModule->Find(inPath) : std::nullopt;
}

void OS_ResourceManager::ShowCursor(int inCursor) const
{
    if (std::exchange(sShownCursor, inCursor) == inCursor)
        return;
    if (Toolkit* toolkit = Toolkit::GetIfRunning())
        toolkit->OverrideCursor(MakeCursor(*this, inCursor));
}

int OS_ResourceManager::GetShownCursor()
{
    return sShownCursor;
}

} // namespace zkoui::utility
