#include "ui/common/behaviour/accessible_leaf.h"

#include "ui/common/behaviour/accessible_interfaces.h"
#include "ui/common/behaviour/listed_children_accessible.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

constexpr const char* kRoleProperty = "tdAccessibleLeafRole";
constexpr const char* kExposedProperty = "tdAccessibleInLeaf";
constexpr const char* kGroupRoleProperty = "tdAccessibleGroupRole";

// Whether a description (a tooltip, which Qt tells as one) says nothing the name does not:
// "Add to favourites" on a button named "Add Oats to favourites" would be heard twice.
bool repeatsName(const QString& description, const QString& name)
{
    static const QRegularExpression nonWord(QStringLiteral("\\W+"));
    const QString plain =
        Qt::mightBeRichText(description) ? QTextDocumentFragment::fromHtml(description).toPlainText() : description;
    const QStringList nameWords = name.toLower().split(nonWord, Qt::SkipEmptyParts);
    const QStringList words = plain.toLower().split(nonWord, Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&nameWords](const QString& w) { return nameWords.contains(w); });
}

class LeafAccessible : public ListedChildrenAccessible {
public:
    explicit LeafAccessible(QWidget* widget) : ListedChildrenAccessible(widget, roleOf(widget)) {}

    static QAccessible::Role roleOf(const QWidget* widget)
    {
        return static_cast<QAccessible::Role>(widget->property(kRoleProperty).toInt());
    }

    QAccessible::Role role() const override { return roleOf(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const QString description = QAccessibleWidget::text(t);
            return repeatsName(description, text(QAccessible::Name)) ? QString() : description;
        }
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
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
            QMetaObject::invokeMethod(widget(), "click");
            return;
        }
        QAccessibleWidget::doAction(name);
    }

protected:
    // The controls that act on their own, and only those.
    QList<QWidget*> listed() const override
    {
        QList<QWidget*> controls = widget()->findChildren<QWidget*>();
        controls.removeIf([](const QWidget* w) { return !w->property(kExposedProperty).toBool(); });
        return controls;
    }

private:
    // Buttons, and views that offer a click() slot (tappable cards), in the role of a control:
    // a picture or a text does not press.
    bool canPress() const
    {
        static const QList<QAccessible::Role> pressed{QAccessible::Button,      QAccessible::CheckBox,
                                                      QAccessible::RadioButton, QAccessible::Link,
                                                      QAccessible::PageTab,     QAccessible::MenuItem};
        return widget()->isEnabled() && pressed.contains(role()) &&
               widget()->metaObject()->indexOfMethod("click()") >= 0;
    }
};

// Without a name the group is a plain container, which a screen reader passes over.
class GroupAccessible : public QAccessibleWidget {
public:
    explicit GroupAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        if (widget()->accessibleName().isEmpty())
            return QAccessible::Client;
        return static_cast<QAccessible::Role>(widget()->property(kGroupRoleProperty).toInt());
    }
};

// Qt keeps the first interface it makes for a widget, and makes one as soon as the widget
// shows or a text or a name is set while a screen reader listens: one made before the widget
// took its role is dropped, so that the next query makes the right one. A widget never asked
// for has none, and none is made for it here.
template <class Wanted>
void dropOtherInterface(QWidget* widget)
{
    if (!accessibleInterfaceAsked(widget))
        return;
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    if (cached && !dynamic_cast<Wanted*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

} // namespace

QAccessibleInterface* accessibleGroupInterface(QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(kGroupRoleProperty).isValid())
        return nullptr;
    return new GroupAccessible(static_cast<QWidget*>(object));
}

void makeAccessibleGroup(QWidget* widget, QAccessible::Role role)
{
    installAccessibleInterfaces();
    widget->setProperty(kGroupRoleProperty, static_cast<int>(role));
    dropOtherInterface<GroupAccessible>(widget);
}

QAccessibleInterface* accessibleLeafInterface(QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(kRoleProperty).isValid())
        return nullptr;
    return new LeafAccessible(static_cast<QWidget*>(object));
}

void makeAccessibleLeaf(QWidget* widget, QAccessible::Role role)
{
    installAccessibleInterfaces();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    dropOtherInterface<LeafAccessible>(widget);
}

void exposeInLeaf(QWidget* control)
{
    control->setProperty(kExposedProperty, true);
}
