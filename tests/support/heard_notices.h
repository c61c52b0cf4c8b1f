#pragma once
// What assistive technology is told of notices and groups, read through Qt's accessible
// interfaces. A notification node (a toast, an announcement) is spoken as it shows; the
// recorder notes, while it lives, the name each one has as it shows, in order.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

class HeardNotifications : public QObject {
public:
    HeardNotifications();
    ~HeardNotifications() override;

    const QStringList& said() const { return said_; }
    void clear() { said_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList said_;
};

// The named groups around `widget` (pages, steps, radio groups) that a screen reader says as
// the focus comes into them, outermost first, each as "group: name" or "form: name".
inline QStringList namedGroupsAround(const QWidget* widget)
{
    QStringList groups;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    for (QAccessibleInterface* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        const QAccessible::Role role = up->role();
        const QString name = up->text(QAccessible::Name);
        if ((role == QAccessible::Grouping || role == QAccessible::Form) && !name.isEmpty())
            groups.prepend(QStringLiteral("%1: %2").arg(role == QAccessible::Form ? "form" : "group", name));
        if (role == QAccessible::Window)
            break;
    }
    return groups;
}
