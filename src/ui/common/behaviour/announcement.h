#pragma once
// What a screen reader says once when something changes away from the focus or in place: a
// message shown in answer to an action, a new step, a count of results. Each is a
// notification node that appears, as a toast is heard: assistive technology speaks a
// notification as it shows.
//
//     announce(this, tr("Water added."));
//
// Messages announced within one turn of the event loop are spoken together, once, at its
// end: a form that shows several errors at once is heard once, and the same text twice is
// said once.

#include <QString>
#include <QStringList>
#include <QWidget>

// Speaks `message` through the context window's announcer, made the first time; nothing
// outside a window or for an empty text.
void announce(const QWidget* context, const QString& message);

// Makes `node` a notification named `message` and tells assistive technology it appeared:
// the one way the program's notices (toasts, announcements) are heard.
void showNotification(QWidget* node, const QString& message);

// The window's node that speaks announcements: a notification with nothing to see.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // The announcer of the context's window, made there the first time.
    static Announcer* of(const QWidget* context);

    void announce(const QString& message);
    // What was spoken last.
    QString lastSpoken() const { return accessibleName(); }

private:
    void speakPending();

    QStringList pending_;
};
