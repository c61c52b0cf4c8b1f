#include "ui/common/behaviour/unseen_text_events.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace {

// The property that keeps, on a view, the name and description last told of it.
constexpr const char* kToldNameProperty = "tdAccessibleToldName";
constexpr const char* kToldDescriptionProperty = "tdAccessibleToldDescription";

bool isChangeNotice(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
        return true;
    default:
        return false;
    }
}

// A window told as activated while one of its pop-ups is open: Qt tells it as the pop-up
// opens, though the window stays the active one under it.
bool isActivationUnderPopup(const QAccessibleEvent& event, const QWidget& widget)
{
    if (event.type() != QAccessible::StateChanged || !widget.isWindow())
        return false;
    const QWidget* popup = QApplication::activePopupWidget();
    if (!popup || popup == &widget)
        return false;
    QAccessible::State onlyActive;
    onlyActive.active = true;
    return static_cast<const QAccessibleStateChangeEvent&>(event).changedStates() == onlyActive;
}

// Whether a name or description notice tells something new; keeps what it tells.
bool tellsNewText(const QAccessibleEvent& event, QWidget& widget)
{
    const bool name = event.type() == QAccessible::NameChanged;
    if (!name && event.type() != QAccessible::DescriptionChanged)
        return true;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    if (!iface)
        return true;
    const QString text = iface->text(name ? QAccessible::Name : QAccessible::Description);
    const char* property = name ? kToldNameProperty : kToldDescriptionProperty;
    const QVariant told = widget.property(property);
    if (told.isValid() && told.toString() == text)
        return false;
    widget.setProperty(property, text);
    return true;
}

void passOn(QAccessibleEvent* event)
{
    if (!passesToAssistiveTechnology(*event))
        return;
    // Qt hands an event to the platform only without a handler: the event goes through again
    // with none. (A table's model change is applied before any handler and nothing further is
    // done with it, so it is not sent twice.)
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOn);
}

} // namespace

bool passesToAssistiveTechnology(const QAccessibleEvent& event)
{
    if (event.type() == QAccessible::TableModelChanged)
        return false;
    if (!isChangeNotice(event.type()) || event.child() >= 0)
        return true;
    QObject* object = event.object();
    if (!object || !object->isWidgetType())
        return true;
    auto& widget = *static_cast<QWidget*>(object);
    if (!widget.isVisible()) {
        // What it holds as it shows is read then, whatever was told before.
        widget.setProperty(kToldNameProperty, {});
        widget.setProperty(kToldDescriptionProperty, {});
        return false;
    }
    return !isActivationUnderPopup(event, widget) && tellsNewText(event, widget);
}

void holdNeedlessAccessibleNotices()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installUpdateHandler(&passOn);
}
