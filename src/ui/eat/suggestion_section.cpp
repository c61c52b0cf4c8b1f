#include "ui/eat/suggestion_section.h"

#include "ui/common/responsive_grid.h"
#include "ui/common/section_header.h"
#include "ui/eat/suggestion_card.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

bool sameSuggestion(const Suggestion& a, const Suggestion& b)
{
    return a.recipe->id == b.recipe->id && a.fit.portion == b.fit.portion;
}

} // namespace

SuggestionSection::SuggestionSection(const QString& engineTitle, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eatSectionBox"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    header_ = new SectionHeader(engineTitle);
    header_->setObjectName(QStringLiteral("eatSection"));
    header_->setProperty("engineTitle", engineTitle);
    connect(header_, &SectionHeader::actionTriggered, this, &SuggestionSection::nextPageWanted);
    column->addWidget(header_);
    grid_ = new ResponsiveGrid([](int width) { return width > 900 ? 3 : width > 560 ? 2 : 1; }, 12);
    grid_->setObjectName(QStringLiteral("eatCards"));
    column->addWidget(grid_);
}

void SuggestionSection::showPage(const QString& title, const QList<Suggestion>& suggestions, int page, MealType meal,
                                 const Remaining& remaining, SugarAlcoholPolicy sugarAlcohol)
{
    count_ = suggestions.size();
    header_->setTitle(title);
    header_->setActionLabel(count_ > cardsPerPage ? QStringLiteral("Show Me Something Else") : QString());

    const qsizetype first = qsizetype(page) * cardsPerPage;
    const qsizetype end = std::min<qsizetype>(first + cardsPerPage, count_);
    const QList<Suggestion> shown = first < end ? suggestions.mid(first, end - first) : QList<Suggestion>();

    // The cards that already show one of these suggestions keep it; the rest take the others.
    QList<SuggestionCard*> kept(shown.size(), nullptr);
    QList<SuggestionCard*> free;
    for (SuggestionCard* card : cards_) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < shown.size() && at < 0; ++i) {
            if (!kept[i] && sameSuggestion(card->suggestion(), shown[i]))
                at = i;
        }
        if (at >= 0)
            kept[at] = card;
        else
            free.append(card);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (kept[i]) {
            kept[i]->setSuggestion(shown[i], meal, remaining, sugarAlcohol); // the meal or what is left may differ
        } else if (!free.isEmpty()) {
            kept[i] = free.takeFirst();
            kept[i]->setSuggestion(shown[i], meal, remaining, sugarAlcohol);
        } else {
            kept[i] = makeCard(shown[i], meal, remaining, sugarAlcohol);
        }
    }
    for (SuggestionCard* card : free) {
        // Not deleted at once: the click that led here may still be on its way out of it.
        card->hide();
        card->deleteLater();
    }

    if (kept != cards_) {
        // The grid places its views, and lookups list them, in the order they were added.
        for (SuggestionCard* card : kept) {
            grid_->layout()->removeWidget(card);
            grid_->addWidget(card);
            card->raise();
        }
        cards_ = kept;
    }
}

SuggestionCard* SuggestionSection::makeCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                                            SugarAlcoholPolicy sugarAlcohol)
{
    auto* card = new SuggestionCard(suggestion, meal, remaining, sugarAlcohol);
    connect(card, &SuggestionCard::recipeOpened, this,
            [this, card] { Q_EMIT recipeOpened(card->suggestion().recipe, card->suggestion().fit.portion); });
    connect(card, &SuggestionCard::addPressed, this, [this, card] {
        Q_EMIT addWanted(card->suggestion().recipe, card->suggestion().fit.portion, card->meal());
    });
    return card;
}
