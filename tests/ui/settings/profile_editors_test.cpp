// The shared profile editors: what each reports, how the meal shares rescale, how the
// allergies split between chips and free text, and the custom net-carb field's lifetime.
#include "ui/settings/activity_chooser.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/food_prefs_editor.h"
#include "ui/settings/low_carb_chooser.h"
#include "ui/settings/meal_split_edit.h"
#include "ui/settings/meals_per_day_editor.h"

#include "domain/calc/macro_calculator.h"
#include "domain/models/profile.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/tag_editor.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/settings_rows.h"

#include "support/ui_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <set>

namespace {

using Report = std::pair<int, int>;

// Adds up the shares in percent; a complete split gives 100, apart from floating-point error.
double total(const MealSplit& split)
{
    double sum = 0;
    for (const MealSplit::Entry& entry : split.entries())
        sum += entry.second;
    return sum;
}

// Moves a share slider as a drag would: to the step of `pct`.
void dragTo(ValueSlider* slider, double pct)
{
    // The slider counts steps of 5 percent from 5, so 90 becomes step 17, 60 becomes 11 and 25
    // becomes 4. Rounding comes before the cast, which alone would cut a value just under a whole
    // step down to the step below.
    slider->slider()->setValue(int(std::lround((pct - 5) / 5)));
}

class ActivityChooserTest : public UiTest {};

// The callback here only records and never calls setValue(), so the selection must stay on
// moderate through all five clicks. The click on moderate itself must be reported too, since a
// caller may want to act on a choice that is already selected.
TEST_F(ActivityChooserTest, EveryCardReportsItsLevelAlsoWhenSelectedAndSelectsNothingItself)
{
    std::vector<ActivityLevel> reported;
    ActivityChooser chooser(ActivityLevel::moderate, [&](ActivityLevel level) { reported.push_back(level); });
    const std::vector<ActivityLevel> all{ActivityLevel::sedentary, ActivityLevel::light, ActivityLevel::moderate,
                                         ActivityLevel::very, ActivityLevel::extreme};
    for (const ActivityLevel level : all) {
        // Checked on every pass, so a card that had selected itself on an earlier click would show
        // up here.
        EXPECT_EQ(chooser.card(level)->isSelected(), level == ActivityLevel::moderate);
        EXPECT_EQ(chooser.card(level)->accessibleName(), label(level) + QStringLiteral(", ") + description(level));
        chooser.card(level)->click();
    }
    EXPECT_EQ(reported, all);
    EXPECT_TRUE(chooser.card(ActivityLevel::moderate)->isSelected());
    EXPECT_FALSE(chooser.card(ActivityLevel::extreme)->isSelected());

    // Only the owner moves the selection, and setting a new level also clears the old card.
    chooser.setValue(ActivityLevel::extreme);
    EXPECT_TRUE(chooser.card(ActivityLevel::extreme)->isSelected());
    EXPECT_FALSE(chooser.card(ActivityLevel::moderate)->isSelected());
}

// A caller as the settings page is one: it stores what is reported and shows it again.
class CheckInChooserTest : public UiTest {
protected:
    // Builds a new chooser from the given start values. The callback reaches the chooser through
    // the member, which is assigned only once the constructor has returned, so this works because
    // nothing is reported during construction.
    void open(int startDays, int startCustom)
    {
        days = startDays;
        customDays = startCustom;
        chooser = std::make_unique<CheckInFrequencyChooser>(days, customDays, [this](int d, int c) {
            reports.emplace_back(d, c);
            days = d;
            customDays = c;
            chooser->setValue(d, c);
        });
        chooser->show();
    }

    int days = 7;
    int customDays = 10;
    std::vector<Report> reports;
    std::unique_ptr<CheckInFrequencyChooser> chooser;
};

TEST_F(CheckInChooserTest, CardsReportTheirDaysWithTheCustomInterval)
{
    open(7, 21);
    EXPECT_TRUE(chooser->weeklyCard()->isSelected());
    // The slider belongs to the custom card and stays hidden while a fixed interval is selected,
    // even though a custom interval of 21 is already held.
    EXPECT_FALSE(chooser->customSlider()->isVisible());
    EXPECT_EQ(chooser->customCard()->subtitle(), QStringLiteral("Choose your own interval"));

    chooser->fortnightlyCard()->click();
    chooser->manualCard()->click();
    chooser->customCard()->click();
    // Each report is a pair of the chosen days and the custom interval. The 21 travels along
    // unchanged with 14 and with 0, the value for manual, so the custom card can still return to
    // it as {21, 21}.
    EXPECT_EQ(reports, (std::vector<Report>{{14, 21}, {0, 21}, {21, 21}}));
    EXPECT_TRUE(chooser->customCard()->isSelected());
    EXPECT_FALSE(chooser->manualCard()->isSelected());
    EXPECT_EQ(chooser->customCard()->subtitle(), QStringLiteral("Every 21 days"));
    EXPECT_TRUE(chooser->customSlider()->isVisible());
    EXPECT_EQ(chooser->customSlider()->valueText(), QStringLiteral("21 days"));
}

TEST_F(CheckInChooserTest, SliderOntoAFixedIntervalSelectsThatCardAndHidesItself)
{
    open(10, 10);
    chooser->customSlider()->slider()->setValue(7 - 3); // step of 7 days
    // The slider starts at 3 days, so step 4 means 7. Moving it changes the custom interval as
    // well as the days, hence {7, 7} and not {7, 10}. Seven days is the weekly card's own
    // interval, and a fixed card wins over the custom one.
    EXPECT_EQ(reports, (std::vector<Report>{{7, 7}}));
    EXPECT_TRUE(chooser->weeklyCard()->isSelected());
    EXPECT_FALSE(chooser->customCard()->isSelected());
    EXPECT_FALSE(chooser->customSlider()->isVisible());

    // With the custom interval at 7, the custom card reports 7: a weekly schedule.
    chooser->customCard()->click();
    EXPECT_EQ(reports.back(), (Report{7, 7}));
    EXPECT_TRUE(chooser->weeklyCard()->isSelected());
}

TEST_F(CheckInChooserTest, IntervalBeyondTheSliderShowsAsItIsWithTheHandleAtTheEnd)
{
    open(90, 90);
    EXPECT_EQ(chooser->customCard()->subtitle(), QStringLiteral("Every 90 days"));
    EXPECT_EQ(chooser->customSlider()->valueText(), QStringLiteral("90 days"));
    // 90 days lies beyond the slider's range, so the handle stops at the end while the texts keep
    // the real number. Opening must not report the clamped position, or merely looking at the page
    // would replace the stored interval.
    EXPECT_EQ(chooser->customSlider()->slider()->value(), chooser->customSlider()->slider()->maximum());
    EXPECT_TRUE(reports.empty());
}

class MealsEditorTest : public UiTest {
protected:
    // The editor writes into the fixture's profile directly and the callback only counts. Unlike
    // the food and low-carb fixtures, nothing here calls refresh(), so these tests also show that
    // the editor updates its own texts, cards and sliders after a change.
    void open()
    {
        editor = std::make_unique<MealsPerDayEditor>(profile, [this] { ++changes; });
        editor->show();
    }

    Profile profile;
    int changes = 0;
    std::unique_ptr<MealsPerDayEditor> editor;
};

TEST_F(MealsEditorTest, MovingOneShareRescalesTheOthersUnroundedWhileTheTextsRound)
{
    open();
    EXPECT_EQ(editor->shareTexts(), (QStringList{QStringLiteral("Breakfast — 30%"), QStringLiteral("Lunch — 30%"),
                                                 QStringLiteral("Dinner — 40%")}));
    EXPECT_FALSE(editor->resetButton()->isVisibleTo(editor.get()));

    ValueSlider* breakfast = editor->shareSlider(MealType::breakfast);
    // Breakfast at 90 leaves 10 for the other two, shared in their old ratio of 30 to 40: lunch
    // gets 10 × 30 / 70, about 4.29, and dinner 10 × 40 / 70, about 5.71. The profile keeps these
    // fractions so that the sum stays 100; only the texts round them to 4 and 6.
    dragTo(breakfast, 90);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(profile.mealSplitCustom);
    EXPECT_NEAR(*profile.mealSplit.get(MealType::lunch), 10.0 * 30 / 70, 1e-9);
    EXPECT_NEAR(*profile.mealSplit.get(MealType::dinner), 10.0 * 40 / 70, 1e-9);
    EXPECT_NEAR(total(profile.mealSplit), 100, 1e-9);
    EXPECT_EQ(editor->shareTexts(), (QStringList{QStringLiteral("Breakfast — 90%"), QStringLiteral("Lunch — 4%"),
                                                 QStringLiteral("Dinner — 6%")}));
    // The lunch slider cannot go under 5; it sits there while the text shows 4.
    EXPECT_EQ(editor->shareSlider(MealType::lunch)->slider()->value(), 0);
    EXPECT_EQ(editor->shareSlider(MealType::breakfast), breakfast) << "the dragged slider must survive";
    EXPECT_TRUE(editor->resetButton()->isVisibleTo(editor.get()));

    // A reset counts as a change like any other, so the callback runs a second time. It restores
    // the default split and clears the custom flag, which in turn hides the button.
    editor->resetButton()->click();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(profile.mealSplitCustom);
    EXPECT_EQ(profile.mealSplit, MacroCalculator::defaultSplit(3, false));
    EXPECT_FALSE(editor->resetButton()->isVisibleTo(editor.get()));
}

// A custom split is made for one set of meals and has no meaning for another. Changing the number
// of meals or switching snacks must therefore fall back to the default split of the new pattern
// and clear the custom flag.
TEST_F(MealsEditorTest, ANewPatternDiscardsACustomSplit)
{
    struct Case {
        const char* name;
        std::function<void(MealsPerDayEditor&)> act;
        int meals;
        bool snacks;
    };
    const std::vector<Case> cases{
        {"two meals", [](MealsPerDayEditor& e) { e.mealsCard(2)->click(); }, 2, false},
        {"one meal", [](MealsPerDayEditor& e) { e.mealsCard(1)->click(); }, 1, false},
        {"snacks on", [](MealsPerDayEditor& e) { QTest::mouseClick(e.snacksRow(), Qt::LeftButton); }, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile goes back to three meals without snacks before open(), because the editor
        // takes its first state from it.
        profile = Profile{};
        changes = 0;
        open();
        // This drag is the first change and sets the custom flag; the action under test then has
        // to be exactly the second. The assertion matters, as without a custom split the rest
        // would pass without proving anything.
        dragTo(editor->shareSlider(MealType::dinner), 60);
        ASSERT_TRUE(profile.mealSplitCustom);

        c.act(*editor);
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(profile.mealsPerDay, c.meals);
        EXPECT_EQ(profile.snacks, c.snacks);
        EXPECT_FALSE(profile.mealSplitCustom);
        EXPECT_EQ(profile.mealSplit, MacroCalculator::defaultSplit(c.meals, c.snacks));
        EXPECT_TRUE(editor->mealsCard(c.meals)->isSelected());
        EXPECT_EQ(editor->snacksRow()->isChecked(), c.snacks);
        EXPECT_FALSE(editor->resetButton()->isVisibleTo(editor.get()));
    }
}

TEST_F(MealsEditorTest, OneMealShowsNoSliderUnlessSnacksShareTheDay)
{
    profile.mealsPerDay = 1;
    open();
    EXPECT_EQ(editor->shareTexts(), QStringList{QStringLiteral("Dinner — 100%")});
    // A single share has no other to take from or give to, so it is fixed at 100 and gets a text
    // but no slider. Callers of shareSlider() must expect null.
    EXPECT_EQ(editor->shareSlider(MealType::dinner), nullptr);

    QTest::mouseClick(editor->snacksRow(), Qt::LeftButton);
    EXPECT_EQ(editor->shareTexts(), (QStringList{QStringLiteral("Dinner — 90%"), QStringLiteral("Snacks — 10%")}));
    ASSERT_NE(editor->shareSlider(MealType::snack), nullptr);
    EXPECT_EQ(editor->shareSlider(MealType::snack)->slider()->accessibleName(), QStringLiteral("Snacks 10 percent"));
    // Dinner is the only other share, so it takes the whole remainder: 100 − 25 = 75.
    dragTo(editor->shareSlider(MealType::snack), 25);
    EXPECT_EQ(profile.mealSplit, ([] {
                  MealSplit split;
                  split.set(MealType::dinner, 75);
                  split.set(MealType::snack, 25);
                  return split;
              }()));
}

TEST(MealSplitEditTest, RescaleSharesOutEvenlyWhenTheOthersHeldNothingAndNeedsAnother)
{
    MealSplit split;
    split.set(MealType::breakfast, 100);
    split.set(MealType::lunch, 0);
    split.set(MealType::dinner, 0);
    // Breakfast drops from 100 to 40 and frees 60, but lunch and dinner both hold 0. Scaling by
    // their old ratio would divide by zero, so the 60 is split evenly into 30 and 30.
    const std::optional<MealSplit> next = rescaledMealSplit(split, MealType::breakfast, 40);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->get(MealType::lunch), 30);
    EXPECT_EQ(next->get(MealType::dinner), 30);
    EXPECT_EQ(next->entries().first().first, MealType::breakfast) << "order kept";

    MealSplit alone;
    alone.set(MealType::dinner, 100);
    // With no second share nothing could take up the other 50, so the result is empty instead of a
    // split that does not add up to 100.
    EXPECT_FALSE(rescaledMealSplit(alone, MealType::dinner, 50));

    // A stored custom split that is empty shows the default one.
    Profile profile;
    // The flag alone is not enough: with no entries to show, the default for the profile's three
    // meals without snacks stands in.
    profile.mealSplitCustom = true;
    EXPECT_EQ(shownMealSplit(profile), MacroCalculator::defaultSplit(3, false));
}

// A caller as the onboarding flow is one: it shows the profile again after each change.
class FoodPrefsTest : public UiTest {
protected:
    // The callback calls refresh() on the editor through the member, so a change must not be
    // reported before the constructor has returned and the member is set. Because of the refresh,
    // every later check sees the lists as rebuilt from the profile.
    void open()
    {
        editor = std::make_unique<FoodPrefsEditor>(profile, [this] {
            ++changes;
            editor->refresh();
        });
        editor->show();
    }
    // Fills the field and commits it directly, without key events, so each call makes one entry.
    void addOther(const QString& text)
    {
        editor->otherAllergies()->field()->setText(text);
        editor->otherAllergies()->addFromField();
    }
    // Chips are numbered by their place in allergenLabels(), so tests look the number up by key
    // and do not depend on the order of the list. An unknown key gives -1, which is no valid chip.
    int allergenChip(const QString& key) const
    {
        for (int i = 0; i < allergenLabels().size(); ++i)
            if (allergenLabels()[i].first == key)
                return i;
        return -1;
    }

    Profile profile;
    int changes = 0;
    std::unique_ptr<FoodPrefsEditor> editor;
};

TEST_F(FoodPrefsTest, OtherAllergiesComeAfterTheKeysAndChipsAppend)
{
    // Stored with the free text first, to show that opening sorts the entries by kind: a known key
    // goes to its chip, anything else to the tags.
    profile.allergies = {QStringLiteral("mustard"), QStringLiteral("dairy")};
    open();
    EXPECT_EQ(editor->otherAllergies()->tags(), QStringList{QStringLiteral("mustard")});
    EXPECT_EQ(editor->allergenChips()->value(), QList<int>{allergenChip(QStringLiteral("dairy"))});

    // Editing the tags rewrites the list as the known keys followed by the free text, which moves
    // dairy ahead of mustard. Chips work differently: eggs is appended at the very end, and
    // removing dairy leaves the order of the rest alone.
    addOther(QStringLiteral("celery"));
    EXPECT_EQ(profile.allergies,
              (QStringList{QStringLiteral("dairy"), QStringLiteral("mustard"), QStringLiteral("celery")}));
    editor->allergenChips()->chip(allergenChip(QStringLiteral("eggs")))->click();
    EXPECT_EQ(profile.allergies, (QStringList{QStringLiteral("dairy"), QStringLiteral("mustard"),
                                              QStringLiteral("celery"), QStringLiteral("eggs")}));
    editor->allergenChips()->chip(allergenChip(QStringLiteral("dairy")))->click();
    EXPECT_EQ(profile.allergies,
              (QStringList{QStringLiteral("mustard"), QStringLiteral("celery"), QStringLiteral("eggs")}));
    EXPECT_EQ(changes, 3);
}

TEST_F(FoodPrefsTest, ATypedKeyBecomesItsChipButOtherLetterCaseStaysFreeText)
{
    open();
    // The typed text equals a key exactly, so after the refresh it shows as the selected chip and
    // disappears from the tags.
    addOther(QStringLiteral("soy"));
    EXPECT_EQ(profile.allergies, QStringList{QStringLiteral("soy")});
    EXPECT_TRUE(editor->allergenChips()->isSelected(allergenChip(QStringLiteral("soy"))));
    EXPECT_TRUE(editor->otherAllergies()->tags().isEmpty());

    // The match is case-sensitive, so this is a different entry. It stays in the tags and does not
    // replace or merge with the soy already stored.
    addOther(QStringLiteral("Soy"));
    EXPECT_EQ(profile.allergies, (QStringList{QStringLiteral("soy"), QStringLiteral("Soy")}));
    EXPECT_EQ(editor->otherAllergies()->tags(), QStringList{QStringLiteral("Soy")});
}

TEST_F(FoodPrefsTest, DietPrefsToggleInPlaceAndMayEndEmpty)
{
    profile.dietPrefs = {DietPref::keto, DietPref::standard};
    open();
    // The new preference goes to the end and the two stored ones keep their order.
    editor->dietChips()->chip(int(DietPref::vegetarian))->click();
    EXPECT_EQ(profile.dietPrefs, (QList<DietPref>{DietPref::keto, DietPref::standard, DietPref::vegetarian}));
    // Each click removes one of the three. Clearing the last one is allowed, and no default such
    // as standard is put back.
    for (const DietPref pref : {DietPref::standard, DietPref::keto, DietPref::vegetarian})
        editor->dietChips()->chip(int(pref))->click();
    EXPECT_TRUE(profile.dietPrefs.isEmpty());
    EXPECT_TRUE(editor->dietChips()->value().isEmpty());
}

TEST_F(FoodPrefsTest, EachFoodListReplacesItsOwnField)
{
    profile.avoid = {QStringLiteral("mushrooms")};
    open();
    struct Case {
        TagEditor* editor;
        // A pointer to member lets one loop check each tag editor against the profile field it
        // should write.
        QStringList Profile::*field;
    };
    for (const Case& c : {Case{editor->avoid(), &Profile::avoid}, Case{editor->dislikes(), &Profile::dislikes},
                          Case{editor->likes(), &Profile::likes}}) {
        c.editor->field()->setText(QStringLiteral("olives"));
        c.editor->addFromField();
        EXPECT_EQ(profile.*c.field, c.editor->tags());
        EXPECT_TRUE((profile.*c.field).contains(QStringLiteral("olives")));
    }
    // The entry stored beforehand survives the addition, and the same food in three lists neither
    // collides nor spills into the allergies.
    EXPECT_EQ(profile.avoid, (QStringList{QStringLiteral("mushrooms"), QStringLiteral("olives")}));
    EXPECT_TRUE(profile.allergies.isEmpty());
    EXPECT_EQ(changes, 3);
}

class LowCarbTest : public UiTest {
protected:
    // Replaces any earlier chooser, so a second call shows what a newly built one takes from the
    // profile. As in the food fixture, the callback needs the member to be set before the first
    // change.
    void open()
    {
        chooser = std::make_unique<LowCarbChooser>(profile, [this] {
            ++changes;
            chooser->refresh();
        });
        chooser->show();
    }
    // Types as a user would: the old text is selected and deleted, then the new one is entered key
    // by key, so 301 passes through 3 and 30. For an empty text the Backspace alone makes the
    // edit.
    void type(const QString& text)
    {
        QLineEdit* edit = chooser->customField()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    Profile profile;
    int changes = 0;
    std::unique_ptr<LowCarbChooser> chooser;
};

TEST_F(LowCarbTest, CustomFieldEditsTheTargetAndKeepsItsTextAcrossLevels)
{
    profile.customNet = 62.5;
    open();
    EXPECT_TRUE(chooser->card(LowCarbLevel::low)->isSelected());
    EXPECT_EQ(chooser->customField(), nullptr);

    chooser->card(LowCarbLevel::custom)->click();
    EXPECT_EQ(profile.lowCarb, LowCarbLevel::custom);
    ASSERT_NE(chooser->customField(), nullptr);
    // Shown in whole grams; the stored target changes only with an edit.
    EXPECT_EQ(chooser->customField()->text(), QStringLiteral("63"));
    // Rounding 62.5 to 63 is for display only. Writing the shown text back on creation would
    // change the target without any edit.
    EXPECT_EQ(profile.customNet, 62.5);

    struct Case {
        const char* text;
        double stored;
        const char* message;
    };
    // The chooser stores what is typed even when it is out of range and only shows the message
    // beside it; an empty field stores 0 and shows none. Refusing such values is left to whoever
    // saves the profile.
    for (const Case& c : {Case{"45", 45, ""}, Case{"5", 5, "Must be at least 10"},
                          Case{"301", 301, "Must be 300 or less"}, Case{"", 0, ""}}) {
        SCOPED_TRACE(c.text);
        type(QString::fromUtf8(c.text));
        EXPECT_EQ(profile.customNet, c.stored);
        EXPECT_EQ(chooser->customField()->errorText(), QString::fromUtf8(c.message));
    }

    type(QStringLiteral("55"));
    // Remembered to show that leaving the custom level hides the field without destroying it. The
    // same object returns with its text, so switching levels back and forth loses nothing.
    NumField* field = chooser->customField();
    chooser->card(LowCarbLevel::veryLow)->click();
    EXPECT_FALSE(field->isVisible());
    chooser->card(LowCarbLevel::custom)->click();
    EXPECT_EQ(chooser->customField(), field);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("55"));
    EXPECT_EQ(profile.customNet, 55);

    // A chooser made anew starts from the stored target.
    profile.customNet = 120;
    // The profile is still at the custom level, so the new chooser has its field at once and needs
    // no click.
    open();
    EXPECT_EQ(chooser->customField()->text(), QStringLiteral("120"));
}

class ProfileEditorPicturesTest : public UiTest {};

TEST_F(ProfileEditorPicturesTest, EditorsAtBothTextSizes)
{
    Profile profile;
    profile.snacks = true;
    profile.lowCarb = LowCarbLevel::custom;
    profile.allergies = {QStringLiteral("dairy"), QStringLiteral("mustard")};
    profile.avoid = {QStringLiteral("mushrooms")};
    profile.dietPrefs = {DietPref::standard, DietPref::mediterranean};
    // Breakfast at 60 leaves 40 for lunch, dinner and snacks, so the pictures show uneven shares.
    // value() would throw if the rescale gave no result, but there are other shares here to take
    // the rest.
    profile.mealSplit = rescaledMealSplit(MacroCalculator::defaultSplit(3, true), MealType::breakfast, 60).value();
    // The flag is set together with the split, just as dragging a share would leave them.
    profile.mealSplitCustom = true;
    // Holds functions that make the editors instead of the editors themselves, so that each page
    // built for a picture can be given a widget of its own. The callbacks stay empty because
    // nothing is edited here.
    const std::vector<std::pair<QString, std::function<QWidget*()>>> editors{
        {QStringLiteral("activity_chooser"),
         [] { return new ActivityChooser(ActivityLevel::moderate, [](ActivityLevel) {}); }},
        {QStringLiteral("check_in_frequency_chooser"), [] { return new CheckInFrequencyChooser(21, 21, {}); }},
        {QStringLiteral("meals_per_day_editor"), [&profile] { return new MealsPerDayEditor(profile, {}); }},
        {QStringLiteral("low_carb_chooser"), [&profile] { return new LowCarbChooser(profile, {}); }},
        {QStringLiteral("food_prefs_editor"), [&profile] { return new FoodPrefsEditor(profile, {}); }},
    };
    for (const auto& editor : editors)
        saveAtTextScales(editor.first, 600, [&editor](ScreenPage& page) { page.add(editor.second()); });

    // The share sliders start at one place, also when large text outgrows the share texts' width.
    saveAtTextScales(
        QStringLiteral("meals_per_day_editor_aligned"), 600,
        [&profile](ScreenPage& page) { page.add(new MealsPerDayEditor(profile, {})); },
        [](ScreenPage& page, double scale) {
            std::set<int> starts;
            // The left edges are mapped to the page, since sliders inside different parents cannot
            // be compared by their own positions. Equal edges collapse into one set entry; a page
            // without sliders would give 0 and fail as well.
            for (const QSlider* slider : page.findChildren<QSlider*>())
                starts.insert(slider->mapTo(&page, QPoint()).x());
            EXPECT_EQ(starts.size(), 1u) << "text scale " << scale;
        });
}

} // namespace
