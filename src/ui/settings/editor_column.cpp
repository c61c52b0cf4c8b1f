/*
 * Sets up the bare column of an editor and connects each radio card's click to its callback,
 * leaving the selection to the caller.
 */
#include "ui/settings/editor_column.h"

#include "ui/common/control/choice_card.h"

#include <QVBoxLayout>

QVBoxLayout* editorColumn(QWidget* editor)
{
    auto* column = new QVBoxLayout(editor);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0); // cards leave their own space under themselves
    return column;
}

ChoiceCard* addRadioCard(QVBoxLayout* column, const QString& title, const QString& subtitle,
                         std::function<void()> onTap)
{
    auto* card = new ChoiceCard(title, subtitle);
    // The card is its own context, so the callback goes with it.
    QObject::connect(card, &ChoiceCard::clicked, card, std::move(onTap));
    column->addWidget(card);
    return card;
}
