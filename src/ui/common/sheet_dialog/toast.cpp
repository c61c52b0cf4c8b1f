#include "ui/common/sheet_dialog/toast.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/behaviour/desktop_keys.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/page/navigator.h"
#include "ui/common/private/window_lookup.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

void toast(const QWidget* context, const QString& message, ToastOptions options)
{
    if (ToastHost* host = ToastHost::of(context))
        host->showToast(message, std::move(options));
}

namespace {

// Tells the view's window host whenever the view shows, hides or moves: the view may be made
// before it is in a window, and a page's footer comes and goes with its page.
class KeepToastsAbove : public QObject {
public:
    explicit KeepToastsAbove(QWidget* view) : QObject(view), view_(view)
    {
        view->installEventFilter(this);
        if (view->isVisible())
            tellHost();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == view_ &&
            (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize))
            tellHost();
        return false;
    }

private:
    void tellHost()
    {
        if (ToastHost* host = ToastHost::of(view_))
            host->keepAbove(view_);
    }

    QWidget* view_;
};

} // namespace

void keepToastsAbove(QWidget* view)
{
    new KeepToastsAbove(view);
}

ToastHost::ToastHost(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("toastHost"));
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("toastTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ToastHost::dismiss);
    window->installEventFilter(this);
    hide();
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (isAncestorOf(now) && !isAncestorOf(old))
            focusBefore_ = old;
    });
}

// The focus leaves the bar as it goes, after this part of the host is gone.
ToastHost::~ToastHost()
{
    disconnect(focusWatch_);
}

ToastHost* ToastHost::of(const QWidget* context)
{
    return findForWindow<ToastHost>(context);
}

QFrame* ToastHost::currentBar() const
{
    return bar_;
}

QString ToastHost::currentMessage() const
{
    if (!bar_)
        return {};
    auto* label = bar_->findChild<QLabel*>(QStringLiteral("toastMessage"));
    return label ? label->text() : QString();
}

void ToastHost::showToast(const QString& message, ToastOptions options)
{
    dismiss();

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("toastBar"));
    TdTheme::setComponent(bar, TdComponent::snackBar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    auto* label = new QLabel(message, bar);
    label->setObjectName(QStringLiteral("toastMessage"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumHeight(40);
    TdTheme::setTextRole(label, TdTextRole::bodyMedium);
    row->addWidget(label, 1);

    const bool persistent = !options.actionLabel.isEmpty() || options.untilDismissed;
    if (!options.actionLabel.isEmpty()) {
        auto* action = new QPushButton(options.actionLabel, bar);
        action->setObjectName(QStringLiteral("toastAction"));
        TdTheme::setComponent(action, TdComponent::snackBarAction);
        exposeInLeaf(action);
        if (options.undoes) {
            // A button's own key: a text field with the focus keeps it for its typing, and a
            // screen reader hears it with the button.
            action->setShortcut(DesktopKeys::undo());
            DesktopKeys::showKeysInToolTip(action, options.actionLabel, DesktopKeys::undo());
        }
        connect(action, &QPushButton::clicked, this, [this, bar, onAction = std::move(options.onAction)] {
            // Only the showing bar acts: one on its way out (dismissed, replaced, pressed
            // already) runs nothing. Hidden first, since the callback may show the next toast.
            if (bar_ != bar)
                return;
            dismiss();
            if (onAction)
                onAction();
        });
        row->addWidget(action);
    }
    if (persistent) {
        // The only other way out of a toast that does not time out.
        auto* close = new IconButton(MaterialIcon::close, tr("Dismiss"), bar);
        close->setObjectName(QStringLiteral("toastDismiss"));
        close->setMetrics(40, 20);
        close->setColorSource([] { return TdTheme::colors().inverseOnSurface; });
        exposeInLeaf(close);
        connect(close, &QAbstractButton::clicked, this, &ToastHost::dismiss);
        row->addWidget(close);
    }

    bar_ = bar;
    place();
    QWidget::show();
    raise();
    // One notification node named by the message, spoken as it shows; the buttons stay
    // reachable inside it.
    showNotification(bar, message);
    if (!persistent)
        timer_->start(plainDurationMs);
}

void ToastHost::dismiss()
{
    timer_->stop();
    if (bar_) {
        // Let go before the bar hides, or the focus would move on to the window's next control.
        QWidget* focused = QApplication::focusWidget();
        const bool hadFocus = bar_->isAncestorOf(focused);
        if (hadFocus)
            focused->clearFocus();
        if (hadFocus && focusBefore_ && focusBefore_->isVisibleTo(window()) && focusBefore_->isEnabled())
            focusBefore_->setFocus(Qt::OtherFocusReason);
        else if (Navigator* navigator = hadFocus ? Navigator::of(this) : nullptr)
            navigator->focusShownPage();
        bar_->hide();
        bar_->deleteLater();
        bar_ = nullptr;
    }
    hide();
}

void ToastHost::keepAbove(QWidget* view)
{
    keptClear_.removeIf([](const QPointer<QWidget>& kept) { return kept.isNull(); }); // gone since
    if (!keptClear_.contains(view))
        keptClear_.append(view);
    place();
}

int ToastHost::keptClearInset()
{
    QWidget* window = parentWidget();
    int inset = 0;
    for (const QPointer<QWidget>& view : std::as_const(keptClear_)) {
        if (view && view->isVisible() && window->isAncestorOf(view))
            inset = std::max(inset, window->height() - view->mapTo(window, QPoint(0, 0)).y());
    }
    return inset;
}

void ToastHost::setOverlayInset(int inset)
{
    overlayInset_ = inset;
    place();
    if (bar_)
        raise(); // over the overlay that asked
}

QRect ToastHost::barGeometry(QSize window, int barHeight, int bottomInset)
{
    const int width = std::max(0, std::min(window.width() - 2 * margin, maxBarWidth));
    const int x = (window.width() - width) / 2;
    const int y = window.height() - bottomInset - margin - barHeight;
    return {x, y, width, barHeight};
}

void ToastHost::place()
{
    if (!bar_ || !parentWidget())
        return;
    const QSize window = parentWidget()->size();
    const int inset = std::max(overlayInset_, keptClearInset());
    const int width = barGeometry(window, 0, inset).width();
    const int height = std::max(bar_->hasHeightForWidth() ? bar_->heightForWidth(width) : bar_->sizeHint().height(),
                                bar_->minimumSizeHint().height());
    // In a window too low for both, the toast stays whole in the window.
    const int room = std::max(0, window.height() - 2 * margin - height);
    const QRect geometry = barGeometry(window, height, std::min(inset, room));
    setGeometry(geometry);
    bar_->setGeometry(rect());
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && bar_)
        raise(); // stay above views added later
    return QWidget::eventFilter(watched, event);
}
