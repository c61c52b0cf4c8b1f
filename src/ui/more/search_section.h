#pragma once
// One titled list of the search page: a section header over its rows, hidden while it has
// none. Each row has a key; setRows keeps the rows whose keys were shown before (moved into
// the new order), makes rows only for new keys and deletes those whose keys went, so a
// keystroke that barely changes the results barely touches the widgets.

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

    explicit SearchSection(const QString& title, QWidget* parent = nullptr);

    // Shows one row per key, in order; `make` builds the row for keys[index].
    void setRows(const QStringList& keys, const MakeRow& make);
    // Deletes every row, so that the next setRows builds each afresh.
    void clear();
    const QList<ListRow*>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.isEmpty(); }

private:
    QVBoxLayout* rowsLayout_;
    QList<ListRow*> rows_;
    QHash<QString, ListRow*> byKey_;
};
