/*
 * Deals one ordered list of cards out to two column widgets that last as long as the view.
 * Switching between one and two columns only moves the cards between the columns' layouts.
 */
#include "ui/common/card_columns.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget* cardColumn()
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(CardColumns::cardGap);
    return widget;
}

} // namespace

CardColumns::CardColumns(QList<QWidget*> cards, int leftCount, QWidget* parent)
    : QWidget(parent), cards_(std::move(cards)), leftCount_(leftCount), left_(cardColumn()), right_(cardColumn())
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(columnGap);
    row->addWidget(left_, 1);
    row->addWidget(right_, 1);
    arrange(false);
}

bool CardColumns::arrange(bool twoColumn)
{
    // arranged_ lets the constructor's arrange(false) through, although twoColumn_ is already
    // false then.
    if (arranged_ && twoColumn == twoColumn_)
        return false;
    arranged_ = true;
    twoColumn_ = twoColumn;
    for (QWidget* column : {left_, right_}) {
        while (QLayoutItem* item = column->layout()->takeAt(0))
            delete item; // the cards stay; only their layout items go
    }
    // With five cards and a leftCount_ of 3, two columns hold 3 and 2; one column takes all five
    // on the left, and the hidden right column leaves it the full width.
    const int leftCount = twoColumn ? leftCount_ : int(cards_.size());
    for (int i = 0; i < cards_.size(); ++i)
        static_cast<QVBoxLayout*>((i < leftCount ? left_ : right_)->layout())->addWidget(cards_[i]);
    for (QWidget* column : {left_, right_})
        static_cast<QVBoxLayout*>(column->layout())->addStretch(1);
    right_->setVisible(twoColumn);
    return true;
}
