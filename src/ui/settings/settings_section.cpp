/*
 * Builds the parts of a settings page: a row named for lookup with its leading icon, then a
 * heading and a card that stacks such rows without gaps.
 */
#include "ui/settings/settings_section.h"

#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/page_body.h"
#include "ui/theme/theme.h"

#include <QVBoxLayout>

ListRow* iconRow(MaterialIcon icon, const QString& title, const QString& subtitle, const char* objectName,
                 bool destructive)
{
    auto* row = new ListRow(title, subtitle);
    row->setObjectName(QString::fromLatin1(objectName));
    // The error colour is handed over as a function, not as a value, so it can be read from
    // whichever theme holds when it is called.
    if (destructive)
        row->setLeadingIcon(icon, [] { return TdTheme::colors().error; });
    else
        row->setLeadingIcon(icon);
    return row;
}

void addRowSection(PageBody* body, const QString& title, const QList<ListRow*>& rows)
{
    body->addWidget(new SectionHeader(title));
    // The card takes a single widget, so the rows are first stacked in a holder.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (ListRow* row : rows)
        column->addWidget(row);
    auto* card = new SectionCard(holder);
    card->setPadding({0, 8, 0, 8});
    body->addWidget(card);
}
