/*
 * Puts a top-level window into the node tree and forwards most of its work to the WindowPeer
 * behind it, converting between the toolkit's points and rectangles and Qt's. The content lives in
 * one content view, which is resized along with the window. Two free functions list the usable
 * screen areas and bring a rectangle back onto one of them; the second can take the first one's
 * result.
 */
#include <zkoui/OS_Window.h>

#include "QtConversions.h"
#include "WindowPeer.h"

#include <QGuiApplication>
#include <QScreen>

namespace zkoui::ui {

namespace {

QSize ToSize(const PointF& inSize)
{
    return QSizeF(inSize.x, inSize.y).toSize();
}

} // namespace

OS_Window::OS_Window(const drawing::SupplierInterface* inSupplier, const UTF16String& inTitle,
                     const PointF& inContentSize, UI_Node* inParent)
    : UI_Container(MakePeer<WindowPeer>), mSupplier(inSupplier), mContentView(AddChild<UI_TransformSubView>())
{
    WindowPeer::Of(*this).SetOwner(inParent);
    // A click on the background must take the focus from a text field, so that its edit is committed.
    UI_SetWantsKeyboardFocus(true);
    SetTitle(inTitle);
    SetContentSize(inContentSize);
}

void OS_Window::SetTitle(const UTF16String& inTitle)
{
    UI_GetPlatformView()->setWindowTitle(ToQt(inTitle));
}

UTF16String OS_Window::GetTitle() const
{
    return UI_GetPlatformView()->windowTitle().toStdU16String();
}

void OS_Window::ShowWindow(bool inShow)
{
    if (inShow)
        WindowPeer::Of(*this).PutOnScreen();
    else
        WindowPeer::Of(*this).TakeOffScreen();
}

bool OS_Window::IsOnScreen() const
{
    return UI_GetPlatformView()->isVisible();
}

void OS_Window::SetContentSize(const PointF& inSize)
{
    WindowPeer::Of(*this).SetContentSize(ToSize(inSize));
}

void OS_Window::SetMinimumSize(const PointF& inSize)
{
    WindowPeer& peer = WindowPeer::Of(*this);
    peer.setMinimumSize(ToSize(inSize));
    peer.SyncSize();
}

PointF OS_Window::GetMinimumSize() const
{
    const QWidget* widget = UI_GetPlatformView();
    return FromQt(QPointF(widget->minimumWidth(), widget->minimumHeight()));
}

// Makes the current size both minimum and maximum, so it belongs after the calls that set the
// size.
void OS_Window::FixSize()
{
    UI_GetPlatformView()->setFixedSize(UI_GetPlatformView()->size());
}

void OS_Window::Center()
{
    WindowPeer& peer = WindowPeer::Of(*this);
    const QWidget* covered = FindWindowToCover(peer.GetOwner());
    // A window cannot be centred over itself; it then goes to the middle of its screen.
    if (covered == &peer)
        covered = nullptr;
    const QRect screen = (covered ? covered : &peer)->screen()->availableGeometry();

    QRect rect = peer.rect();
    rect.moveCenter(covered ? covered->frameGeometry().center() : screen.center());
    // Of a window too large for the screen, the top left matters most.
    const int left = std::max(screen.left(), std::min(rect.left(), screen.right() + 1 - rect.width()));
    // QRect::bottom() is top + height - 1, hence the + 1. On a screen from 0 to 1079, a window 300
    // high whose top would be at 900 moves up to 1080 - 300 = 780.
    const int top = std::max(screen.top(), std::min(rect.top(), screen.bottom() + 1 - rect.height()));
    peer.SetPosition({left, top});
}

ScreenRect OS_Window::UI_GetGlobalStructureRect() const
{
    return ToScreenRect(WindowPeer::Of(*this).GetStructureRect());
}

void OS_Window::UI_SetGlobalStructureRect(const ScreenRect& inRect)
{
    WindowPeer::Of(*this).SetStructureRect(ToQt(inRect));
}

void OS_Window::PostMessageW(std::uint32_t inMessage, std::uintptr_t inWParam, std::intptr_t inLParam)
{
    WindowPeer::Of(*this).Post({inMessage, inWParam, inLParam});
}

QWidget* OS_Window::GetPlatformWindow(bool inCreateNative) const
{
    // Asking for the ID makes Qt create the native window; the ID itself is not needed.
    if (inCreateNative)
        UI_GetPlatformView()->winId();
    return UI_GetPlatformView();
}

bool OS_Window::SaveAsPNG(const UTF16String& inPath) const
{
    return UI_GetPlatformView()->grab().save(ToQt(inPath), "PNG");
}

bool OS_Window::UI_HandleOSEvent(const OSEvent&)
{
    return false;
}

void OS_Window::UI_ActivationChanged(Activation) {}

// The window is only hidden here, so it can be shown again.
void OS_Window::UI_CloseRequested()
{
    ShowWindow(false);
}

UI_Node* OS_Window::UI_GetParentNode() const
{
    return WindowPeer::Of(*this).GetOwner();
}

const drawing::SupplierInterface* OS_Window::UI_GetDrawSupplier() const
{
    return mSupplier ? mSupplier.get() : UI_Container::UI_GetDrawSupplier();
}

void OS_Window::UI_SizeChanged(const RectF& inBounds)
{
    mContentView->UI_SetLocalRectF(inBounds);
}

std::vector<ScreenRect> GetScreenRects()
{
    const Application application;
    std::vector<ScreenRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.push_back(ToScreenRect(screen->availableGeometry()));
    return rects;
}

// Returns the rectangle moved, and shrunk where necessary, to fit the screen it shares the largest
// area with. If it shares none, it is centred on the first screen; an empty rectangle has no area
// and is treated likewise. With no screens it comes back unchanged.
ScreenRect BringOntoScreen(const ScreenRect& inRect, const std::vector<ScreenRect>& inScreens)
{
    if (inScreens.empty())
        return inRect;

    // A stored rectangle may hold any numbers, so its edges are worked out in 64 bits.
    using WideRect = zkocore::geom::RectT<std::int64_t>;
    const auto widen = [](const ScreenRect& inScreenRect) {
        return WideRect(inScreenRect.left, inScreenRect.top, inScreenRect.width, inScreenRect.height);
    };
    const auto sharedArea = [&](const ScreenRect& inScreen) {
        const WideRect shared = widen(inRect).Intersection(widen(inScreen));
        return shared.IsEmpty() ? 0 : shared.width * shared.height;
    };
    // Of equal areas max_element takes the first, so a tie goes to the earlier screen.
    const auto most = std::max_element(inScreens.begin(), inScreens.end(), [&](const auto& inA, const auto& inB) {
        return sharedArea(inA) < sharedArea(inB);
    });
    const bool isOnNone = sharedArea(*most) == 0;
    const ScreenRect& screen = isOnNone ? inScreens.front() : *most;

    // The size is limited first, which keeps the room left over from being negative; std::clamp
    // needs a lower bound that is not above the upper one.
    const std::int32_t width = std::clamp(inRect.width, 0, screen.width);
    const std::int32_t height = std::clamp(inRect.height, 0, screen.height);
    if (isOnNone)
        return {screen.left + (screen.width - width) / 2, screen.top + (screen.height - height) / 2, width, height};
    // The shortest way in.
    const auto slide = [](std::int32_t inEdge, std::int32_t inFirst, std::int32_t inRoom) {
        return std::clamp(inEdge, inFirst, inFirst + inRoom);
    };
    // On a screen 1920 wide that starts at 0, a window 400 wide at 1800 has 1520 of room and moves
    // to 1520.
    return {slide(inRect.left, screen.left, screen.width - width),
            slide(inRect.top, screen.top, screen.height - height), width, height};
}

} // namespace zkoui::ui
