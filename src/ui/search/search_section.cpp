#include "ui/search/search_section.h"

#include "ui/common/behaviour/listed_children_accessible.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_header.h"

#include <QApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Assistive technology reads the header and the shown rows; the rows kept hidden for reuse
// are no part of what the page says.
class SectionAccessible : public ListedChildrenAccessible {
public:
    explicit SectionAccessible(QWidget* widget) : ListedChildrenAccessible(widget) {}

protected:
    QList<QWidget*> listed() const override
    {
        QList<QWidget*> views = childViews();
        views.removeIf([](const QWidget* w) { return w->isHidden(); });
        return views;
    }
};

QAccessibleInterface* sectionFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("SearchSection") || !object || !object->isWidgetType())
        return nullptr;
    return new SectionAccessible(static_cast<QWidget*>(object));
}

} // namespace

SearchSection::SearchSection(const QString& title, QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&sectionFactory);
        return true;
    }();
    Q_UNUSED(installed);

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
    // order they stood, then the rows kept hidden, and only the new keys left over get rows
    // of their own.
    const QList<ListRow*> gone = byKey_.values();
    QList<ListRow*> free;
    for (ListRow* row : std::as_const(rows_))
        if (gone.contains(row))
            free.append(row);
    free.append(spare_);
    qsizetype nextFree = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i])
            continue;
        ListRow* row = nullptr;
        if (nextFree < free.size()) {
            row = free[nextFree++];
            reuse(row, i);
        } else {
            row = make(i);
            row->setParent(this);
        }
        rows[i] = row;
        kept[rowKeys[i]] = row;
    }
    spare_ = free.mid(nextFree);
    byKey_ = std::move(kept);
    rows_ = std::move(rows);

    // Showing a row lays out every shown widget above it at once, and each row shown or
    // hidden in sight is announced and repainted on its own; rows shown or hidden while the
    // section is hidden are laid out together when it shows. Not while the focus is in it:
    // hiding the section would take the focus away.
    const auto isHidden = [](const ListRow* row) { return row->isHidden(); };
    const auto turned = std::count_if(rows_.begin(), rows_.end(), isHidden) +
                        std::count_if(spare_.begin(), spare_.end(), std::not_fn(isHidden));
    if (turned > 1 && isVisible() && !isAncestorOf(QApplication::focusWidget()))
        hide();
    for (ListRow* row : std::as_const(spare_))
        row->hide();
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        ListRow* row = rows_[i];
        const int at = rowsLayout_->indexOf(row);
        if (at != int(i)) {
            if (at >= 0)
                rowsLayout_->removeWidget(row);
            rowsLayout_->insertWidget(int(i), row);
        }
        if (row->isHidden())
            row->show();
    }
    setVisible(!rows_.isEmpty());
}

void SearchSection::clear()
{
    qDeleteAll(rows_);
    qDeleteAll(spare_);
    rows_.clear();
    spare_.clear();
    byKey_.clear();
    hide();
}
