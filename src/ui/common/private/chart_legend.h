#pragma once
// The legend under a line chart: a wrapping row of entries, each a mark in the line's
// colour (one bar, or two for a dashed line) and the line's label.

#include "ui/common/chart/theme_color.h"
#include "ui/theme/theme_text.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class ChartLegend : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString label;
        ThemeColor color;
        bool dashed = false;
        bool operator==(const Entry&) const = default;
    };

    explicit ChartLegend(std::vector<Entry> entries, QWidget* parent = nullptr);

    // Lays the legend out again only when the entries changed.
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
    // Each entry's width unelided and the line height, measured in `measuredIn`: layouts ask
    // for the height at a width many times a pass, and measuring shapes the labels each time.
    struct Measures {
        TdTextStyle measuredIn;
        std::vector<qreal> naturalWidths;
        qreal lineHeight = 0;
    };
    mutable std::optional<Measures> measures_;
};
