/*
 * Turns a test's wishes into device input and waits for their effects. Points in a node are
 * scrolled into view, mapped to the screen and handed to the input devices, after which Settle
 * runs the event loop for a few rounds. Larger actions are built from smaller ones: a click is a
 * press and a release, a press begins with a move, and entering text or picking an item combines
 * clicks and keys. Windows opened here are held in a list, whose last entry Settle treats as the
 * front one while no modal window is open. Expectations go to the responder, which calls Settle
 * back before it answers a window.
 */
#include "UIDriver.h"

#include "InputDevices.h"
#include "ModalResponder.h"

#include <zkoui/UI_NodeManager.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_ScrollView.h>
#include <zkoui/UI_TabWell.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace test {

using namespace zkoui::ui;
using namespace zkoui::controls;
using zkocore::utility::UTF16to8;

namespace {

/// The offscreen platform remarks on everything that it leaves to a window manager.
void PrintUnlessOffscreenNoise(QtMsgType, const QMessageLogContext&, const QString& inMessage)
{
    // This handler replaces Qt's own, so a message not printed here is lost.
    if (!inMessage.startsWith(u"This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(inMessage));
}

QPointF ToScreen(const UI_Node& inNode, const PointF& inPoint)
{
    return inNode.UI_GetPlatformView()->mapToGlobal(QPointF(inPoint.x, inPoint.y));
}

// isVisible() is also false when an ancestor is hidden, so a node on a closed page or in a closed
// window throws here before any input is sent.
QWidget& GetShownWindow(const UI_Node& inNode)
{
    if (!inNode.UI_GetPlatformView()->isVisible())
        throw std::runtime_error("the node is not on screen: " + inNode.UI_GetNodeID() + " " +
                                 UTF16to8(inNode.UI_GetAccessibleName()));
    return *inNode.UI_GetPlatformView()->window();
}

void Reveal(const UI_Node& inNode, const PointF& inPoint)
{
    constexpr float kMargin = 10.0f;
    // The climb goes from the innermost scroll view outwards. The point is mapped afresh at each
    // level, so an outer view takes account of what an inner one has just scrolled.
    for (const UI_Node* node = &inNode; node->UI_GetContainer(); node = node->UI_GetContainer()) {
        // A content view sits two containers below its scroll view. The comparison with
        // GetContentView() rules out other nodes at that depth, such as parts of the scroll view
        // itself.
        auto* scrollView = dynamic_cast<UI_ScrollView*>(node->UI_GetContainer()->UI_GetContainer());
        if (!scrollView || scrollView->GetContentView() != node)
            continue;
        const PointF point = inNode.UI_GetSelfToSpecificParentMatrix(node).TransformPoint(inPoint);
        // A negative inset grows the empty rectangle: the point (50, 300) becomes the area from
        // (40, 290) to (60, 310), which keeps the point off the very edge. A point already in view
        // causes no scrolling.
        if (!scrollView->GetViewedContentRectF().Contains(point))
            scrollView->ScrollIntoView(RectF(point, {}).Inset(-kMargin));
    }
}

// A node comes before its children. Unless hidden nodes are wanted, a hidden one cuts off its
// whole subtree, whatever the children say of themselves.
void AppendTree(UI_Node& inNode, bool inHiddenToo, std::vector<UI_Node*>& ioNodes)
{
    if (!inHiddenToo && !inNode.UI_IsVisible())
        return;
    ioNodes.push_back(&inNode);
    if (const auto* container = dynamic_cast<UI_Container*>(&inNode)) {
        for (std::size_t i = 0; i < container->ChildSize(); ++i)
            AppendTree(*container->ChildGet(i), inHiddenToo, ioNodes);
    }
}

QImage Grab(const UI_Node& inNode, const RectF& inRect)
{
    const QWidget* widget = inNode.UI_GetPlatformView();
    // Rounding down picks the pixel that contains the point: (3.7, 5.2) reads pixel (3, 5), where
    // plain rounding would read (4, 5).
    const QRect rect = QRectF(std::floor(inRect.left), std::floor(inRect.top), inRect.width, inRect.height).toRect();
    // The window is grabbed and not the widget, so the image includes what ancestors and
    // overlapping siblings paint there.
    return widget->window()->grab(rect.translated(widget->mapTo(widget->window(), QPoint()))).toImage();
}

} // namespace

void SilenceOffscreenPlatform()
{
    qInstallMessageHandler(PrintUnlessOffscreenNoise);
}

// The application is declared before the responder and so is built first, which the responder's
// event filter needs. The callback only runs later, once a window has appeared.
UIDriver::UIDriver()
    : mInput(std::make_unique<InputDevices>()), mResponder(std::make_unique<ModalResponder>([this] { Settle(); }))
{
    SilenceOffscreenPlatform();
}

UIDriver::~UIDriver()
{
    UI_NodeManager::Get().EndInputCapture(true);
    // The windows are let go while the application still exists, and the events this leaves behind
    // are delivered before the members are destroyed.
    mWindows.clear();
    mApplication.ProcessEvents();
}

UI_SubView& UIDriver::OpenWindow(float inWidth, float inHeight)
{
    const boost::intrusive_ptr<OS_Window> window(new OS_Window(nullptr, u"Test", {inWidth, inHeight}));
    mWindows.push_back(window);
    window->ShowWindow(true);
    Settle();
    return *window->GetContentView();
}

void UIDriver::Show(const UI_NodePtr& inView, float inWidth, float inHeight)
{
    UI_SubView& content = OpenWindow(inWidth, inHeight);
    content.SetLayoutChildren(true);
    content.ChildPushBack(inView);
    // The binding governs later resizing of the window; the rectangle below gives the view its
    // size at once.
    inView->UI_SetLayoutBinding(kBind_Fill);
    inView->UI_SetLocalRectF(content.UI_GetBoundsF());
    Settle();
}

void UIDriver::ResizeWindow(UI_Node& inNode, float inWidth, float inHeight)
{
    GetShownWindow(inNode).resize(qRound(inWidth), qRound(inHeight));
    Settle();
}

void UIDriver::CloseWindow(UI_Node& inNode)
{
    // close() sends a close event, which the window may refuse. A closed window stays in mWindows,
    // and Settle passes over it because it is no longer on screen.
    GetShownWindow(inNode).close();
    Settle();
}

void UIDriver::Settle()
{
    // Handling one event often posts another, hence several rounds. Work that takes longer needs
    // WaitUntil.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        // There is no window manager to pass the keyboard on when a dialog closes.
        QWidget* front = QApplication::activeModalWidget();
        // Only the window opened last is considered; if that one is off screen, earlier ones are
        // not brought forward.
        if (!front && !mWindows.empty() && mWindows.back()->IsOnScreen())
            front = mWindows.back()->UI_GetPlatformView();
        const QWidget* active = QApplication::activeWindow();
        // A modal window takes activation from any other. An ordinary one takes it only when no
        // visible window is active, so a window that a click has activated keeps the keyboard.
        if (front && active != front && (front->isModal() || !active || !active->isVisible()))
            front->activateWindow();

        // The first round delivers what is due already; the two later ones sleep first, so that
        // timers of about a millisecond have expired.
        if (round > 0 && mWaitsForTimers)
            QThread::msleep(1);
        mApplication.ProcessEvents();
    }
}

bool UIDriver::WaitUntil(const std::function<bool()>& inCondition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(5));
    while (!inCondition() && !deadline.hasExpired())
        Settle();
    // The condition is asked once more, so one that came true in the last Settle still counts
    // after the deadline. It may run many times and should have no side effects.
    return inCondition();
}

std::vector<UI_Node*> UIDriver::ListNodes(UI_Node& inRoot, bool inHiddenToo)
{
    std::vector<UI_Node*> nodes;
    AppendTree(inRoot, inHiddenToo, nodes);
    return nodes;
}

void UIDriver::ThrowNotFound(const UTF16String& inWhat)
{
    throw std::runtime_error("found no node for " + UTF16to8(inWhat));
}

bool UIDriver::ShowsText(UI_Node& inRoot, const UTF16String& inText)
{
    const std::vector<UI_Node*> nodes = ListNodes(inRoot, false);
    // The whole display text must match, not a part of it.
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](UI_Node* inNode) { return inNode->UI_GetDisplayText() == inText; });
}

UI_Node* UIDriver::GetFocus(UI_Node& inNode)
{
    // The window is asked rather than the application, so the answer also holds for a window that
    // is not active.
    return UI_Node::FromPlatformView(inNode.UI_GetPlatformView()->window()->focusWidget());
}

void UIDriver::Click(UI_Node& inNode, std::uint32_t inModifiers)
{
    ClickAt(inNode, inNode.UI_GetBoundsF().Center(), inModifiers);
}

void UIDriver::ClickAt(UI_Node& inNode, const PointF& inPoint, std::uint32_t inModifiers)
{
    Press(inNode, inPoint, inModifiers);
    Release();
}

void UIDriver::DoubleClickAt(UI_Node& inNode, const PointF& inPoint)
{
    ClickAt(inNode, inPoint);
    // The pointer stays where the first click left it. The second press carries the double-click
    // flag, giving press, release, double press, release.
    mInput->Press(kModifier_None, true);
    Release();
}

void UIDriver::TripleClickAt(UI_Node& inNode, const PointF& inPoint)
{
    DoubleClickAt(inNode, inPoint);
    mInput->Press(kModifier_None, true);
    Release();
}

void UIDriver::RightClickAt(UI_Node& inNode, const PointF& inPoint)
{
    // GetShownWindow runs in either case, so a node off screen throws even while a modal window is
    // open. That window keeps its activation, as it would for a user.
    if (QWidget& window = GetShownWindow(inNode); !QApplication::activeModalWidget())
        window.activateWindow();
    MoveTo(inNode, inPoint);
    mInput->Press(kModifier_None, false, Qt::RightButton);
    Settle();
    Release();
}

void UIDriver::MoveTo(UI_Node& inNode, std::optional<PointF> inPoint)
{
    const PointF point = inPoint.value_or(inNode.UI_GetBoundsF().Center());
    // Nothing is scrolled while a button is held, as that would shift the content under a drag in
    // progress.
    if (!mInput->IsButtonHeld())
        Reveal(inNode, point);
    // The screen position is worked out after Reveal, because scrolling changes it.
    mInput->MoveTo(*GetShownWindow(inNode).windowHandle(), ToScreen(inNode, point));
    Settle();
}

void UIDriver::Press(UI_Node& inNode, const PointF& inPoint, std::uint32_t inModifiers)
{
    if (QWidget& window = GetShownWindow(inNode); !QApplication::activeModalWidget())
        window.activateWindow();
    MoveTo(inNode, inPoint);
    mInput->Press(inModifiers, false);
    Settle();
}

void UIDriver::Release()
{
    mInput->Release();
    Settle();
}

void UIDriver::Drag(UI_Node& inNode, const PointF& inFrom, const PointF& inTo, std::uint32_t inModifiers)
{
    // Scrolling has to happen before the screen points are taken. Press calls Reveal again through
    // MoveTo, but then finds the point in view.
    Reveal(inNode, inFrom);
    QWindow& window = *GetShownWindow(inNode).windowHandle();
    // Both ends are fixed on screen now, so a node that moves with the pointer does not carry its
    // target along. A drag from (10, 10) to (50, 30) passes through (30, 20).
    const QPointF from = ToScreen(inNode, inFrom);
    const QPointF to = ToScreen(inNode, inTo);
    Press(inNode, inFrom, inModifiers);
    for (const QPointF& point : {(from + to) / 2, to}) {
        mInput->MoveTo(window, point);
        Settle();
    }
    Release();
}

void UIDriver::MoveAway()
{
    mInput->LeaveWindow();
    Settle();
}

void UIDriver::Wheel(UI_Node& inNode, int inNotches, std::optional<PointF> inPoint)
{
    // The wheel acts where the pointer is, so the pointer has to be over the node first.
    MoveTo(inNode, inPoint);
    mInput->Wheel(inNotches);
    Settle();
}

void UIDriver::PressKey(KeyCode inKey, std::uint32_t inModifiers)
{
    InputDevices::PressKey(inKey, inModifiers);
    Settle();
}

void UIDriver::Type(const UTF16String& inText)
{
    const QString text = QString::fromStdU16String(inText);
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A character outside the basic plane comes as one key that carries both its halves.
        if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            InputDevices::SendKey(Qt::Key_unknown, Qt::NoModifier, text.mid(at, 2));
            // The low half has been sent already. A text of "a", one emoji and "b" has four units
            // but gives three keys; an unpaired half goes out as a character of its own.
            ++at;
        } else {
            InputDevices::TypeCharacter(text.at(at));
        }
    }
    Settle();
}

void UIDriver::EnterText(UI_Node& inNode, const UTF16String& inText)
{
    Click(inNode);
    PressKey(CharacterKey(u'A'), kModifier_Control);
    // Typing replaces the selected text, but an empty text types nothing, so the selection has to
    // be deleted explicitly.
    if (inText.empty())
        PressKey(kKey_Delete);
    Type(inText);
    PressKey(kKey_Enter);
}

void UIDriver::Pick(UI_Popup& inPopup, const UTF16String& inItemText)
{
    const std::vector<UTF16String> items = inPopup.GetItems();
    int index = 0;
    // When two items share the text and the first is disabled, the search goes on to the second.
    while (index < static_cast<int>(items.size()) &&
           (items[static_cast<std::size_t>(index)] != inItemText || !inPopup.IsItemEnabled(index)))
        ++index;
    // This is checked before the click, so a missing item does not leave the pop-up open.
    if (index == static_cast<int>(items.size()))
        throw std::runtime_error("the pop-up has no enabled item " + UTF16to8(inItemText));

    Click(inPopup);
    QAbstractItemView* list = static_cast<QComboBox*>(inPopup.UI_GetPlatformView())->view();
    if (!list->isVisible())
        throw std::runtime_error("the pop-up did not open for " + UTF16to8(inItemText));
    // The row is chosen by number, which relies on the list showing the items in the order of
    // GetItems(). Enter then confirms it.
    list->setCurrentIndex(list->model()->index(index, 0));
    PressKey(kKey_Enter);
}

void UIDriver::ClickTab(UI_Node& inRoot, const UTF16String& inName)
{
    // FindAll lists visible wells only, outer before inner, so the first tab of that name wins
    // when wells are nested.
    for (UI_TabWell* well : FindAll<UI_TabWell>(inRoot)) {
        for (int index = 0; index < well->GetTabCount(); ++index) {
            if (well->GetTabName(index) == inName)
                return ClickAt(*well, well->GetTabRect(index).Center());
        }
    }
    ThrowNotFound(inName);
}

void UIDriver::ExpectDialog(std::function<void(OS_Dialog&)> inScript)
{
    mResponder->ExpectDialog(std::move(inScript));
}

void UIDriver::ExpectPlatformDialog(std::function<void(QWidget&)> inScript)
{
    mResponder->ExpectPlatformDialog(std::move(inScript));
}

const SeenMessageBox& UIDriver::ExpectMessageBox(int inAnswer)
{
    return mResponder->ExpectMessageBox(inAnswer);
}

const SeenMenu& UIDriver::ExpectMenu(const UTF16String& inItemText)
{
    return mResponder->ExpectMenu(inItemText);
}

void UIDriver::ExpectMenu(std::function<void(QWidget&)> inScript)
{
    mResponder->ExpectMenu(std::move(inScript));
}

const SeenFileDialog& UIDriver::ExpectFileDialog(const UTF16String& inPath)
{
    return mResponder->ExpectFileDialog(inPath);
}

zkoui::drawing::ColorRGBA UIDriver::GetPixel(UI_Node& inNode, const PointF& inPoint)
{
    const QColor color = Grab(inNode, {inPoint, {1, 1}}).pixelColor(0, 0);
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

std::vector<std::uint32_t> UIDriver::GetPixels(UI_Node& inNode)
{
    const QImage image = Grab(inNode, inNode.UI_GetBoundsF()).convertToFormat(QImage::Format_ARGB32);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    // Rows in a 32-bit format have no padding, so the whole image can be copied as one run of
    // width times height pixels.
    return {pixels, pixels + qsizetype{image.width()} * image.height()};
}

bool IsNear(const zkoui::drawing::ColorRGBA& inA, const zkoui::drawing::ColorRGBA& inB, float inTolerance)
{
    // The largest difference decides, alpha included: at a tolerance of 0.02, red values of 0.50
    // and 0.53 fail even if the other channels are equal.
    return std::max({std::abs(inA.red - inB.red), std::abs(inA.green - inB.green), std::abs(inA.blue - inB.blue),
                     std::abs(inA.alpha - inB.alpha)}) <= inTolerance;
}

} // namespace test
