#pragma once
// Short messages at the bottom of the window. Each window has one ToastHost; a new toast
// replaces the one showing. A plain toast closes itself after plainDurationMs; one with an
// action (the diary's "Undo"), or one shown until dismissed, stays until its action is used,
// it is dismissed or another toast replaces it. A toast that goes while one of its buttons
// has the focus gives the focus back to the control that had it before, or else to the first
// control of the page in view. The Undo of the toast on screen also takes Ctrl+Z, from
// anywhere in its window but a text field, which undoes its own typing.
//
//     toast(this, tr("Saved"));
//     toast(this, tr("Entry deleted"), {.actionLabel = tr("Undo"), .onAction = [..] { .. }});

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QTimer;

struct ToastOptions {
    QString actionLabel;            // empty: a plain toast
    std::function<void()> onAction; // runs once, when the action is pressed
    bool untilDismissed = false;    // without an action too: stays until dismissed or replaced
    bool undoes = false;            // the action takes back what was just done: Ctrl+Z presses it too
};

// Shows `message` in the message host of the context's window; without a host, nothing.
void toast(const QWidget* context, const QString& message, ToastOptions options = {});

// Keeps toasts above `view` (a page's footer, a flow's buttons, a floating button, the
// navigation bar) while it is shown in its window, so that no toast covers what it holds.
void keepToastsAbove(QWidget* view);

class ToastHost : public QWidget {
    Q_OBJECT
public:
    static constexpr int plainDurationMs = 3000;
    static constexpr int maxBarWidth = 560;
    static constexpr int margin = 16;

    // Floats over `window`, which owns it; one per window.
    explicit ToastHost(QWidget* window);
    ~ToastHost() override;

    // The host of the window that `context` is in; null outside any.
    static ToastHost* of(const QWidget* context);

    void showToast(const QString& message, ToastOptions options = {});
    void dismiss();

    // Toasts stay above `view` while it shows (keepToastsAbove).
    void keepAbove(QWidget* view);
    // Space an overlay (an open sheet's actions) keeps free for now; 0 when none. Toasts
    // stay above it and above every view they keep clear of.
    void setOverlayInset(int inset);

    QFrame* currentBar() const;
    QString currentMessage() const;

    // Where a bar of that height goes in a window of that size.
    static QRect barGeometry(QSize window, int barHeight, int bottomInset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // The space under the top of the highest view shown that toasts keep clear of.
    int keptClearInset();

    QPointer<QFrame> bar_;
    QPointer<QWidget> focusBefore_; // where the focus was before it came into the toast
    QMetaObject::Connection focusWatch_;
    QTimer* timer_;
    QList<QPointer<QWidget>> keptClear_;
    int overlayInset_ = 0;
};
