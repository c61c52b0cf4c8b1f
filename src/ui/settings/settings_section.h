#pragma once
// The lists of settings pages: rows with a leading icon, grouped under headings into cards
// without padding at the sides, so each row's hover and press layer spans the card.

#include "ui/common/text_icon/material_icon.h"

#include <QList>
#include <QString>

class ListRow;
class PageBody;

// A destructive action's icon is in the error colour.
ListRow* iconRow(MaterialIcon icon, const QString& title, const QString& subtitle, const char* objectName,
                 bool destructive = false);

// A heading, then the rows in one card, at the end of the body.
void addRowSection(PageBody* body, const QString& title, const QList<ListRow*>& rows);
