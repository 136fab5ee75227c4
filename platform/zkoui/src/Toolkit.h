#pragma once

#include <zkoui/Application.h>
#include <zkoui/Drawing.h>

#include <zkocore/Error.h>

#include <QFont>

#include <map>
#include <optional>
#include <tuple>

class QApplication;
class QCursor;
class QStyle;
class QWidget;

namespace zkoui {

struct FontDescription {
    UTF16String name;
    bool bold = false;
    float size = 0.0f;

    bool operator<(const FontDescription& inOther) const
    {
        return std::tie(name, bold, size) < std::tie(inOther.name, inOther.bold, inOther.size);
    }
};

/// Everything of the toolkit that needs a Qt application, and so must go before it does.
class Toolkit : public std::enable_shared_from_this<Toolkit> {
public:
    /// The running toolkit, started when there is none.
    static std::shared_ptr<Toolkit> Acquire();
    /// Null while the toolkit is not running.
    static Toolkit* GetIfRunning();
    /// For callers that hold an Application or a node.
    static Toolkit& Get() { return *GetIfRunning(); }

    Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;
    ~Toolkit();

    /// The look of an application that belongs to the host is left alone; our widgets then get the theme one by one.
    void ApplyStyle(QWidget& ioWidget) const;
    /// The style, and for a window the colours and the font that its children inherit.
    void ApplyWindowTheme(QWidget& ioWindow);

    const QFont& GetFont(const FontDescription& inDescription);
    const drawing::SupplierInterface* GetSupplier() const { return mSupplier.get(); }

    /// Shows a cursor in all windows; none gives the widgets their own again.
    void OverrideCursor(const std::optional<QCursor>& inCursor);

    using DialogAction = std::function<void(ui::OS_Dialog&)>;
    void SetNextDialogAction(DialogAction inAction) { mNextDialogAction = std::move(inAction); }
    DialogAction TakeNextDialogAction() { return std::exchange(mNextDialogAction, nullptr); }

private:
    void StartOwnApplication();

    int mArgumentCount = 1;
    char* mArguments[2] = {};
    std::unique_ptr<QApplication> mOwnApplication;
    std::unique_ptr<QStyle> mGuestStyle;
    std::map<FontDescription, QFont> mFonts;
    drawing::SupplierPtr mSupplier;
    DialogAction mNextDialogAction;
    zkocore::config::ContractHandler mPreviousContractHandler = nullptr;
    bool mOverridesCursor = false;
};

} // namespace zkoui
