#include "ui/meals/meals_screen.h"

#include "core/theme.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "ui/common/icon_button.h"
#include "ui/common/macro_bar.h"
#include "ui/common/prompt_text.h"
#include "ui/common/section_card.h"
#include "ui/common/state_access.h"
#include "ui/common/state_card.h"
#include "ui/common/text_label.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/meals/macro_mini.h"
#include "ui/meals/meal_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr MealType kMealOrder[] = {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack};

QWidget* summaryCard(AppState& state, const QString& day)
{
    const Nutrients eaten = state.dayNutrients(day);
    const Targets targets = state.targets();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* calories = new MacroBar({.label = QStringLiteral("Calories"),
                                   .value = eaten.kcal(),
                                   .target = state.dayEnergy(day).budget(),
                                   .unit = QStringLiteral("kcal"),
                                   .color = &TdColors::kcal,
                                   .showRemaining = true});
    calories->setObjectName(QStringLiteral("mealsCalories"));
    column->addWidget(calories);
    auto* minis = new QHBoxLayout;
    minis->setSpacing(12);
    const struct {
        const char* label;
        double value;
        double target;
        QColor TdColors::*color;
    } rows[] = {
        {"Protein", eaten.protein(), targets.protein, &TdColors::protein},
        {"Fat", eaten.fat(), targets.fat, &TdColors::fat},
        {"Net Carbs", eaten.netCarbs(state.profile.sugarAlcohol), targets.netCarbs, &TdColors::carbs},
        {"Fibre", eaten.fibre(), targets.fibre, &TdColors::fibre},
    };
    for (const auto& row : rows) {
        const QString label = QString::fromLatin1(row.label);
        auto* mini = new MacroMini(label, row.value, row.target, row.color);
        mini->setObjectName(QStringLiteral("mealsMini_") + label);
        minis->addWidget(mini, 1);
    }
    column->addLayout(minis);
    auto* card = new SectionCard(body);
    card->setObjectName(QStringLiteral("mealsSummary"));
    return card;
}

QWidget* noteCard(AppState& state, const QString& day)
{
    const QString* note = state.notes.find(day);
    QLabel* text = textLabel(note ? *note : QStringLiteral("No notes for this day."), TdTextRole::bodyMedium,
                             {.wrap = true, .objectName = QStringLiteral("mealsNote")});
    if (!note)
        TdTheme::setTextTone(text, TdTextTone::muted);
    auto* card = new SectionCard(text, QStringLiteral("Notes"));
    card->setObjectName(QStringLiteral("mealsNoteCard"));
    auto* edit = new QPushButton(note ? QStringLiteral("Edit") : QStringLiteral("Add"));
    edit->setObjectName(QStringLiteral("mealsNoteEdit"));
    edit->setAutoDefault(false);
    TdTheme::setComponent(edit, TdComponent::textButton);
    QObject::connect(edit, &QPushButton::clicked, edit, [edit, day] {
        const QString* current = StateAccess::appRead().notes.find(day);
        // The answer reaches the state through the page, not the card, which a change
        // made meanwhile rebuilds.
        promptText(edit, QStringLiteral("Notes for ") + Day::shortText(day),
                   {.initial = current ? *current : QString(), .maxLines = 4}, [day](std::optional<QString> text) {
                       if (text)
                           StateAccess::appRead().setNote(day, *text);
                   });
    });
    card->setTrailing(edit);
    return card;
}

// Everything under the day bar, built afresh from the state for the shown day.
class MealsDayView : public StateCard {
public:
    MealsDayView(const QString& day, QWidget* page) : StateCard(day), page_(page) { rebuild(); }

protected:
    QWidget* build(AppState& state) override
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(summaryCard(state, date()));
        for (MealType meal : kMealOrder)
            column->addWidget(mealCard(state, date(), meal, page_));
        column->addWidget(noteCard(state, date()));
        return content;
    }

private:
    QWidget* page_;
};

} // namespace

MealsScreen::MealsScreen(std::optional<QString> date, QWidget* parent) : DayPage(tr("Meals"), std::move(date), parent)
{
    setObjectName(QStringLiteral("mealsScreen"));
    auto* summary = new IconButton(MaterialIcon::summarize, tr("Day summary"));
    summary->setObjectName(QStringLiteral("mealsDaySummary"));
    connect(summary, &QAbstractButton::clicked, this, [this] { showDailySummary(this, shownDay()); });
    addBarWidget(summary);
    setDayView(new MealsDayView(shownDay(), this));
}
