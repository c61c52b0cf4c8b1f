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

void SearchSection::setRows(const QStringList& keys, const MakeRow& make)
{
    QHash<QString, ListRow*> kept;
    QList<ListRow*> rows;
    rows.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // A key given twice still gets a row of its own each time.
        QString key = keys[i];
        while (kept.contains(key))
            key.append(QChar(u'\n'));
        ListRow* row = byKey_.take(key);
        if (!row) {
            row = make(i);
            row->setParent(this);
        }
        kept.insert(key, row);
        rows.append(row);
    }
    for (ListRow* gone : std::as_const(byKey_))
        delete gone;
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
