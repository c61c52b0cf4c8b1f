#pragma once
// One titled list of the search page: a section header over its rows, hidden while it has
// none. Each row has a key; setRows keeps the rows whose keys were shown before (moved into
// the new order), shows the new keys in the rows of keys that went or in rows kept hidden
// from an earlier, longer list, and makes rows only for the new keys left over, so a
// keystroke builds and styles as few widgets as it can. Rows of one section share one
// shape, so any of them can show any of its results.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class ListRow;
class QVBoxLayout;

class SearchSection : public QWidget {
    Q_OBJECT
public:
    using MakeRow = std::function<ListRow*(qsizetype index)>;
    using ReuseRow = std::function<void(ListRow* row, qsizetype index)>;

    explicit SearchSection(const QString& title, QWidget* parent = nullptr);

    // Shows one row per key, in order: `reuse` shows keys[index] in a row that showed a key
    // now gone, `make` builds a row for keys[index] when there is none to reuse. Rows no
    // key needs are hidden and kept for a later, longer list: there are never more rows
    // than the most this section has shown at once.
    void setRows(const QStringList& keys, const MakeRow& make, const ReuseRow& reuse);
    // Deletes every row, shown or kept, so that the next setRows builds each afresh.
    void clear();
    // The shown rows, top to bottom.
    const QList<ListRow*>& rows() const { return rows_; }
    // The hidden rows kept for reuse.
    const QList<ListRow*>& spareRows() const { return spare_; }
    bool isEmpty() const { return rows_.isEmpty(); }

private:
    QVBoxLayout* rowsLayout_;
    QList<ListRow*> rows_;
    QList<ListRow*> spare_;
    QHash<QString, ListRow*> byKey_;
};
