#pragma once
// The bar fixed under a page's body (a flow's Back and Next, a page's main button): its
// content in a column at most `maxWidth` wide, centred in the width the page gets, so the
// buttons line up with the body's column. Give the result to Page::setFooter.

#include <QWidget>

QWidget* centredFooter(QWidget* column, int maxWidth = 760);

// A footer holding one full-width button, padded 16 at the sides and bottom and 8 on top.
QWidget* buttonFooter(QWidget* button, int maxWidth = 760);
