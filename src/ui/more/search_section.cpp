#include "ui/more/search_section.h"

#include "ui/common/list_row.h"
#include "ui/common/section_header.h"

#include <QVBoxLayout>

SearchSection::SearchSection(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionHeader(title));
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    column->addLayout(rowsLayout_);
    hide();
}

void SearchSection::setRows(const QStringList& keys, const MakeRow& make, const ReuseRow& reuse)
{
    QHash<QString, ListRow*> kept;
    QStringList rowKeys;
    QList<ListRow*> rows;
    rowKeys.reserve(keys.size());
    rows.reserve(keys.size());
    for (const QString& given : keys) {
        // A key given twice still gets a row of its own each time.
        QString key = given;
        while (kept.contains(key))
            key.append(QChar(u'\n'));
        ListRow* row = byKey_.take(key);
        kept.insert(key, row);
        rowKeys.append(key);
        rows.append(row);
    }
    // What is left in byKey_ showed keys that went: those rows show the new keys, in the
    // order they stood, and only the new keys left over get rows of their own.
    const QList<ListRow*> gone = byKey_.values();
    QList<ListRow*> spare;
    for (ListRow* row : std::as_const(rows_))
        if (gone.contains(row))
            spare.append(row);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i])
            continue;
        ListRow* row = nullptr;
        if (!spare.isEmpty()) {
            row = spare.takeFirst();
            reuse(row, i);
        } else {
            row = make(i);
            row->setParent(this);
        }
        rows[i] = row;
        kept[rowKeys[i]] = row;
    }
    qDeleteAll(spare);
    byKey_ = std::move(kept);
    rows_ = std::move(rows);

    for (qsizetype i = 0; i < rows_.size(); ++i) {
        ListRow* row = rows_[i];
        const int at = rowsLayout_->indexOf(row);
        if (at == int(i))
            continue;
        if (at >= 0)
            rowsLayout_->removeWidget(row);
        rowsLayout_->insertWidget(int(i), row);
        row->show();
    }
    setVisible(!rows_.isEmpty());
}

void SearchSection::clear()
{
    qDeleteAll(byKey_);
    byKey_.clear();
    rows_.clear();
    hide();
}
