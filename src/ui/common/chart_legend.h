#pragma once
// The legend under a line chart: a wrapping row of entries, each a mark in the line's
// colour (one bar, or two for a dashed line) and the line's label.

#include "ui/common/theme_color.h"

#include <QString>
#include <QWidget>

#include <vector>

class ChartLegend : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString label;
        ThemeColor color;
        bool dashed = false;
    };

    explicit ChartLegend(std::vector<Entry> entries, QWidget* parent = nullptr);

    void setEntries(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return entries_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QSizeF> entrySizes(qreal width) const;

    std::vector<Entry> entries_;
};
