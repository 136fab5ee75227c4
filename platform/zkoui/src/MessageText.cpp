#include "MessageText.h"

#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace zkoui::dialogs {

namespace {

/// A longer line is hard to follow.
constexpr int kLongestLine = 500;

/// Parts of the screen's width: the icon and the margins still fit beside the text within the width that Qt allows a
/// message box, which is less than the screen's.
constexpr int kScreenWidthParts = 3;

/// The rest of the screen's height is left for the title bar and the buttons.
constexpr double kTallestText = 2.0 / 3.0;

} // namespace

MessageText::MessageText(const QString& inText, QWidget* inParent) : OwnedTextEdit(inParent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // Tab goes on to the buttons; a click lets the keys scroll a long text.
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    setPlainText(inText);
}

QSize MessageText::sizeHint() const
{
    // Measured on a copy: the shown document is laid out to the view's width.
    const std::unique_ptr<QTextDocument> text(document()->clone());
    text->setDefaultFont(font());
    text->setTextWidth(-1);
    const QRect screen = this->screen()->availableGeometry();
    const int width = std::min({qCeil(text->idealWidth()), kLongestLine, screen.width() / kScreenWidthParts});
    text->setTextWidth(width);
    const int height = qCeil(text->size().height());
    const int tallest = qFloor(screen.height() * kTallestText);
    if (height <= tallest)
        return {width, height};
    return {width + verticalScrollBar()->sizeHint().width(), tallest};
}

} // namespace zkoui::dialogs
