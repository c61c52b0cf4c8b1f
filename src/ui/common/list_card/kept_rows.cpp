#include "ui/common/list_card/kept_rows.h"

#include "ui/common/behaviour/tab_stops_in_place.h"

#include <QHash>
#include <QLayout>
#include <QWidget>

void KeptRowsBase::showRows(int count, const std::function<QString(int)>& key, const std::function<QWidget*(int)>& make,
                            const std::function<void(QWidget*, int)>& show)
{
    count = std::max(0, count);
    // The rows built before, by the key of what they show (a key may come more than once).
    QMultiHash<QString, qsizetype> byKey;
    for (qsizetype i = rows_.size() - 1; i >= 0; --i)
        byKey.insert(keys_[i], i); // the first row with a key comes out first
    QList<QWidget*> rows(count, nullptr);
    QStringList keys;
    keys.reserve(count);
    QList<bool> taken(rows_.size(), false);
    for (int i = 0; i < count; ++i) {
        keys.append(key(i));
        const auto found = byKey.find(keys[i]);
        if (found == byKey.end())
            continue;
        rows[i] = rows_[*found];
        taken[*found] = true;
        byKey.erase(found);
    }
    QList<QWidget*> spare;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (!taken[i])
            spare.append(rows_[i]);
    }
    bool made = false;
    for (int i = 0; i < count; ++i) {
        if (rows[i])
            continue;
        if (!spare.isEmpty()) {
            rows[i] = spare.takeFirst();
        } else {
            rows[i] = make(i);
            // Made elsewhere, it would be restyled by the move; made here, it is not.
            if (rows[i]->parentWidget() != container_)
                rows[i]->setParent(container_);
            made = true;
        }
    }
    for (int i = 0; i < count; ++i)
        show(rows[i], i);
    for (QWidget* row : spare) {
        container_->layout()->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    keys_ = keys;
    if (rows == rows_)
        return;
    // Only new rows, or kept rows in a new order, change the layout and the Tab order.
    QList<QWidget*> kept;
    for (QWidget* row : rows_) {
        if (rows.contains(row))
            kept.append(row);
    }
    QList<QWidget*> keptInNewOrder;
    for (QWidget* row : rows) {
        if (kept.contains(row))
            keptInNewOrder.append(row);
    }
    const bool moved = kept != keptInNewOrder;
    rows_ = rows;
    if (made || moved)
        placeInOrder(rows);
}

void KeptRowsBase::placeInOrder(const QList<QWidget*>& rows)
{
    QLayout* layout = container_->layout();
    for (QWidget* row : rows)
        layout->removeWidget(row);
    for (QWidget* row : rows) {
        layout->addWidget(row);
        row->raise(); // lookups list the children in the order shown
    }
    putTabStopsInOrder(container_, rows);
}
