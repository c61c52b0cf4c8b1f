/*
 * Covers a window with a child widget that paints the scrim and holds the content in a panel at
 * the bottom. A filter on the window's events refits it on each resize. Esc and a press beside the
 * panel both lead to dismiss, which hands the focus back, has the sheet deleted and runs the
 * callback.
 */
#include "ui/common/bottom_sheet.h"

#include "core/theme.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

BottomSheet* BottomSheet::open(QWidget* context, QWidget* content, std::function<void()> onClosed)
{
    QWidget* window = context ? context->window() : nullptr;
    auto* sheet = new BottomSheet(window, content, std::move(onClosed));
    sheet->show();
    sheet->raise();
    content->setFocus(Qt::OtherFocusReason);
    if (QWidget* next = content->nextInFocusChain(); next && !content->hasFocus())
        next->setFocus(Qt::TabFocusReason);
    return sheet;
}

BottomSheet* BottomSheet::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sheet = qobject_cast<BottomSheet*>(const_cast<QWidget*>(w)))
            return sheet;
    }
    return nullptr;
}

// focusBefore_ is taken here, before open moves the focus into the content; as a QPointer it turns
// null if that widget is destroyed meanwhile.
BottomSheet::BottomSheet(QWidget* window, QWidget* content, std::function<void()> onClosed)
    : QWidget(window), content_(content), onClosed_(std::move(onClosed)), focusBefore_(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("bottomSheet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sheetPanel"));
    TdTheme::setComponent(panel, TdComponent::sheet);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 12, 24, 24);
    auto* handle = new QFrame;
    TdTheme::setComponent(handle, TdComponent::dragHandle);
    handle->setFixedSize(32, 4);
    layout->addWidget(handle, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(content);
    panel_ = panel;
    if (window)
        window->installEventFilter(this);
    place();
}

void BottomSheet::place()
{
    QWidget* window = parentWidget();
    if (!window)
        return;
    setGeometry(window->rect());
    // In a 1000 by 800 window a panel that wants a height of 500 stands at x 180, y 300, 640 wide;
    // one that wants 900 is held to 720.
    const int width = std::min(maxWidth, window->width());
    const int maxHeight = int(window->height() * 0.9);
    const int height = std::min(maxHeight, panel_->sizeHint().height());
    panel_->setGeometry((window->width() - width) / 2, window->height() - height, width, height);
}

bool BottomSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void BottomSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BottomSheet::mousePressEvent(QMouseEvent* event)
{
    // Presses that the panel's children leave unhandled arrive here too, so the position has to be
    // tested.
    if (!panel_->geometry().contains(event->position().toPoint()))
        dismiss();
}

void BottomSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor scrim = TdTheme::colors().scrim;
    scrim.setAlphaF(0.32);
    p.fillRect(rect(), scrim);
}

void BottomSheet::dismiss()
{
    if (closing_)
        return;
    // Set first, so that a second call, even from the callback, does nothing.
    closing_ = true;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    // Comes after hide(), because Qt moves the focus on when the view that has it is hidden.
    if (focusBefore_)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    // Moved to a local, so the function outlives the sheet if running it leads to the sheet's
    // deletion.
    auto done = std::move(onClosed_);
    close(); // deletes the sheet later
    if (done)
        done();
}
