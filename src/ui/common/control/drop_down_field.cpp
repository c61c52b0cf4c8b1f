#include "ui/common/control/drop_down_field.h"

#include "ui/common/behaviour/accessible_interfaces.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/control/field_label.h"
#include "ui/common/private/wheel_needs_focus.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Shows the chosen label cut with an ellipsis where the field is too narrow for it (the
// plain box cuts it off at the edge).
class ElidingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, text.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

// The box as a screen reader hears it: named by the field's label, its value the chosen label,
// given as its text too, which is where a screen reader reads a combo box's value when the
// box lists no items. The list itself is left out: it holds no selection to report.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.hasPopup = true;
        return s;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            box()->showPopup();
    }

    // The chosen label as a text that cannot be edited.
    QString text(int startOffset, int endOffset) const override
    {
        return box()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->currentText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

constexpr const char* kDropDownBox = "tdDropDownBox";

} // namespace

QAccessibleInterface* dropDownInterface(QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    return box && box->property(kDropDownBox).toBool() ? new DropDownAccessible(box) : nullptr;
}

DropDownField::DropDownField(const QString& label, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    combo_ = new ElidingComboBox(this);
    combo_->setObjectName(QStringLiteral("dropDownBox"));
    combo_->setProperty(kDropDownBox, true);
    installAccessibleInterfaces(); // which reads it
    // Long labels must not widen the field beyond its row: it fills the row, and the shown
    // label is cut to it.
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(4);
    combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The list's rows as the theme draws them, not as a menu of the platform style.
    combo_->setItemDelegate(new QStyledItemDelegate(combo_));
    takeWheelOnlyWhenFocused(combo_);
    label_ = makeFieldLabel(label, combo_, this);
    label_->setVisible(!label.isEmpty());
    column->addWidget(label_);
    column->addWidget(combo_);

    message_ = std::make_unique<FieldMessage>(combo_, this, QStringLiteral("dropDownMessage"));
    column->addWidget(message_->label());

    connect(combo_, &QComboBox::activated, this, [this](int index) {
        // The arrow keys change the value in the closed box, where nothing else tells of it.
        if (combo_->hasFocus())
            announce(combo_, combo_->itemText(index));
        Q_EMIT chosen(combo_->itemData(index).toString());
    });
}

void DropDownField::setItems(const std::vector<Item>& items)
{
    const QString kept = value();
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    for (const Item& item : items)
        combo_->addItem(item.label, item.key);
    const int index = combo_->findData(kept);
    combo_->setCurrentIndex(index >= 0 ? index : (items.empty() ? -1 : 0));
}

void DropDownField::setItems(const QStringList& labels)
{
    std::vector<Item> items;
    for (const QString& label : labels)
        items.push_back({label, label});
    setItems(items);
}

bool DropDownField::setValue(const QString& key)
{
    const int index = combo_->findData(key);
    if (index < 0)
        return false;
    combo_->setCurrentIndex(index);
    return true;
}

QString DropDownField::value() const
{
    return combo_->currentData().toString();
}

void DropDownField::setLabel(const QString& label)
{
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
    combo_->setAccessibleName(label);
}

void DropDownField::setCaption(const QString& caption)
{
    message_->setCaption(caption);
}

void DropDownField::setError(const QString& error)
{
    message_->setError(error);
}

QString DropDownField::errorText() const
{
    return message_->error();
}
