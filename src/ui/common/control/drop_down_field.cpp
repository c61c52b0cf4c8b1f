#include "ui/common/control/drop_down_field.h"

#include "ui/common/control/field_label.h"
#include "ui/common/private/wheel_needs_focus.h"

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

} // namespace

DropDownField::DropDownField(const QString& label, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    combo_ = new ElidingComboBox(this);
    combo_->setObjectName(QStringLiteral("dropDownBox"));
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

    connect(combo_, &QComboBox::activated, this,
            [this](int index) { Q_EMIT chosen(combo_->itemData(index).toString()); });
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
