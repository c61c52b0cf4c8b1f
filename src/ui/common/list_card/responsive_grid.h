#pragma once
// Views in rows whose number of columns follows the width the grid gets (cards three a
// row on a wide window, one on a narrow one). Each column takes an equal share of the
// width, `spacing` apart (or `columnSpacing` and `rowSpacing`); a row is as tall as its tallest view at that
// width. The layout answers heightForWidth, so a parent column makes room for more rows
// as the window narrows.

#include <QLayout>
#include <QList>
#include <QWidget>

#include <functional>

class ResponsiveGrid : public QWidget {
    Q_OBJECT
public:
    using ColumnsForWidth = std::function<int(int width)>;

    ResponsiveGrid(ColumnsForWidth columnsForWidth, int spacing, QWidget* parent = nullptr);
    ResponsiveGrid(ColumnsForWidth columnsForWidth, int columnSpacing, int rowSpacing, QWidget* parent = nullptr);

    // The grid owns the views.
    void addWidget(QWidget* view);
    // The number of columns at the grid's current width.
    int columns() const;

private:
    class Layout;
    Layout* layout_;
};
