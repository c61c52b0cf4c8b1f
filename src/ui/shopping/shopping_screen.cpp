/*
 * Shows the shopping state as aisle cards and sends the user's changes back to it. The constructor
 * builds the fixed parts, registers refresh() with the state and does the first rebuild. Each
 * later refresh compares a text snapshot of the list with the one taken at the last rebuild: if
 * they are equal, the existing rows only sync their ticks, otherwise the content widget is
 * replaced whole. Both ways end in updateCounts(), which sets the summary and the visibility of
 * the clear button.
 */
#include "ui/shopping/shopping_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/shopping/shopping_aisles.h"
#include "ui/shopping/shopping_item_dialog.h"
#include "ui/shopping/shopping_row.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Everything the rows show but the ticks, in display order: equal shapes need no rebuild.
QStringList listShape(const SharedList<ShoppingItem>& items)
{
    // The snapshot holds copies of the texts, not item pointers: items are edited in place through
    // shared pointers, so comparing pointers would miss a changed name.
    QStringList shape;
    // The separator keeps the field borders visible: "ab" followed by "c" and "a" followed by "bc"
    // would otherwise join to the same text.
    for (const Shared<ShoppingItem>& item : items)
        shape.append(
            QStringList{item->id, shownAisle(*item), item->name, item->quantity, item->recipe.value_or(QString())}.join(
                QChar(0x1F)));
    return shape;
}

} // namespace

ShoppingScreen::ShoppingScreen(QWidget* parent) : Page(tr("Shopping List"), parent)
{
    setObjectName(QStringLiteral("shoppingScreen"));
    clear_ = new QPushButton(tr("Clear Purchased"));
    clear_->setObjectName(QStringLiteral("shoppingClear"));
    TdTheme::setComponent(clear_, TdComponent::textButton);
    connect(clear_, &QPushButton::clicked, this, &ShoppingScreen::clearPurchased);
    addBarWidget(clear_);

    body_ = new PageBody;
    // The last row scrolls clear of the floating button, at every text size.
    const auto roomForButton = [this] {
        body_->setPadding({PageBody::defaultPadding.left(), PageBody::defaultPadding.top(),
                           PageBody::defaultPadding.right(),
                           std::max(PageBody::defaultPadding.bottom(), ExtendedFab::clearance())});
    };
    roomForButton();
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, roomForButton);
    setBody(body_);

    add_ = new ExtendedFab(MaterialIcon::add, tr("Add Item"), this);
    add_->setObjectName(QStringLiteral("shoppingAdd"));
    add_->anchorTo(this);
    connect(add_, &QAbstractButton::clicked, this, [this] { editShoppingItem(this, nullptr); });

    // Comes last because rebuild() uses the body, the clear button and possibly the add button,
    // which must all exist by then.
    rebuild(StateAccess::app(this, [this] { refresh(); }));
}

void ShoppingScreen::refresh()
{
    const AppState& state = StateAccess::appRead();
    if (listShape(state.shopping) != shape_) {
        rebuild(state);
        return;
    }
    // Only ticks can differ here as far as the rows show, so no widget is created or deleted.
    for (const QPointer<ShoppingRow>& row : std::as_const(rows_)) {
        if (row)
            row->syncDone();
    }
    updateCounts(state);
}

void ShoppingScreen::rebuild(const AppState& state)
{
    // The focused control is found again by its name, and the list stays where it was.
    QWidget* focused = QApplication::focusWidget();
    // Stays empty when the focus is outside the list, or on the first build when there is no
    // content yet; the focus is then left alone at the end.
    const QString focusedName = content_ && content_->isAncestorOf(focused) ? focused->objectName() : QString();
    const int scroll = body_->verticalScrollBar()->value();

    // Focus and scroll position had to be read before this. Deleting the content takes its rows
    // and summary label with it, and the QPointer members turn null by themselves; summary_ stays
    // null if the new list is empty.
    delete content_.data();
    rows_.clear();
    shape_ = listShape(state.shopping);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("shoppingContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (state.shopping.isEmpty()) {
        auto* empty = new EmptyState(MaterialIcon::shoppingCart, tr("Your shopping list is empty"),
                                     tr("Open any recipe and choose \"Add Ingredients to Shopping List\", or add "
                                        "your own items."),
                                     tr("Add Item"));
        empty->actionButton()->setAccessibleName(tr("Add Item, your first one")); // apart from the button below
        connect(empty, &EmptyState::actionTriggered, this, [this] { editShoppingItem(this, nullptr); });
        column->addWidget(empty);
    } else {
        summary_ = textLabel({}, TdTextRole::bodyMedium, {.objectName = QStringLiteral("shoppingSummary")});
        TdTheme::setTextTone(summary_, TdTextTone::muted);
        column->addWidget(summary_);
        // Goes through the whole list once per aisle, which keeps list order within each.
        // shownAisle() gives exactly one of these aisles for any item, so none is left out or
        // shown twice.
        for (const QString& aisle : shoppingAisles()) {
            auto* rows = new QWidget;
            auto* rowColumn = new QVBoxLayout(rows);
            rowColumn->setContentsMargins(0, 0, 0, 0);
            rowColumn->setSpacing(0);
            for (const Shared<ShoppingItem>& item : state.shopping) {
                if (shownAisle(*item) != aisle)
                    continue;
                auto* row = new ShoppingRow(item);
                // The lambda holds its own shared pointer to the item. Since the done flag is not
                // part of the snapshot, a refresh caused by this save keeps the row that is still
                // handling the click, unless something else in the list changed too.
                connect(row, &ShoppingRow::ticked, this, [item](bool done) {
                    item->done = done;
                    StateAccess::appRead().saveShoppingItem(item);
                });
                connect(row, &ShoppingRow::editRequested, this, [this, item] { editShoppingItem(this, item); });
                // The captured pointer keeps the item valid for the reference passed on, even when
                // the state lets go of its own.
                connect(row, &ShoppingRow::deleteRequested, this,
                        [item] { StateAccess::appRead().deleteShoppingItem(*item); });
                rowColumn->addWidget(row);
                rows_.insert(item->id, row);
            }
            // An aisle without items gets neither header nor card. Its widget has no parent yet,
            // so nothing else would delete it.
            if (rowColumn->isEmpty()) {
                delete rows;
                continue;
            }
            auto* header = new SectionHeader(aisle);
            header->setObjectName(QStringLiteral("shoppingAisle"));
            column->addWidget(header);
            auto* card = new SectionCard(rows);
            card->setObjectName(QStringLiteral("shoppingAisleCard"));
            card->setAccessibleName(aisle);
            card->setPadding({0, 4, 0, 4});
            column->addWidget(card);
        }
    }
    content_ = content;
    body_->addWidget(content);
    updateCounts(state);

    // Once more after the scroll area has taken the new content's height.
    QScrollBar* bar = body_->verticalScrollBar();
    // A scroll bar limits the value to its present range: with 900 remembered and a maximum of 400
    // so far, this call reaches 400 and the delayed one can reach 900.
    bar->setValue(scroll);
    // With the bar as context object, the delayed call is dropped if the bar is destroyed first.
    QTimer::singleShot(0, bar, [bar, scroll] { bar->setValue(scroll); });
    if (!focusedName.isEmpty()) {
        // The row controls have the item id in their names, so the same item's control is found
        // even if the item moved to another aisle. After its deletion nothing matches, and the
        // focus goes to the add button.
        QWidget* again = content->findChild<QWidget*>(focusedName);
        (again ? again : static_cast<QWidget*>(add_))->setFocus(Qt::OtherFocusReason);
    }
}

void ShoppingScreen::updateCounts(const AppState& state)
{
    const auto done = std::count_if(state.shopping.cbegin(), state.shopping.cend(),
                                    [](const Shared<ShoppingItem>& item) { return item->done; });
    clear_->setVisible(done > 0);
    // There is no summary label while the empty state is shown.
    if (summary_)
        summary_->setText(tr("%1 of %2 purchased").arg(done).arg(state.shopping.size()));
}

void ShoppingScreen::clearPurchased()
{
    const int n = StateAccess::appRead().clearPurchased();
    // The state reports how many items it removed, and that number picks the wording: 1 gives
    // "item", while 0 or 3 gives "items".
    toast(this, n == 1 ? tr("%1 purchased item cleared.").arg(n) : tr("%1 purchased items cleared.").arg(n));
}
