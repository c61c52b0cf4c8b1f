/*
 * Builds a heading row with a text below it that starts out hidden. A tap on the row goes through
 * toggle() to setExpanded(), the one place that changes the state, the text's visibility and the
 * chevron, which keeps the three in step.
 */
#include "ui/common/list_card/expandable_card.h"

#include "ui/common/list_card/tap_surface.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ExpandableCard::ExpandableCard(const QString& heading, const QString& text, QWidget* parent)
    : SectionCard(nullptr, {}, parent)
{
    setObjectName(QStringLiteral("expandableCard"));
    // Small, because the row and the text add 12 of their own: both start 16 from the card's edge,
    // while the row's surface reaches to 4 from it.
    setPadding({4, 4, 4, 4});
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    headingRow_ = new TapSurface(8);
    headingRow_->setObjectName(QStringLiteral("expandableHeading"));
    headingRow_->setAccessibleName(heading);
    auto* row = new QHBoxLayout(headingRow_);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    // The stretch gives the heading the spare width and so holds the chevron at the end.
    row->addWidget(textLabel(heading, TdTextRole::titleSmall, {.wrap = true}), 1);
    chevron_ = new IconView(MaterialIcon::expandMore, 24);
    row->addWidget(chevron_, 0, Qt::AlignVCenter);
    column->addWidget(headingRow_);

    text_ = textLabel(text, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("expandableText")});
    text_->setContentsMargins(12, 0, 12, 12);
    // The text lies outside the heading row, so selecting in it does not close the card.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->hide();
    column->addWidget(text_);
    setChild(content);

    connect(headingRow_, &TapSurface::tapped, this, &ExpandableCard::toggle);
}

void ExpandableCard::setExpanded(bool expanded)
{
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    text_->setVisible(expanded);
    chevron_->setIcon(expanded ? MaterialIcon::expandLess : MaterialIcon::expandMore);
}
