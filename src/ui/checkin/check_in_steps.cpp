/*
 * Builds four pages of the check-in (measurements, activity, plan and body shape) as columns of
 * widgets tied to one shared CheckInAnswers. Each builder fills its controls from the answers
 * first, and the controls' handlers then write a change straight back through a captured
 * reference, so there is no separate save step and a page built again shows what was entered
 * before. Edits to the profile go into answers.copy, while the waist, body fat, steps and the like
 * are answers of their own. Those references mean that the flow must outlive the pages.
 */
#include "ui/checkin/check_in_steps.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/trend_calculator.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/length_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/radio_group.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/editor_column.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

// Returns a widget without a parent, which the caller must place or delete. The layout comes back
// through the reference, so a builder can declare a null pointer and have it set here before
// adding anything.
QWidget* newStep(QVBoxLayout*& column)
{
    auto* step = new QWidget;
    column = new QVBoxLayout(step);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    return step;
}

// Wrapping lets a long sentence take more lines instead of forcing the column wider.
void addText(QVBoxLayout* column, const QString& text, TdTextRole role)
{
    column->addWidget(textLabel(text, role, {.wrap = true}));
}

// A step's question and the paragraph under it.
void addQuestion(QVBoxLayout* column, const QString& question, const QString& lead)
{
    addText(column, question, TdTextRole::titleLarge);
    addText(column, lead, TdTextRole::bodyMedium);
}

// Ties a number field to a text answer that it edits in place. The handler keeps a reference to
// the caller's string, so that string must live as long as the field; a local variable would
// dangle. The answer stays as typed text, and turning it into a number is left to whoever reads
// it.
NumField* addNumField(QVBoxLayout* column, const QString& label, const QString& unit, double min, double max,
                      QString& text, const char* name)
{
    auto* field = new NumField(label);
    field->setObjectName(QString::fromLatin1(name));
    field->setSuffix(unit);
    field->setMin(min);
    field->setMax(max);
    // Filled before the handler is connected, so putting the stored answer in does not count as an
    // edit.
    field->setText(text);
    QObject::connect(field, &NumField::edited, field, [&text](const QString& typed) { text = typed; });
    column->addWidget(field);
    return field;
}

// A missing average is told in words, so it can't be mistaken for a weight of zero.
QString weightOrNone(UnitSystem units, std::optional<double> kg)
{
    return kg ? Fmt::weight(units, *kg) : QCoreApplication::translate("CheckInSteps", "Not enough data");
}

// The slope is in kilograms per week whatever the units; Fmt::weightDelta turns it into text for
// the chosen units and the "/week" is added around that. Null means that there is no slope to
// show, which differs from a slope of 0, a steady weight.
QString slopeOrNone(UnitSystem units, std::optional<double> kgPerWeek)
{
    return kgPerWeek ? QCoreApplication::translate("CheckInSteps", "%1/week").arg(Fmt::weightDelta(units, *kgPerWeek))
                     : QCoreApplication::translate("CheckInSteps", "Not enough data");
}

// The four figures are optional independently of each other, so a 7-day average can appear beside
// a 30-day trend that still reads "Not enough data".
QWidget* trendCard(const WeightTrend& trend, UnitSystem units)
{
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(new LabelValueRow(QCoreApplication::translate("CheckInSteps", "7-day average"),
                                      weightOrNone(units, trend.avg7)));
    rows->addWidget(new LabelValueRow(QCoreApplication::translate("CheckInSteps", "Previous 7-day average"),
                                      weightOrNone(units, trend.avgPrev7)));
    rows->addWidget(new LabelValueRow(QCoreApplication::translate("CheckInSteps", "14-day trend"),
                                      slopeOrNone(units, trend.slope14)));
    rows->addWidget(new LabelValueRow(QCoreApplication::translate("CheckInSteps", "30-day trend"),
                                      slopeOrNone(units, trend.slope30)));
    QLabel* note =
        textLabel(QCoreApplication::translate("CheckInSteps",
                                              "Targets are never changed because of one weigh-in. Weight moves day to "
                                              "day with hydration, sodium, carbohydrate intake and digestion, so the "
                                              "trend is what counts."),
                  TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(note, TdTextTone::muted);
    rows->addSpacing(8);
    rows->addWidget(note);
    auto* card = new SectionCard(content, QCoreApplication::translate("CheckInSteps", "Your weight trend"));
    card->setObjectName(QStringLiteral("checkInTrendCard"));
    return card;
}

} // namespace

QWidget* makeMeasureStep(CheckInFlow& flow)
{
    CheckInAnswers& answers = flow.answers();
    const Profile& copy = answers.copy;
    QVBoxLayout* column = nullptr;
    QWidget* step = newStep(column);
    addText(column, QCoreApplication::translate("CheckInSteps", "Enter or confirm today's measurements."),
            TdTextRole::bodyLarge);

    // The profile stores 0 for a weight that is not known, while the field wants an empty
    // optional. The two are converted both ways: 0 opens the field empty, 72.5 opens it at 72.5,
    // and clearing it stores 0 again through value_or.
    const std::optional<double> kg = copy.currentWeightKg > 0 ? std::optional(copy.currentWeightKg) : std::nullopt;
    auto* weight = new WeightField(QCoreApplication::translate("CheckInSteps", "Current weight"), kg, copy.units);
    weight->setObjectName(QStringLiteral("checkInWeight"));
    QObject::connect(weight, &WeightField::changed, weight,
                     [&answers](std::optional<double> typed) { answers.copy.currentWeightKg = typed.value_or(0); });
    column->addWidget(weight);

    // The waist is optional in the answers too, so a cleared field is stored as null and needs no
    // zero to stand for it.
    auto* waist = new LengthField(QCoreApplication::translate("CheckInSteps", "Waist measurement (optional)"),
                                  answers.waist, copy.units);
    waist->setObjectName(QStringLiteral("checkInWaist"));
    QObject::connect(waist, &LengthField::changed, waist, [&answers](std::optional<double> cm) { answers.waist = cm; });
    column->addWidget(waist);

    addNumField(column, QCoreApplication::translate("CheckInSteps", "Body-fat percentage (optional)"),
                QStringLiteral("%"), 3, 70, answers.bodyFat, "checkInBodyFat");
    // The trend comes from the app's state as it is when the page is built, not from the weight
    // typed above, so typing doesn't move these figures.
    column->addWidget(trendCard(StateAccess::appRead().trend(), copy.units));
    return step;
}

QWidget* makeActivityStep(CheckInFlow& flow)
{
    CheckInAnswers& answers = flow.answers();
    QVBoxLayout* column = nullptr;
    QWidget* step = newStep(column);
    addText(column, QCoreApplication::translate("CheckInSteps", "Has your normal activity level changed?"),
            TdTextRole::bodyLarge);
    // The handler needs the chooser, which doesn't exist until its constructor returns. Both share
    // this holder, which is filled by the assignment, whereas a plain pointer captured by value
    // would stay as it was before. The holder owns only the pointer, not the widget, and the
    // handler must not run before the assignment.
    auto chooser = std::make_shared<ActivityChooser*>(nullptr);
    *chooser = new ActivityChooser(answers.copy.activity, [&answers, chooser](ActivityLevel level) {
        // The answer is stored first, then the chooser is told to show the same level.
        answers.copy.activity = level;
        (*chooser)->setValue(level);
    });
    (*chooser)->setObjectName(QStringLiteral("checkInActivity"));
    column->addWidget(*chooser);
    addNumField(column, QCoreApplication::translate("CheckInSteps", "Average exercise days per week"),
                QCoreApplication::translate("CheckInSteps", "days"), 0, 7, answers.exerciseDays, "checkInExerciseDays");
    addNumField(column, QCoreApplication::translate("CheckInSteps", "Average daily steps (optional)"), {}, 0, 100000,
                answers.steps, "checkInSteps");
    return step;
}

QWidget* makePlanStep(CheckInFlow& flow)
{
    CheckInAnswers& answers = flow.answers();
    QVBoxLayout* column = nullptr;
    QWidget* step = newStep(column);
    const QString question = QCoreApplication::translate("CheckInSteps", "How have you been following your plan?");
    addQuestion(column, question,
                QCoreApplication::translate(
                    "CheckInSteps",
                    "There is no wrong answer. This helps avoid changing targets that simply haven't had a "
                    "fair chance yet."));

    auto* cardsBox = new QWidget;
    nameRadioGroup(cardsBox, question);
    QVBoxLayout* cardColumn = editorColumn(cardsBox);
    // Shared by the handlers, because each card's handler is made before the later cards exist.
    // All copies point to one vector, so by the time a card is tapped even the first handler sees
    // the whole group.
    auto cards = std::make_shared<std::vector<ChoiceCard*>>();
    // The order must match the values of the Adherence enumerators, counted from 0, because the
    // handler turns a card's index back into a level. Reordering one without the other would mark
    // the wrong card.
    const std::array<Adherence, 4> levels{Adherence::very, Adherence::mostly, Adherence::somewhat, Adherence::not_};
    for (const Adherence level : levels) {
        ChoiceCard* card = addRadioCard(cardColumn, label(level), {}, [&flow, &answers, cards, level] {
            answers.adherence = level;
            // Every card is set again, which keeps exactly one selected: picking the level with
            // value 1 selects the second card and clears the other three.
            for (size_t i = 0; i < cards->size(); ++i)
                (*cards)[i]->setSelected(Adherence(i) == level);
            // A warning the flow was showing no longer applies once a level is chosen.
            flow.clearWarning();
        });
        card->setObjectName(QStringLiteral("adherence_") + enumName(level));
        card->setSelected(answers.adherence == level);
        cards->push_back(card);
    }
    column->addWidget(cardsBox);

    addText(column, QCoreApplication::translate("CheckInSteps", "Current goal"), TdTextRole::titleSmall);
    const Profile& copy = answers.copy;
    // Made before the goal chips, whose handler captures it, but added to the column after them. A
    // stored 0 stands for no goal weight and opens the field empty.
    auto* goalWeight =
        new WeightField(QCoreApplication::translate("CheckInSteps", "Goal weight"),
                        copy.goalWeightKg > 0 ? std::optional(copy.goalWeightKg) : std::nullopt, copy.units);
    goalWeight->setObjectName(QStringLiteral("checkInGoalWeight"));
    // Maintaining has no weight to aim for, so the field is hidden; the handler below repeats this
    // rule when the goal changes.
    goalWeight->setVisible(copy.goal != Goal::maintain);
    QObject::connect(goalWeight, &WeightField::changed, goalWeight,
                     [&answers](std::optional<double> kg) { answers.copy.goalWeightKg = kg.value_or(0); });
    ChipChoice* goals = makeChipChoice<Goal>(
        {Goal::lose, Goal::maintain, Goal::gain}, copy.goal, [](const Goal& g) { return label(g); },
        [&answers, goalWeight](const Goal& g) {
            answers.copy.goal = g;
            // Hiding the field doesn't erase the goal weight. Going from lose to maintain and back
            // shows the same number again, refilled here from the answers.
            const double kg = answers.copy.goalWeightKg;
            goalWeight->setMeasurement(kg > 0 ? std::optional(kg) : std::nullopt, answers.copy.units);
            goalWeight->setVisible(g != Goal::maintain);
        });
    goals->setObjectName(QStringLiteral("checkInGoal"));
    column->addWidget(goals);
    column->addWidget(goalWeight);

    auto* prefs =
        new ListRow(QCoreApplication::translate("CheckInSteps", "Have your meal preferences changed?"),
                    QCoreApplication::translate("CheckInSteps", "Review diet style, allergies and foods to avoid"));
    prefs->setObjectName(QStringLiteral("checkInFoodPrefs"));
    prefs->setLeadingIcon(MaterialIcon::restaurantMenu);
    prefs->setChevron(true);
    // The navigator is looked up on the tap because the row is not inside any page while this step
    // is being built. If none is found, the tap does nothing.
    QObject::connect(prefs, &ListRow::tapped, prefs, [prefs] {
        if (Navigator* navigator = Navigator::of(prefs))
            navigator->push(new FoodPrefsScreen);
    });
    column->addWidget(prefs);
    return step;
}

QWidget* makeShapeStep(CheckInFlow& flow)
{
    CheckInAnswers& answers = flow.answers();
    QVBoxLayout* column = nullptr;
    QWidget* step = newStep(column);
    const QString question = QCoreApplication::translate("CheckInSteps", "Has your body shape changed?");
    addQuestion(column, question,
                QCoreApplication::translate(
                    "CheckInSteps",
                    "Optional. Choose the image closest to how you look now. Your starting selection is kept "
                    "so you can compare."));
    column->addWidget(new InfoBanner(QCoreApplication::translate(
        "CheckInSteps", "Body style is a visual reference only. It is not used to calculate "
                        "body fat, calories, BMR, TDEE or macros.")));
    // Opens on the style held in the answers, with the figures for the profile's sex.
    auto* picker = new BodyStylePicker(answers.copy.sex, answers.body, [&answers](BodyStyle style) {
        answers.body = style;
        // Marks that a style was picked here, which the style alone can't tell, since the picker
        // already starts with one.
        answers.stylePicked = true;
    });
    picker->setObjectName(QStringLiteral("checkInBodyStyle"));
    nameRadioGroup(picker, question);
    column->addWidget(picker);
    return step;
}
