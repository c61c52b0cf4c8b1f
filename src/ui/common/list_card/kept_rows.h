#pragma once
// The rows of a list that a refresh shows again, kept rather than rebuilt: the row that
// showed an item with the same key shows it again (so it keeps the focus and its place in
// Tab order), rows left over show the other items in place, and rows are made only for
// what is still missing. Rows no longer needed go later, since a handler of theirs may be
// what led to the refresh. The container's layout, its children and the Tab order follow
// the items' order.
//
// The container holds the rows alone, in its layout (a box, a flow, a responsive grid).
// A row is made inside the container (a view moved into a new parent is restyled with all
// it holds) and shows whatever item it is given:
//
//     entries_.show(int(list.size()), [&](int i) { return list[i]->id; },
//                   [this](int) { return new EntryRow(entries_.container()); },
//                   [&](EntryRow* row, int i) { row->showEntry(list[i]); });

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class KeptRowsBase {
public:
    // A list in `container`; a content built anew assigns a fresh list.
    explicit KeptRowsBase(QWidget* container = nullptr) : container_(container) {}

    QWidget* container() const { return container_; }
    int count() const { return int(rows_.size()); }
    // The index of the item a row shows, or -1.
    int indexOf(const QWidget* row) const { return int(rows_.indexOf(row)); }

protected:
    void showRows(int count, const std::function<QString(int)>& key, const std::function<QWidget*(int)>& make,
                  const std::function<void(QWidget*, int)>& show);
    QWidget* at(int index) const { return rows_.value(index); }

private:
    void placeInOrder(const QList<QWidget*>& rows);

    QWidget* container_ = nullptr;
    QList<QWidget*> rows_; // in the order shown
    QStringList keys_;     // the key of the item each row shows
};

template <class Row>
class KeptRows : public KeptRowsBase {
public:
    using KeptRowsBase::KeptRowsBase;

    // Shows `count` items: `key` names what the item at an index shows (equal keys, the same
    // item), `make` makes a row in container() for the item at an index, and `show` shows the
    // item at an index in a row (in every row, made or kept).
    void show(int count, const std::function<QString(int)>& key, const std::function<Row*(int)>& make,
              const std::function<void(Row*, int)>& show)
    {
        showRows(
            count, key, [&make](int index) -> QWidget* { return make(index); },
            [&show](QWidget* row, int index) { show(static_cast<Row*>(row), index); });
    }

    // The row showing the item at `index`.
    Row* row(int index) const { return static_cast<Row*>(at(index)); }
};
