#include "ui/common/behaviour/accessible_interfaces.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/listed_children_accessible.h"
#include "ui/common/behaviour/unseen_text_events.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QScrollBar>

namespace {

constexpr const char* kAskedProperty = "tdAccessibleAsked";

// A window, heard as one, that leaves out of its children what an open sheet covers. (A view
// made without a parent may be asked while it is a window of its own: once in its place, it
// holds no sheet and is a plain view.)
class WindowAccessible : public ListedChildrenAccessible {
public:
    explicit WindowAccessible(QWidget* window) : ListedChildrenAccessible(window) {}

    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Window : QAccessible::Client; }

protected:
    QList<QWidget*> listed() const override
    {
        QList<QWidget*> views = childViews();
        BottomSheet* sheet = BottomSheet::topOf(widget());
        if (sheet) // what comes before the sheet lies under it
            views.remove(0, views.indexOf(sheet));
        return views;
    }
};

// A frame in a window is a grouping (a line, a separator). Read when asked rather than when
// made: a card is often made without a parent, and put in its place afterwards.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QFrame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QAccessible::Role role() const override
    {
        const auto* frame = static_cast<const QFrame*>(widget());
        if (frame->isWindow())
            return QAccessible::Window;
        const QFrame::Shape shape = frame->frameShape();
        return shape == QFrame::HLine || shape == QFrame::VLine ? QAccessible::Separator : QAccessible::Grouping;
    }
};

// A sheet is a dialog, and the active one while it is on top of the active window: a screen
// reader counts a dialog that is not active as one the user has yet to answer.
class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(QWidget* sheet) : QAccessibleWidget(sheet, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* window = widget()->window();
        s.active = window->isActiveWindow() && BottomSheet::topOf(window) == widget();
        return s;
    }
};

// A scroll bar is named by what it scrolls: its area's name, else the way it goes.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !bar()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // The bar sits in a container of the area's.
        const QWidget* container = bar()->parentWidget();
        const auto* area = container ? qobject_cast<const QAbstractScrollArea*>(container->parentWidget()) : nullptr;
        if (area && !area->accessibleName().isEmpty())
            return QCoreApplication::translate("ScrollBar", "Scroll %1").arg(area->accessibleName());
        return bar()->orientation() == Qt::Vertical ? QCoreApplication::translate("ScrollBar", "Scroll up and down")
                                                    : QCoreApplication::translate("ScrollBar", "Scroll sideways");
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (!object->property(kAskedProperty).isValid())
        object->setProperty(kAskedProperty, true);
    auto* widget = static_cast<QWidget*>(object);
    if (QAccessibleInterface* leaf = accessibleLeafInterface(object))
        return leaf;
    if (QAccessibleInterface* group = accessibleGroupInterface(object))
        return group;
    if (className == QLatin1String("QSlider")) {
        if (QAccessibleInterface* slider = valueSliderInterface(object))
            return slider;
    }
    if (className == QLatin1String("QComboBox")) {
        if (QAccessibleInterface* box = dropDownInterface(object))
            return box;
    }
    if (className == QLatin1String("QScrollBar"))
        return new ScrollBarAccessible(static_cast<QScrollBar*>(widget));
    if (className == QLatin1String("BottomSheet"))
        return new SheetAccessible(widget);
    // A stack of pages is heard as a grouping too: a screen reader names a "layered pane" each
    // time the focus comes back into it from a sheet or a page on top, and it says nothing.
    if (className == QLatin1String("QFrame") || className == QLatin1String("QStackedWidget"))
        return new FrameAccessible(static_cast<QFrame*>(widget));
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new WindowAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        holdNeedlessAccessibleNotices();
        return true;
    }();
    Q_UNUSED(installed);
}

bool accessibleInterfaceAsked(const QObject* object)
{
    return object->property(kAskedProperty).isValid();
}
