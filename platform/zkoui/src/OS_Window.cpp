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

ScreenRect ToScreenRect(const QRect& inRect)
{
    return {inRect.x(), inRect.y(), inRect.width(), inRect.height()};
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
    WindowPeer& peer = WindowPeer::Of(*this);
    const bool isFixed = peer.minimumSize() == peer.maximumSize();
    if (isFixed)
        peer.setFixedSize(ToSize(inSize));
    else
        peer.resize(ToSize(inSize));
    peer.SyncSize();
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

void OS_Window::FixSize()
{
    UI_GetPlatformView()->setFixedSize(UI_GetPlatformView()->size());
}

void OS_Window::Center()
{
    WindowPeer& peer = WindowPeer::Of(*this);
    const QWidget* covered = FindWindowToCover(peer.GetOwner());
    if (covered == &peer)
        covered = nullptr;
    const QRect screen = (covered ? covered : &peer)->screen()->availableGeometry();

    QRect rect = peer.rect();
    rect.moveCenter(covered ? covered->frameGeometry().center() : screen.center());
    // Of a window too large for the screen, the top left matters most.
    const int left = std::max(screen.left(), std::min(rect.left(), screen.right() + 1 - rect.width()));
    const int top = std::max(screen.top(), std::min(rect.top(), screen.bottom() + 1 - rect.height()));
    peer.SetPosition({left, top});
}

ScreenRect OS_Window::UI_GetGlobalStructureRect() const
{
    return ToScreenRect(WindowPeer::Of(*this).GetStructureRect());
}

void OS_Window::UI_SetGlobalStructureRect(const ScreenRect& inRect)
{
    WindowPeer::Of(*this).SetPosition({inRect.left, inRect.top});
    SetContentSize(PointF(inRect.Size()));
}

void OS_Window::PostMessageW(std::uint32_t inMessage, std::uintptr_t inWParam, std::intptr_t inLParam)
{
    WindowPeer::Of(*this).Post({inMessage, inWParam, inLParam});
}

QWidget* OS_Window::GetPlatformWindow(bool inCreateNative) const
{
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

ScreenRect BringOntoScreen(const ScreenRect& inRect, const std::vector<ScreenRect>& inScreens)
{
    // A stored rectangle may hold any numbers, so its edges are worked out in 64 bits.
    using WideRect = zkocore::geom::RectT<std::int64_t>;
    constexpr std::int64_t kGripWidth = 100;
    constexpr std::int64_t kGripHeight = 10;
    constexpr std::int64_t kTitleBarHeight = 20;

    const WideRect titleBar(inRect.left, inRect.top, inRect.width, kTitleBarHeight);
    const bool canBeGrabbed = std::any_of(inScreens.begin(), inScreens.end(), [&](const ScreenRect& inScreen) {
        const WideRect grip = titleBar.Intersection({inScreen.left, inScreen.top, inScreen.width, inScreen.height});
        return grip.width >= std::min(kGripWidth, titleBar.width) && grip.height >= kGripHeight;
    });
    if (canBeGrabbed || inScreens.empty())
        return inRect;

    const ScreenRect& screen = inScreens.front();
    const std::int32_t width = std::clamp(inRect.width, 0, screen.width);
    const std::int32_t height = std::clamp(inRect.height, 0, screen.height);
    return {screen.left + (screen.width - width) / 2, screen.top + (screen.height - height) / 2, width, height};
}

} // namespace zkoui::ui
