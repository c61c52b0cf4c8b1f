/*
 * Makes a composite widget appear to assistive technology as a single node with a chosen role.
 * Marking a widget only sets a dynamic property on it; when Qt asks for its accessible interface,
 * the factory sees the property and answers with a LeafAccessible. That object keeps no state of
 * its own and reads the role, name and checked state from the widget at each call. Inner widgets
 * stay out of the tree unless exposeInLeaf has marked them as controls to be reached on their own.
 */
#include "ui/common/accessible_leaf.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaMethod>

namespace {

constexpr const char* kRoleProperty = "tdAccessibleLeafRole";
constexpr const char* kExposedProperty = "tdAccessibleInLeaf";

class LeafAccessible : public QAccessibleWidget {
public:
    explicit LeafAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(widget)) {}

    static QAccessible::Role roleOf(const QWidget* widget)
    {
        return static_cast<QAccessible::Role>(widget->property(kRoleProperty).toInt());
    }

    QAccessible::Role role() const override { return roleOf(widget()); }
    // The count, the lookup by index and the reverse lookup all go through exposed(), so their
    // indexes agree. With no marked control the count is 0 and the node is a true leaf.
    int childCount() const override { return int(exposed().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> controls = exposed();
        return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An object that isn't a widget casts to null, which is not in the list, so the answer is
        // -1.
        return child ? int(exposed().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen coordinates, so each control's rectangle is moved there before
        // the test.
        for (QWidget* control : exposed()) {
            if (control->isVisible() && QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(control);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // An explicit accessible name wins over the widget's own text; only the name is replaced,
        // and other kinds of text come from the base class.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget()))
            return button->text();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget())) {
            s.checkable = button->isCheckable();
            s.checked = button->isChecked();
            s.pressed = button->isDown();
        } else if (const QVariant checked = widget()->property("checked"); checked.isValid()) {
            // A view that toggles as a whole (a switch row) declares a "checked" property.
            s.checkable = true;
            s.checked = checked.toBool();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (canPress())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && canPress()) {
            // Called by name through the meta-object, since a tappable card need not share a base
            // class with QAbstractButton.
            QMetaObject::invokeMethod(widget(), "click");
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QList<QWidget*> exposed() const
    {
        // The search is recursive, so a control may sit at any depth inside the leaf.
        QList<QWidget*> controls = widget()->findChildren<QWidget*>();
        controls.removeIf([](const QWidget* w) { return !w->property(kExposedProperty).toBool(); });
        return controls;
    }
    // Buttons, and views that offer a click() slot (tappable cards).
    bool canPress() const { return widget()->isEnabled() && widget()->metaObject()->indexOfMethod("click()") >= 0; }
};

QAccessibleInterface* leafFactory(const QString&, QObject* object)
{
    // Null tells Qt that this factory has no answer for the object, leaving unmarked widgets to
    // their usual interface.
    if (!object || !object->isWidgetType() || !object->property(kRoleProperty).isValid())
        return nullptr;
    return new LeafAccessible(static_cast<QWidget*>(object));
}

} // namespace

void makeAccessibleLeaf(QWidget* widget, QAccessible::Role role)
{
    // A static initialiser runs once, so the factory is installed by the first call and later
    // calls only set the role.
    static const bool installed = [] {
        QAccessible::installFactory(&leafFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void exposeInLeaf(QWidget* control)
{
    control->setProperty(kExposedProperty, true);
}
