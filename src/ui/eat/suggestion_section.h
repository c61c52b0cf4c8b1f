#pragma once
// One titled section of What Can I Eat: its header (with "Show Me Something Else" when
// there is more than a page) and the cards of the page it is on. Kept across refreshes:
// a card showing the same recipe at the same portion stays (and keeps the focus), other
// cards are shown the new suggestions in place, and only missing ones are made.

#include "domain/calc/remaining.h"
#include "domain/meal_engine/eat_sections.h"
#include "domain/models/enums.h"
#include "ui/common/list_card/kept_rows.h"

#include <QWidget>

class ResponsiveGrid;
class SectionHeader;
class SuggestionCard;

class SuggestionSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardsPerPage = 3;

    // `engineTitle` is the engine's name of the section, as kept in the header's "engineTitle".
    explicit SuggestionSection(const QString& engineTitle, QWidget* parent = nullptr);

    QString engineTitle() const { return engineTitle_; }
    // Makes it another section of the engine's (a kept view shown another section).
    void setEngineTitle(const QString& engineTitle);

    // Shows `page` (0-based) of the section's suggestions under `title`; a page past the end
    // shows no cards.
    void showPage(const QString& title, const QList<Suggestion>& suggestions, int page, MealType meal,
                  const Remaining& remaining, SugarAlcoholPolicy sugarAlcohol);
    qsizetype suggestionCount() const { return count_; }

    SectionHeader* header() const { return header_; }
    ResponsiveGrid* grid() const { return grid_; }

Q_SIGNALS:
    void nextPageWanted();
    void recipeOpened(const std::shared_ptr<const Recipe>& recipe, double portion);
    void addWanted(const std::shared_ptr<const Recipe>& recipe, double portion, MealType meal);

private:
    SuggestionCard* makeCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                             SugarAlcoholPolicy sugarAlcohol);

    QString engineTitle_;
    SectionHeader* header_;
    ResponsiveGrid* grid_;
    KeptRows<SuggestionCard> cards_;
    qsizetype count_ = 0;
};
