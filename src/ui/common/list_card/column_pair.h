#pragma once
// A tab's cards top to bottom in one column, or side by side in two top-aligned columns of
// equal width: the first `leftCount` cards on the left, the rest on the right. Cards are 12
// apart, the columns 16. The cards stay the same widgets, in the same parent, when the
// arrangement changes: only their places in the columns' layouts move (a card moved to
// another parent would be restyled with all it holds).

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

class ColumnPair : public QWidget {
public:
    static constexpr int cardGap = 12;
    static constexpr int columnGap = 16;

    // The first `leftCount` cards added go on the left when there are two columns.
    explicit ColumnPair(int leftCount, QWidget* parent = nullptr);

    // Adds the next card, made with the columns as its parent (a card moved into a new
    // parent would be restyled with all it holds); returns it.
    template <class Card>
    Card* add(Card* card)
    {
        addCard(card);
        return card;
    }

    // Returns whether the arrangement changed.
    bool arrange(bool twoColumn);
    bool isTwoColumn() const { return twoColumn_; }

private:
    void addCard(QWidget* card);
    void place();

    QList<QWidget*> cards_;
    int leftCount_;
    QHBoxLayout* row_;
    QVBoxLayout* left_;
    QVBoxLayout* right_;
    bool twoColumn_ = false;
    bool arranged_ = false;
};
