/*
 * Shows one shopping item and turns clicks on its controls into signals, leaving the change itself
 * to whoever is connected. The row shares the item object instead of copying it, so after the done
 * flag changes, syncDone() reads it again and brings check mark, icon, colour and title into line.
 * The quantity and name are read once, at construction, so a change to those needs a new row.
 */
#include "ui/shopping/shopping_row.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/menu_button.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QMenu>

QString shoppingTitle(const ShoppingItem& item)
{
    // Both values go in with one arg() call, so a quantity that itself contains "%2" is not
    // replaced by the name.
    return item.quantity.isEmpty() ? item.name
                                   : ShoppingRow::tr("%1 %2", "a quantity and an item").arg(item.quantity, item.name);
}

// The base class is initialised first and reads the item before the move empties the parameter;
// from there on the body must use item_.
ShoppingRow::ShoppingRow(Shared<ShoppingItem> item, QWidget* parent)
    : ListRow(shoppingTitle(*item), item->recipe.value_or(QString()), parent), item_(std::move(item))
{
    setObjectName(QStringLiteral("shoppingRow:") + item_->id);
    setTappable(false);
    // A checkable icon button: the theme's check mark, as large as the other row controls.
    check_ = new IconButton(MaterialIcon::checkBoxOutlineBlank, tr("Purchased"));
    check_->setObjectName(QStringLiteral("shoppingCheck:") + item_->id);
    check_->setCheckable(true);
    check_->setAccessibleName(tr("Purchased: %1").arg(shoppingTitle(*item_)));
    // clicked comes from a user's click and not from setChecked(), so syncDone() can set the mark
    // without emitting ticked again.
    connect(check_, &QAbstractButton::clicked, this, &ShoppingRow::ticked);
    exposeInLeaf(check_);
    setLeading(check_);
    // Queued: either choice may rebuild the list that holds this row.
    menu_ = new MenuButton(MaterialIcon::moreVert, tr("Item options"), [this](QMenu& menu) {
        menu.addAction(
            tr("Edit"), this, [this] { Q_EMIT editRequested(); }, Qt::QueuedConnection);
        menu.addAction(
            tr("Delete"), this, [this] { Q_EMIT deleteRequested(); }, Qt::QueuedConnection);
    });
    menu_->setObjectName(QStringLiteral("shoppingOptions:") + item_->id);
    menu_->setAccessibleName(tr("Item options: %1").arg(shoppingTitle(*item_)));
    exposeInLeaf(menu_);
    setTrailing(menu_);
    syncDone();
}

void ShoppingRow::syncDone()
{
    check_->setChecked(item_->done);
    check_->setIcon(item_->done ? MaterialIcon::checkBox : MaterialIcon::checkBoxOutlineBlank);
    check_->setColorSource(item_->done ? IconView::ColorSource([] { return TdTheme::colors().primary; })
                                       : IconView::ColorSource());
    QLabel* title = titleLabel();
    title->setProperty("struck", item_->done);
    if (item_->done)
        TdTheme::setTextTone(title, TdTextTone::muted);
    else
        title->setProperty(TdTheme::textToneProperty, QVariant());
    // Needed even after setTextTone(), which restyles only when the tone changes; the plain
    // setProperty() calls above do not restyle at all.
    TdTheme::restyle(title);
}
