/*
 * Spreads a list of cards over two column layouts. `cards_` holds their order, and place() empties
 * and refills both columns from it whenever a card is added or the arrangement changes.
 */
#include "ui/common/list_card/column_pair.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QVBoxLayout* cardColumn()
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ColumnPair::cardGap);
    return layout;
}

} // namespace

ColumnPair::ColumnPair(int leftCount, QWidget* parent)
    : QWidget(parent), leftCount_(leftCount), left_(cardColumn()), right_(cardColumn())
{
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(columnGap);
    // Also hands the column layouts, made without a parent, over to the row.
    row_->addLayout(left_, 1);
    row_->addLayout(right_, 1);
}

void ColumnPair::addCard(QWidget* card)
{
    cards_.append(card);
    place();
}

bool ColumnPair::arrange(bool twoColumn)
{
    // `arranged_` lets the first call through even when it asks for one column, which is already
    // the initial value.
    if (arranged_ && twoColumn == twoColumn_)
        return false;
    arranged_ = true;
    twoColumn_ = twoColumn;
    place();
    return true;
}

void ColumnPair::place()
{
    for (QVBoxLayout* column : {left_, right_}) {
        while (QLayoutItem* item = column->takeAt(0))
            delete item; // the cards stay; only their layout items go
    }
    // One column: the right one holds only its stretch and takes no share of the width.
    row_->setStretchFactor(right_, twoColumn_ ? 1 : 0);
    // With five cards and a `leftCount_` of 3, two columns hold three and two; in one column the
    // limit becomes 5 and nothing goes right.
    const int leftCount = twoColumn_ ? leftCount_ : int(cards_.size());
    for (int i = 0; i < cards_.size(); ++i)
        (i < leftCount ? left_ : right_)->addWidget(cards_[i]);
    // Takes up the spare height, so the cards of the shorter column stay at the top.
    left_->addStretch(1);
    right_->addStretch(1);
}
