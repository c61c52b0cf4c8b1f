#pragma once
// A tab's cards top to bottom in one column, or side by side in two top-aligned columns of
// equal width: the first `leftCount` cards on the left, the rest on the right. Cards are 12
// apart, the columns 16. The cards stay the same widgets when the arrangement changes.

#include <QList>
#include <QWidget>

class CardColumns : public QWidget {
public:
    static constexpr int cardGap = 12;
    static constexpr int columnGap = 16;

    // The columns own the cards.
    CardColumns(QList<QWidget*> cards, int leftCount, QWidget* parent = nullptr);

    // Returns whether the arrangement changed.
    bool arrange(bool twoColumn);
    bool isTwoColumn() const { return twoColumn_; }

private:
    QList<QWidget*> cards_;
    int leftCount_;
    QWidget* left_;
    QWidget* right_;
    bool twoColumn_ = false;
    bool arranged_ = false;
};
