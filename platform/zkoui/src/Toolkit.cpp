/*
 * Holds what the program shares with Qt while it runs: the application object or a guest style,
 * the fonts, the cursor override and two global hooks. Acquire hands out shared ownership of one
 * instance, to which sRunning points without owning it, so the toolkit ends with its last holder.
 * The constructor either starts an application or joins the one it finds, and then installs the
 * hooks that the destructor takes out again.
 */
#include "Toolkit.h"

#include "Accessibility.h"
#include "Delivery.h"
#include "OSSupplier.h"
#include "Peer.h"
#include "QtConversions.h"
#include "ThemeStyle.h"

#include <zkoui/OS_ResourceManager.h>
#include <zkoui/Theme.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QToolTip>

#include <cerrno>

namespace zkoui {

namespace {

// Set as the constructor's last step, so a start that throws leaves it null and the next Acquire
// tries again.
Toolkit* sRunning = nullptr;

/// Without a display Qt would abort the host.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

FontDescription StandardFont()
{
    return {ui::GetFontName(ui::kTextKind_Regular), false, ui::kUIFontSize};
}

} // namespace

std::shared_ptr<Toolkit> Toolkit::Acquire()
{
    if (sRunning)
        return sRunning->shared_from_this();
    return std::make_shared<Toolkit>();
}

Toolkit* Toolkit::GetIfRunning()
{
    return sRunning;
}

Toolkit::Toolkit() : mSupplier(new drawing::OSSupplier)
{
    // An application without widget support, such as a plain QCoreApplication, fails the cast and
    // ends in the error.
    if (!QCoreApplication::instance())
        StartOwnApplication();
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        mGuestStyle = std::make_unique<ui::ThemeStyle>();
    else
        zkocore::config::ThrowError(
            "$$$/zko/ui/Error/NoWidgets=The application was started without support for windows.");

    // The hooks come after everything that throws here, as no destructor would run to take them
    // out.
    QAccessible::installFactory(ui::MakeAccessibleNode);
    mPreviousContractHandler = zkocore::config::SetContractHandler(ui::ShowContractDialog);
    sRunning = this;
}

Toolkit::~Toolkit()
{
    // This body runs before the members go, so the retired peers are deleted while an application
    // of our own still exists.
    utility::OS_ResourceManager().ShowCursor(utility::kCursor_Default);
    ui::Peer::DeleteRetiredPeers();
    zkocore::config::SetContractHandler(mPreviousContractHandler);
    QAccessible::removeFactory(ui::MakeAccessibleNode);
    sRunning = nullptr;
}

void Toolkit::StartOwnApplication()
{
    if (!HasDisplay())
        zkocore::config::ThrowError("$$$/zko/ui/Error/NoDisplay=There is no display on which to open a window.");

    // QApplication keeps referring to the count and the array, so both are members. The second
    // entry stays null and ends the list.
    mArguments[0] = program_invocation_short_name;
    mOwnApplication = std::make_unique<QApplication>(mArgumentCount, mArguments);
    // Otherwise closing one window could end the event loop although others may open later.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ui::ThemeStyle);
    QApplication::setPalette(ui::MakeThemePalette());
    QApplication::setFont(GetFont(StandardFont()));
    QApplication::setWindowIcon(ui::MakeWindowIcon());
    QToolTip::setPalette(QApplication::palette());
}

void Toolkit::ApplyStyle(QWidget& ioWidget) const
{
    if (!mGuestStyle)
        return;
    // Qt neither takes ownership of this style nor passes it on to children, hence the loop.
    // Widgets added later need a call of their own.
    ioWidget.setStyle(mGuestStyle.get());
    for (QWidget* part : ioWidget.findChildren<QWidget*>())
        part->setStyle(mGuestStyle.get());
}

void Toolkit::ApplyWindowTheme(QWidget& ioWindow)
{
    if (!mGuestStyle)
        return;
    ApplyStyle(ioWindow);
    ioWindow.setPalette(ui::MakeThemePalette());
    ioWindow.setFont(GetFont(StandardFont()));
}

// The reference stays valid as long as the toolkit, since map entries do not move.
const QFont& Toolkit::GetFont(const FontDescription& inDescription)
{
    const auto [entry, isNew] = mFonts.try_emplace(inDescription);
    QFont& font = entry->second;
    if (isNew) {
        font.setFamily(ToQt(inDescription.name));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(inDescription.bold);
        // Qt refuses a pixel size of zero: 0.3 would round to 0 and becomes 1.
        font.setPixelSize(std::max(1, qRound(inDescription.size)));
        // Unhinted advances give a text the same width at every scale factor.
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
    return font;
}

// Qt stacks override cursors. Replacing our own entry keeps the stack at one, so a single restore
// undoes any number of changes.
void Toolkit::OverrideCursor(const std::optional<QCursor>& inCursor)
{
    if (inCursor && mOverridesCursor)
        QApplication::changeOverrideCursor(*inCursor);
    else if (inCursor)
        QApplication::setOverrideCursor(*inCursor);
    else if (mOverridesCursor)
        QApplication::restoreOverrideCursor();
    mOverridesCursor = inCursor.has_value();
}

} // namespace zkoui
