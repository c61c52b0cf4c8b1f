/*
 * Shows one shopping item as a list row with a check box and a menu. The row only reports ticks
 * and menu choices as signals; syncDone() then shows the item's done state.
 */
#include "ui/more/shopping_row.h"

#include "core/theme.h"
#include "ui/common/menu_button.h"

#include <QCheckBox>
#include <QLabel>

QString shoppingTitle(const ShoppingItem& item)
{
    // Without a quantity the name stands alone, with no leading space.
    return item.quantity.isEmpty() ? item.name : item.quantity + QLatin1Char(' ') + item.name;
}

ShoppingRow::ShoppingRow(Shared<ShoppingItem> item, QWidget* parent)
    : ListRow(shoppingTitle(*item), item->recipe.value_or(QString()), parent), item_(std::move(item))
{
    setObjectName(QStringLiteral("shoppingRow:") + item_->id);
    setTappable(false);
    check_ = new QCheckBox;
    check_->setObjectName(QStringLiteral("shoppingCheck:") + item_->id);
    check_->setAccessibleName(shoppingTitle(*item_));
    // clicked comes from the user only, so setChecked() in syncDone() does not report a tick.
    connect(check_, &QCheckBox::clicked, this, &ShoppingRow::ticked);
    setLeading(check_);
    menu_ = new MenuButton(tr("Item options"));
    menu_->setObjectName(QStringLiteral("shoppingOptions:") + item_->id);
    menu_->addItem(tr("Edit"), [this] { Q_EMIT editRequested(); });
    menu_->addItem(tr("Delete"), [this] { Q_EMIT deleteRequested(); });
    setTrailing(menu_);
    syncDone();
}

void ShoppingRow::syncDone()
{
    check_->setChecked(item_->done);
    QLabel* title = titleLabel();
    title->setProperty("struck", item_->done);
    if (item_->done)
        TdTheme::setTextTone(title, TdTextTone::muted);
    else
        title->setProperty(TdTheme::textToneProperty, QVariant());
    // Changed properties do not restyle a label by themselves.
    TdTheme::restyle(title);
}
