// The targets editor: what counts as customised, the summary's warnings, and the page's
// save, refusal and restore as the user drives it.
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/settings/targets_editor.h"
#include "ui/settings/targets_form.h"

#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Checks target editing on two levels. The form functions are called directly with texts and
// numbers, to fix the half-unit rule for customised values, the derived total carbohydrates and
// the warning limits. The page tests then type into a real editor on a navigator and collect what
// it hands back: a set of targets after Save, or an empty result after Back. Both levels measure
// against this one recommendation, so changing a number here shifts many expected texts below.
Targets recommendation()
{
    // The total has to agree with its parts: 170 net carbs and 30 fibre make 200.
    return {.kcal = 1850, .protein = 120, .fat = 60, .carbs = 200, .fibre = 30, .netCarbs = 170};
}

// Texts in row order: kcal, protein, fat, net carbs, fibre.
TargetTexts texts(const char* kcal, const char* protein, const char* fat, const char* netCarbs, const char* fibre)
{
    return {QString::fromUtf8(kcal), QString::fromUtf8(protein), QString::fromUtf8(fat), QString::fromUtf8(netCarbs),
            QString::fromUtf8(fibre)};
}

TEST(TargetsFormTest, CustomSetIsDecidedAgainstTheRecommendation)
{
    // A value is customised once it is at least 0.5 from the recommendation: 120.4 against 120 is
    // not, 120.6 is. Changed fibre or net carbs also mark the total carbs, which are named once
    // and at the end. Text that is empty or no number takes the recommended value and so never
    // counts as a change.
    struct Case {
        const char* name;
        TargetTexts texts;
        QStringList custom;
    };
    const Case cases[] = {
        {"unchanged", texts("1850", "120", "60", "170", "30"), {}},
        {"one gram more protein", texts("1850", "121", "60", "170", "30"), {"protein"}},
        {"less than half a gram", texts("1850", "120.4", "60", "170", "30"), {}},
        {"comma decimal", texts("1850", "120,6", "60", "170", "30"), {"protein"}},
        {"fibre brings carbs", texts("1850", "120", "60", "170", "35"), {"fibre", "carbs"}},
        {"carbs listed once, last", texts("2000", "120", "60", "150", "35"), {"kcal", "netCarbs", "fibre", "carbs"}},
        {"empty field reads as recommended", texts("", "120", "60", "170", "30"), {}},
        {"not a number reads as recommended", texts("1850", "12a", "60", "170", "30"), {}},
    };
    for (const Case& c : cases) {
        const Targets t = targetsInForce(c.texts, recommendation());
        EXPECT_EQ(t.custom, c.custom) << c.name;
        // The total is always worked out from net carbs and fibre, as no field exists for it.
        EXPECT_EQ(t.carbs, t.netCarbs + t.fibre) << c.name;
    }
    const Targets fibre = targetsInForce(texts("1850", "120", "60", "170", "35"), recommendation());
    // 170 net carbs plus the typed 35 g of fibre.
    EXPECT_EQ(fibre.carbs, 205);
    EXPECT_EQ(targetsInForce(texts("", "120", "60", "170", "30"), recommendation()).kcal, 1850);
}

TEST(TargetsFormTest, FractionalRecommendationStartsRoundedAndHalfCountsAsCustomised)
{
    Targets rec = recommendation();
    rec.protein = 120.5; // starts as "121", exactly 0.5 away
    rec.fat = 60.4;      // starts as "60", 0.4 away
    const TargetTexts start = targetTexts(rec);
    EXPECT_EQ(start[1], "121");
    EXPECT_EQ(start[2], "60");
    // Nothing was typed, yet the rounding alone makes protein customised, since 121 is exactly 0.5
    // from 120.5. Fat is saved as the 60 shown in its field, not as 60.4, but stays uncustomised.
    const Targets saved = targetsInForce(start, rec);
    EXPECT_EQ(saved.protein, 121);
    EXPECT_EQ(saved.fat, 60);
    EXPECT_EQ(saved.custom, QStringList{"protein"});
}

TEST(TargetsFormTest, CaptionsNameTheRecommendationOnlyWhenChanged)
{
    // Picked by position, so this relies on the row order kcal, protein and so on.
    const TargetRow& kcal = targetRows()[0];
    const TargetRow& protein = targetRows()[1];
    EXPECT_EQ(targetCaption(kcal, 1850, 1850), "Calculated recommendation");
    EXPECT_EQ(targetCaption(kcal, 2000, 1850), "Customized · recommended 1850 kcal");
    EXPECT_EQ(targetCaption(protein, 121, 120), "Customized · recommended 120 g");
    EXPECT_EQ(targetCaption(protein, 120.4, 120), "Calculated recommendation");
}

TEST(TargetsFormTest, SummaryAndWarnings)
{
    // 150 g protein, 60 g fat, 100 g total carbs: 1540 kcal, 260 less than 1800 (over 8 % = 144).
    Targets t{.kcal = 1800, .protein = 150, .fat = 60, .carbs = 100, .fibre = 20, .netCarbs = 80};
    EXPECT_EQ(totalCarbsText(t), "Total carbohydrates: 100 g (net carbs + fibre)");
    EXPECT_EQ(macroSharesText(t), "Protein 33% · Fat 30% · Carbohydrates 22% of calories");
    EXPECT_EQ(macroMismatchWarning(t).value_or(QString()),
              "These macros add up to about 1,540 kcal, which is 260 kcal less than your calorie target. That is "
              "allowed, but you may want them to match.");
    t.fat = 80; // 1720 kcal, 80 less: within 8 %
    EXPECT_FALSE(macroMismatchWarning(t));
    t.fat = 120; // 2080 kcal, 280 more
    EXPECT_TRUE(macroMismatchWarning(t).value_or(QString()).contains("280 kcal more"));

    // A target of 0 kcal cannot be divided by, so the shares read as 0% whatever the macros are.
    const Targets none{.kcal = 0, .protein = 10};
    EXPECT_EQ(macroSharesText(none), "Protein 0% · Fat 0% · Carbohydrates 0% of calories");

    EXPECT_EQ(calorieFloorWarning(1100, 1200).value_or(QString()),
              "This is below 1,200 kcal, the general minimum the app will suggest. Very low intakes are best "
              "followed only with guidance from a healthcare professional.");
    // The floor itself is allowed; only values below it warn.
    EXPECT_FALSE(calorieFloorWarning(1200, 1200));
}

// Opens the editor alone on a navigator, without an application state, since current and
// recommended targets are both passed in. What the page delivers is gathered in results, which the
// tests read after the event loop has run.
class TargetsEditorTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        frame = std::make_unique<NavigatorWindow>(QSize(480, 900));
        window = frame->window.get();
        navigator = frame->navigator;
        host = frame->host;
    }

    TargetsEditor* open(Targets current, double minKcal = 1200)
    {
        // Each call replaces the editor that the other helpers work on, so they act on the page
        // opened last.
        editor = new TargetsEditor({.current = std::move(current),
                                    .recommended = recommendation(),
                                    .title = QStringLiteral("Calorie & Macro Targets"),
                                    .saveLabel = QStringLiteral("Save targets"),
                                    .minKcal = minKcal});
        // The callback receives targets after Save and an empty optional after Back, so an empty
        // entry is different from no entry at all.
        navigator->push<Targets>(editor.data(), [this](std::optional<Targets> t) { results.push_back(std::move(t)); });
        QApplication::processEvents();
        return editor;
    }

    // Replaces a field's text as typing does.
    void type(const QString& key, const QString& text)
    {
        QLineEdit* edit = editor->field(key)->lineEdit();
        edit->selectAll();
        // Backspace clears the selection first, so an empty text really leaves the field empty.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    QString caption(const QString& key) const
    {
        return editor->field(key)->findChild<QLabel*>(QStringLiteral("numFieldCaption"))->text();
    }

    // Tests ask the banner for isHidden(), which tells whether it was hidden itself, regardless of
    // whether it is scrolled out of view.
    InfoBanner* banner(const char* name) const { return editor->findChild<InfoBanner*>(QString::fromLatin1(name)); }
    void press(const char* name)
    {
        QTest::mouseClick(editor->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Owns the window; the plain pointers below are borrowed from it and must not be used once it
    // is gone.
    std::unique_ptr<NavigatorWindow> frame;
    QWidget* window = nullptr;
    Navigator* navigator = nullptr;
    ToastHost* host = nullptr;
    // Turns null by itself when the page is deleted, so a test can check that a refused Save left
    // the page alive.
    QPointer<TargetsEditor> editor;
    std::vector<std::optional<Targets>> results;
};

TEST_F(TargetsEditorTest, SavingAtOnceGivesTheRecommendationWithNoCustomSet)
{
    open(recommendation());
    EXPECT_EQ(editor->title(), "Calorie & Macro Targets");
    EXPECT_EQ(editor->findChild<QPushButton*>("targetsSave")->text(), "Save targets");
    EXPECT_EQ(editor->field("kcal")->text(), "1850");
    EXPECT_EQ(caption("kcal"), "Calculated recommendation");
    saveScreen(window, "targets_editor");
    press("targetsSave");
    QApplication::processEvents();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(*results[0], recommendation());
    // Saving also takes the page off the navigator, leaving it empty.
    EXPECT_EQ(navigator->depth(), 0);
}

TEST_F(TargetsEditorTest, TypingFollowsInCaptionsSummaryAndWarnings)
{
    open(recommendation());
    type("protein", "121");
    EXPECT_EQ(caption("protein"), "Customized · recommended 120 g");
    EXPECT_EQ(caption("fat"), "Calculated recommendation");
    // 0.4 g away is under the half-gram limit, so the caption goes back although the text still
    // differs.
    type("protein", "120.4");
    EXPECT_EQ(caption("protein"), "Calculated recommendation");

    // With fat still at 60 g this gives 600 + 540 + 400 = 1540 kcal, 260 under the typed 1800 and
    // beyond the 8% allowed. Fat at 80 g brings the sum to 1720, close enough for the warning to
    // go.
    type("kcal", "1800");
    type("protein", "150");
    type("netCarbs", "80");
    type("fibre", "20");
    EXPECT_EQ(editor->findChild<QLabel*>("targetsTotalCarbs")->text(),
              "Total carbohydrates: 100 g (net carbs + fibre)");
    ASSERT_FALSE(banner("targetsMismatchWarning")->isHidden());
    EXPECT_TRUE(banner("targetsMismatchWarning")->text().contains("about 1,540 kcal, which is 260 kcal less"));
    type("fat", "80");
    EXPECT_TRUE(banner("targetsMismatchWarning")->isHidden());

    // A cleared field counts as its recommendation while editing.
    type("fibre", "");
    EXPECT_EQ(editor->findChild<QLabel*>("targetsTotalCarbs")->text(),
              "Total carbohydrates: 110 g (net carbs + fibre)");
    EXPECT_EQ(caption("fibre"), "Enter a number"); // the edited field checks itself
}

TEST_F(TargetsEditorTest, BelowTheFloorWarnsButSavesWhileOutOfRangeIsRefused)
{
    open(recommendation());
    // 1100 is under the suggested minimum of 1200 but over the field's own limit of 800, so it
    // warns without blocking Save.
    type("kcal", "1100");
    EXPECT_FALSE(banner("targetsFloorWarning")->isHidden());
    EXPECT_TRUE(banner("targetsFloorWarning")->text().startsWith("This is below 1,200 kcal"));
    auto* body = qobject_cast<PageBody*>(editor->body());
    ASSERT_TRUE(body);
    QApplication::processEvents(); // the banner that just appeared lengthens the page
    body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
    saveScreen(window, "targets_editor_warnings");
    // Three different refusals at once: below the minimum, above the maximum and empty. Every
    // field has to show its own message after a single Save.
    type("kcal", "790");
    type("protein", "601");
    type("fat", "");
    saveScreen(window, "targets_editor_errors");
    press("targetsSave");
    QApplication::processEvents();
    // No result and a living editor together show that Save neither delivered anything nor closed
    // the page.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->field("kcal")->errorText(), "Must be at least 800");
    EXPECT_EQ(editor->field("protein")->errorText(), "Must be 600 or less");
    EXPECT_EQ(editor->field("fat")->errorText(), "Enter a number");

    type("kcal", "1100");
    type("protein", "150");
    type("fat", "55");
    editor->field("fat")->lineEdit()->setFocus();
    QTest::keyClick(editor->field("fat")->lineEdit(), Qt::Key_Return); // Enter saves like the button
    QApplication::processEvents();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->kcal, 1100);
    // The names follow the row order. Net carbs and fibre were not touched, so the total carbs are
    // not listed.
    EXPECT_EQ(results[0]->custom, (QStringList{"kcal", "protein", "fat"}));
}

TEST_F(TargetsEditorTest, RestoreRefillsEveryFieldAndBackChangesNothing)
{
    Targets mine = recommendation();
    mine.kcal = 2100;
    mine.fibre = 40;
    mine.custom = {"kcal", "fibre", "carbs"};
    open(mine);
    EXPECT_EQ(caption("kcal"), "Customized · recommended 1850 kcal");
    // One difference came in with the page and one is typed now, so Restore has to undo both
    // kinds.
    type("protein", "90");
    press("targetsRestore");
    for (const TargetRow& row : targetRows())
        EXPECT_EQ(caption(row.key), "Calculated recommendation") << row.key.toStdString();
    EXPECT_EQ(editor->field("kcal")->text(), "1850");
    EXPECT_EQ(editor->valuesInForce(), recommendation());
    EXPECT_EQ(host->currentMessage(), "Recommended values restored. Save to apply.");
    // Restore only refills the fields; nothing is handed over until Save.
    EXPECT_TRUE(results.empty());

    // Escape leaves like Back: one result arrives and it is empty, even though the restored values
    // differ from those the page opened with.
    QTest::keyClick(editor->field("kcal")->lineEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
}

} // namespace
