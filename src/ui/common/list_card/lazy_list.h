#pragma once
// A long list (food search, weight history, recipes, history) whose rows exist only while
// they are in view, or were and are still near it: a list of thousands costs what a
// screenful does. Every row has the same height: the one given, or, without one, the height
// the first row asks for at the list's width (so that it follows the text size). The list
// builds a row from its index when it scrolls into view (before the view paints) and deletes
// it when it has scrolled well out (never the one with the focus); setRows after a change of
// the state rebuilds what is in view and keeps the scroll position. Given a key of what a
// row shows, setRows keeps the built rows whose key comes again, moved to their new index,
// and builds only the others. A hidden list builds nothing: its rows come when it is shown,
// at its real size (a page made before it is pushed pays for no rows the push would restyle
// again). A factory may make its row with viewport() as parent, which saves a restyle.
//
// Keyboard: the list is one Tab stop; it gives the focus to the current row (the first at
// the start). Up and Down move between rows, Home and End go to the ends, and Tab leaves
// the list. Rows handle Enter themselves.
//
//     list->setRows(int(entries.size()), [entries](int i) { return new WeighingRow(entries[i]); },
//                   [entries](int i) { return entries[i]->id + entries[i]->text; });

#include <QAbstractScrollArea>

#include <functional>
#include <map>

class LazyList : public QAbstractScrollArea {
    Q_OBJECT
public:
    using RowFactory = std::function<QWidget*(int index)>;
    // Equal keys mean equal rows: the same texts, acting on the same record.
    using RowKey = std::function<QString(int index)>;
    static constexpr int overscan = 3; // rows kept beyond each edge of the view once built

    // A rowHeight of 0: the first row's own height, measured again on every setRows.
    explicit LazyList(int rowHeight = 0, QWidget* parent = nullptr);
    ~LazyList() override;

    // The list's rows: how many, and how to build the one at an index (the list owns it);
    // with a key, rows built before that show the same are kept.
    void setRows(int count, RowFactory factory, RowKey key = {});
    int count() const { return count_; }
    int rowHeight() const { return rowHeight_; }

    // The row at `index` while it is built, else null.
    QWidget* row(int index) const;
    int builtCount() const { return int(rows_.size()); }
    // The row with the focus, or the one to get it when the list does.
    int currentIndex() const { return current_; }

    // Scrolls as little as needed to show the row.
    void scrollToRow(int index);
    // Builds, shows and focuses the row (clamped to the list).
    void focusRow(int index);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QSize viewportSizeHint() const override;

private:
    void updateRange();
    void layoutRows();
    int focusedIndex() const;
    void dropRow(std::map<int, QWidget*>::iterator it);
    void measureRows();
    QWidget* buildRow(int index);
    void dropKept();

    bool measured_;               // the row height comes from the first row
    bool measurePending_ = false; // set while hidden, measured when shown
    int rowHeight_;
    int count_ = 0;
    int current_ = 0;
    RowFactory factory_;
    RowKey key_;
    std::map<int, QWidget*> rows_;
    std::map<QWidget*, QString> keys_; // the key each built row was built for, with a key
    std::map<QString, QWidget*> kept_; // during setRows: rows built before, by key, to be placed again
};
