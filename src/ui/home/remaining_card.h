#pragma once
// What is left of the day's budget: five cells (calories, protein, fat, net carbs, fibre)
// whose numbers line up whatever their length, and the "What Can I Eat?" button.

#include "ui/common/page/state_view.h"
#include "ui/home/home_texts.h"

class RemainingCellView;

class RemainingCard : public StateView {
    Q_OBJECT
public:
    explicit RemainingCard(const QString& date, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    QList<RemainingCellView*> cells_;
};

// One cell, painted: the number in a box one title-large line high, the unit line and the
// label, each shrunk to the cell's width. Read as one label.
class RemainingCellView : public QWidget {
public:
    explicit RemainingCellView(HomeTexts::RemainingCell cell, QWidget* parent = nullptr);
    const HomeTexts::RemainingCell& cell() const { return cell_; }
    // Repaints only when the cell's texts changed.
    void setCell(HomeTexts::RemainingCell cell);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The label as drawn in a cell `width` wide: one line while it fits, else a line per word.
    QStringList labelLines(qreal width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HomeTexts::RemainingCell cell_;
};
