#pragma once
// The views above and below a page's body (a flow's progress, its Back and Next, a page's main
// button) in a column at most `maxWidth` wide, centred in the width the page gets, so that
// they line up with the body's column (Page::addUnderBar, Page::setFooter).

#include <QWidget>

QWidget* centredColumn(QWidget* column, int maxWidth = 760);

// A footer holding one full-width button, padded 16 at the sides and bottom and 8 on top.
QWidget* buttonFooter(QWidget* button, int maxWidth = 760);
