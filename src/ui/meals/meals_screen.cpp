/*
 * Builds the diary page of one day as a column of cards whose widgets stay while their contents
 * change. MealsScreen creates a MealsDayView and gives it to the page; the view's build() makes
 * the cards without the day's data, and its showState() hands the state and date() to each card's
 * showDay(). Edits take the other way: the note card writes to the state through StateAccess and
 * does not touch its own labels, which are set in showDay() alone.
 */
#include "ui/meals/meals_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "domain/calc/shown_figures.h"
#include "ui/common/chart/macro_bar.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/state_view.h"
#include "ui/common/sheet_dialog/prompt_text.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/meals/macro_mini.h"
#include "ui/meals/meal_card.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Order of the meal cards from top to bottom. build() makes one card per entry, so a meal type
// left out here would have no card on the page.
constexpr MealType kMealOrder[] = {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack};

// The day's calories against the budget and four macros against their targets.
class DaySummaryCard : public SectionCard {
public:
    // Makes the bar and the minis without figures of any day; showDay() puts those in later and
    // creates no widgets.
    explicit DaySummaryCard(QWidget* parent) : SectionCard(nullptr, {}, parent)
    {
        setObjectName(QStringLiteral("mealsSummary"));
        auto* body = new QWidget(this);
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        // The colour is a pointer to a member of TdColors, not a QColor, so it names a theme
        // colour without fixing its value here.
        calories_ = new MacroBar({.label = MealsScreen::tr("Calories"),
                                  .unit = QStringLiteral("kcal"),
                                  .color = &TdColors::kcal,
                                  .showRemaining = true},
                                 body);
        calories_->setObjectName(QStringLiteral("mealsCalories"));
        column->addWidget(calories_);
        auto* minis = new QHBoxLayout;
        minis->setSpacing(12);
        // minis_ is filled in the order of kMacros, and showDay() pairs the two by index, so both
        // loops have to run over the same table.
        for (const Macro& macro : kMacros) {
            auto* mini = new MacroMini(MealsScreen::tr(macro.label), 0, 0, macro.color, body);
            // The object name takes the untranslated label, so it is "mealsMini_Protein" in every
            // language.
            mini->setObjectName(QStringLiteral("mealsMini_") + QString::fromLatin1(macro.label));
            minis->addWidget(mini, 1);
            minis_.append(mini);
        }
        column->addLayout(minis);
        setChild(body);
    }

    void showDay(AppState& state, const QString& day)
    {
        // The cards' own figures added up, so that the total is the sum the user reads.
        const ShownFigures eaten = state.shownDay(day);
        const Targets targets = state.targets();
        // The fields are read, two of them changed and all written back, so the label, unit,
        // colour and showRemaining given in the constructor are kept.
        MacroBar::Fields calories = calories_->fields();
        calories.value = eaten.kcal;
        calories.target = state.dayEnergy(day).budget();
        calories_->setFields(std::move(calories));
        // The member pointers choose the figures: at i = 2 this reads eaten.netCarbs against
        // targets.netCarbs and puts them in the third mini.
        for (qsizetype i = 0; i < minis_.size(); ++i)
            minis_[i]->setFigures(eaten.*kMacros[i].eaten, targets.*kMacros[i].target);
    }

private:
    // One macro as data. The eaten amount and the target lie in different structs, so each row
    // carries one member pointer into each, and a single loop can serve all the macros.
    struct Macro {
        const char* label;
        double ShownFigures::*eaten;
        double Targets::*target;
        QColor TdColors::*color;
    };
    // The macro only marks the labels for translation; the constructor translates them with
    // MealsScreen::tr(), so the context written here has to be "MealsScreen". A row added here
    // gets its mini and its figures with no other change in this class.
    static constexpr Macro kMacros[] = {
        {QT_TRANSLATE_NOOP("MealsScreen", "Protein"), &ShownFigures::protein, &Targets::protein, &TdColors::protein},
        {QT_TRANSLATE_NOOP("MealsScreen", "Fat"), &ShownFigures::fat, &Targets::fat, &TdColors::fat},
        {QT_TRANSLATE_NOOP("MealsScreen", "Net Carbs"), &ShownFigures::netCarbs, &Targets::netCarbs, &TdColors::carbs},
        {QT_TRANSLATE_NOOP("MealsScreen", "Fibre"), &ShownFigures::fibre, &Targets::fibre, &TdColors::fibre},
    };

    MacroBar* calories_;
    QList<MacroMini*> minis_;
};

// The day's note, with "Add" or "Edit" to write it.
class NoteCard : public SectionCard {
public:
    explicit NoteCard(QWidget* parent) : SectionCard(nullptr, MealsScreen::tr("Notes"), parent)
    {
        setObjectName(QStringLiteral("mealsNoteCard"));
        edit_ = new QPushButton;
        edit_->setObjectName(QStringLiteral("mealsNoteEdit"));
        // Inside a dialog Qt makes push buttons auto-default, which lets Enter press them; this
        // turns that off.
        edit_->setAutoDefault(false);
        TdTheme::setComponent(edit_, TdComponent::textButton);
        connect(edit_, &QPushButton::clicked, this, [this] { editNote(); });
        setTrailing(edit_);
        // The note, or a muted word that there is none.
        auto* body = new QWidget(this);
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        text_ = textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("mealsNote")}, body);
        column->addWidget(text_);
        none_ = textLabel(MealsScreen::tr("No notes for this day."), TdTextRole::bodyMedium,
                          {.wrap = true, .objectName = QStringLiteral("mealsNoNote")}, body);
        TdTheme::setTextTone(none_, TdTextTone::muted);
        column->addWidget(none_);
        setChild(body);
    }

    void showDay(const AppState& state, const QString& day)
    {
        day_ = day;
        // A null pointer means that the day has no note. The pointer, not the text, decides which
        // of the two labels is visible and how the button reads, so a stored empty note would
        // still count as a note.
        const QString* note = state.notes.find(day);
        text_->setText(note ? *note : QString());
        text_->setVisible(note);
        none_->setVisible(!note);
        edit_->setText(note ? MealsScreen::tr("Edit") : MealsScreen::tr("Add"));
        edit_->setAccessibleName(note ? MealsScreen::tr("Edit note") : MealsScreen::tr("Add note"));
    }

private:
    void editNote()
    {
        // One copy of the day serves the lookup, the prompt's title and the write, so all three
        // agree even if showDay() changes day_ while the prompt is open.
        const QString day = day_;
        const QString* current = StateAccess::appRead().notes.find(day);
        // The answer reaches the state, not the card, which may show another day by then.
        promptText(edit_, MealsScreen::tr("Notes for %1").arg(Day::shortText(day)),
                   {.initial = current ? *current : QString(), .maxLines = 4}, [day](std::optional<QString> text) {
                       // Without a value nothing is written. An empty text is a value too and goes
                       // to setNote() like any other.
                       if (text)
                           StateAccess::appRead().setNote(day, *text);
                   });
    }

    QString day_;
    QPushButton* edit_;
    QLabel* text_;
    QLabel* none_;
};

// Everything under the day bar, shown in place for the day.
class MealsDayView : public StateView {
public:
    // rebuild() is called here because a call from the base constructor could not reach this
    // class's build(). page_ has to be set by then, as build() passes it to the meal cards.
    MealsDayView(const QString& day, QWidget* page) : StateView(day), page_(page) { rebuild(); }

protected:
    QWidget* build(AppState&) override
    {
        auto* content = new QWidget(this);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        summary_ = new DaySummaryCard(content);
        column->addWidget(summary_);
        // build() may run again; without this the list would keep the cards of the earlier
        // content, and showState() would go on filling them.
        meals_.clear();
        for (MealType meal : kMealOrder) {
            meals_.append(new MealCard(meal, page_, content));
            column->addWidget(meals_.last());
        }
        note_ = new NoteCard(content);
        column->addWidget(note_);
        return content;
    }

    // The cards all get the same state and date in one pass, so the summary, the meals and the
    // note never show different days side by side.
    bool showState(AppState& state) override
    {
        summary_->showDay(state, date());
        for (MealCard* meal : meals_)
            meal->showDay(state, date());
        note_->showDay(state, date());
        return true;
    }

private:
    QWidget* page_;
    DaySummaryCard* summary_ = nullptr;
    QList<MealCard*> meals_;
    NoteCard* note_ = nullptr;
};

} // namespace

MealsScreen::MealsScreen(std::optional<QString> date, QWidget* parent) : DayPage(tr("Meals"), std::move(date), parent)
{
    setObjectName(QStringLiteral("mealsScreen"));
    auto* summary = new IconButton(MaterialIcon::summarize, tr("Day summary"));
    summary->setObjectName(QStringLiteral("mealsDaySummary"));
    // shownDay() is read at the click, so the sheet opens for the day then on show, not for the
    // one the screen started with.
    connect(summary, &QAbstractButton::clicked, this, [this] { showDailySummary(this, shownDay()); });
    addBarWidget(summary);
    // The view starts on the page's own shownDay(), not on the date argument, which may be empty
    // and has been moved from by now.
    setDayView(new MealsDayView(shownDay(), this));
}
