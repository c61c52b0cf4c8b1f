/*
 * Puts a view in a full-width row that caps and centres it.
 */
#include "ui/common/page/page_column.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QWidget* centredColumn(QWidget* column, int maxWidth)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no alignment set, the layout widens the column to its maximum, then centres it: a 1000
    // wide row leaves 120 each side of 760.
    layout->addWidget(column, 1);
    column->setMaximumWidth(maxWidth);
    return row;
}

QWidget* buttonFooter(QWidget* button, int maxWidth)
{
    auto* bar = new QWidget;
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(16, 8, 16, 16);
    column->addWidget(button);
    return centredColumn(bar, maxWidth);
}
