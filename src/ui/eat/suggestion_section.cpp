/*
 * Cuts one page out of a section's suggestions and shows it as cards, reusing the cards it has.
 * showPage hands the page to the kept rows, which fall back on makeCard only for missing cards.
 * The page number isn't stored here: the header's button just emits nextPageWanted, and the owner
 * answers with another showPage.
 */
#include "ui/eat/suggestion_section.h"

#include "ui/common/list_card/responsive_grid.h"
#include "ui/common/list_card/section_header.h"
#include "ui/eat/suggestion_card.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

SuggestionSection::SuggestionSection(const QString& engineTitle, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eatSectionBox"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    header_ = new SectionHeader(engineTitle);
    header_->setObjectName(QStringLiteral("eatSection"));
    setEngineTitle(engineTitle);
    connect(header_, &SectionHeader::actionTriggered, this, &SuggestionSection::nextPageWanted);
    column->addWidget(header_);
    grid_ = new ResponsiveGrid([](int width) { return width > 900 ? 3 : width > 560 ? 2 : 1; }, 12);
    grid_->setObjectName(QStringLiteral("eatCards"));
    column->addWidget(grid_);
    cards_ = KeptRows<SuggestionCard>(grid_);
}

void SuggestionSection::setEngineTitle(const QString& engineTitle)
{
    // The visible title stays as it is until the next showPage.
    engineTitle_ = engineTitle;
    header_->setProperty("engineTitle", engineTitle);
}

void SuggestionSection::showPage(const QString& title, const QList<Suggestion>& suggestions, int page, MealType meal,
                                 const Remaining& remaining, SugarAlcoholPolicy sugarAlcohol)
{
    count_ = suggestions.size();
    header_->setTitle(title);
    header_->setActionLabel(count_ > cardsPerPage ? tr("Show Me Something Else") : QString());
    header_->actionButton()->setAccessibleName(tr("Show Me Something Else: %1").arg(title));

    // With 7 suggestions, page 1 takes indexes 3 to 5 and page 2 starts at 6 and is cut at 7, so
    // it has one card. Page 3 would start at 9, past the end, and gets an empty list.
    const qsizetype first = qsizetype(page) * cardsPerPage;
    const qsizetype end = std::min<qsizetype>(first + cardsPerPage, count_);
    const QList<Suggestion> shown = first < end ? suggestions.mid(first, end - first) : QList<Suggestion>();

    // A card showing the same recipe at the same portion keeps it.
    cards_.show(
        int(shown.size()),
        [&shown](int i) { return shown[i].recipe->id + QLatin1Char('@') + QString::number(shown[i].fit.portion); },
        [&](int i) { return makeCard(shown[i], meal, remaining, sugarAlcohol); },
        [&](SuggestionCard* card, int i) { card->setSuggestion(shown[i], meal, remaining, sugarAlcohol); });
}

SuggestionCard* SuggestionSection::makeCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                                            SugarAlcoholPolicy sugarAlcohol)
{
    auto* card = new SuggestionCard(suggestion, meal, remaining, sugarAlcohol, grid_);
    // Both handlers ask the card for its suggestion when the signal comes. A captured one would go
    // stale once setSuggestion shows the card another recipe.
    connect(card, &SuggestionCard::recipeOpened, this,
            [this, card] { Q_EMIT recipeOpened(card->suggestion().recipe, card->suggestion().fit.portion); });
    connect(card, &SuggestionCard::addPressed, this, [this, card] {
        Q_EMIT addWanted(card->suggestion().recipe, card->suggestion().fit.portion, card->meal());
    });
    return card;
}
