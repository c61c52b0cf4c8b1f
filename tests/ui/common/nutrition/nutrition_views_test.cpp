// The nutrition-facts table, the data-source chip, recipe pictures and the body-style picker.
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/nutrition/source_chip.h"
#include "ui/common/private/body_card.h"
#include "ui/common/text_icon/asset_image.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/recipe_image.h"

#include "support/ui_fixture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Checks nutrition and picture views at two levels: pure functions for row texts, decode widths
// and layout geometry, then real widgets placed on a ScreenPage. Widget tests follow a fixed
// order: build, add to the page, settle, then measure, because sizes and lazily decoded pictures
// are not final before that. Several tests change a widget after it was laid out, through
// setNutrients or simulated input, and read the result through pointers fetched earlier, so those
// child widgets must survive the update. Saved screens accompany the checks on text, size and
// state.
class NutritionViewsTest : public UiTest {};

// Finds a row by its label, so the amount checks do not depend on row positions; the first match
// wins.
QString valueOf(const std::vector<NutritionRow>& rows, const char* label)
{
    for (const NutritionRow& row : rows) {
        if (row.label == QLatin1String(label))
            return row.value;
    }
    // A missing label is recorded as a failure without ending the test, since googletest's fatal
    // assertions cannot be used in a function that returns a value. The caller then compares
    // against a null string.
    ADD_FAILURE() << "no row " << label;
    return {};
}

TEST(NutritionTableTest, RowsInOrderWithUnreportedAndIncompleteAmounts)
{
    // The amounts exercise the formats: 1234.5 becomes 1,235 with a thousands separator, 20.25 g
    // becomes 20.3 with one decimal, and 10 g shows no decimal. Net carbohydrates are 40 − 6 = 34.
    // The fields left out here are the source of "Not reported".
    const Nutrients plain({.kcal = 1234.5, .protein = 20.25, .fat = 10, .carbs = 40, .fibre = 6});
    const auto rows = nutritionRows(plain, SugarAlcoholPolicy::none);
    const QStringList labels{"Calories",
                             "Protein",
                             "Total fat",
                             "Saturated fat",
                             "Monounsaturated fat",
                             "Polyunsaturated fat",
                             "Total carbohydrates",
                             "Fibre",
                             "Sugar",
                             "Net carbohydrates",
                             "Sodium",
                             "Potassium"};
    // The sizes must agree before the loops below index both lists with the same counter.
    ASSERT_EQ(rows.size(), size_t(labels.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].label, labels[int(i)]);
    // Indentation marks the parts of a total: three fats under total fat, then fibre and sugar
    // under total carbohydrates. Net carbohydrates return to the outer level.
    const std::vector<bool> indented{false, false, false, true, true, true, false, true, true, false, false, false};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].indented, indented[i]) << rows[i].label.toStdString();
    EXPECT_EQ(valueOf(rows, "Calories"), "1,235 kcal");
    EXPECT_EQ(valueOf(rows, "Protein"), "20.3 g");
    EXPECT_EQ(valueOf(rows, "Total fat"), "10 g");
    EXPECT_EQ(valueOf(rows, "Sodium"), "Not reported");
    EXPECT_EQ(valueOf(rows, "Saturated fat"), "Not reported");
    EXPECT_EQ(valueOf(rows, "Fibre"), "6 g");
    EXPECT_EQ(valueOf(rows, "Net carbohydrates"), "34 g");

    // Incompleteness reaches the rows in two ways: sugar and potassium are named in the incomplete
    // list, while fibre is marked through fibreKnown being false.
    const Nutrients total({.kcal = 500,
                           .protein = 10,
                           .fat = 5,
                           .carbs = 60,
                           .fibre = 4,
                           .sugar = 12.34,
                           .sodium = 1234.4,
                           .potassium = 0,
                           .satFat = 2,
                           .fibreKnown = false,
                           .incomplete = {"sugar", "potassium"}});
    const auto marked = nutritionRows(total, SugarAlcoholPolicy::none);
    EXPECT_EQ(valueOf(marked, "Sugar"), "12.3 g (incomplete)");
    EXPECT_EQ(valueOf(marked, "Sodium"), "1,234 mg");
    // A reported zero is kept apart from an absent amount: potassium was set to 0 and therefore
    // reads "0 mg (incomplete)", not "Not reported".
    EXPECT_EQ(valueOf(marked, "Potassium"), "0 mg (incomplete)");
    EXPECT_EQ(valueOf(marked, "Saturated fat"), "2 g");
    EXPECT_EQ(valueOf(marked, "Fibre"), "4 g (incomplete)");
    // Main amounts never carry the mark.
    EXPECT_EQ(valueOf(marked, "Total carbohydrates"), "60 g");
}

TEST(NutritionTableTest, NoteExplainsNetCarbsWithItsOptionalClauses)
{
    // The sugar alcohols are entirely erythritol, so the same food gives 25 g under the policy
    // none and 20 g under erythritolOnly.
    const Nutrients n({.kcal = 200, .carbs = 30, .fibre = 5, .sugarAlcohols = 5, .erythritol = 5});
    EXPECT_EQ(netCarbsNote(n, SugarAlcoholPolicy::none),
              "Net carbs = total carbohydrates (30 g) \u2212 fibre (5 g) = 25 g.");
    // Erythritol only: 30 − 5 − 5 = 20.
    EXPECT_EQ(netCarbsNote(n, SugarAlcoholPolicy::erythritolOnly),
              "Net carbs = total carbohydrates (30 g) \u2212 fibre (5 g) \u2212 sugar alcohols under your setting "
              "= 20 g.");
    // This food has no sugar alcohols, so the erythritol policy takes nothing off and the result
    // stays 30 − 5 = 25. The unknown fibre adds its warning after the sum.
    const Nutrients unknownFibre({.kcal = 200, .carbs = 30, .fibre = 5, .fibreKnown = false});
    EXPECT_TRUE(netCarbsNote(unknownFibre, SugarAlcoholPolicy::erythritolOnly)
                    .endsWith("= 25 g. Fibre was not reported for every item, so net carbs may be overstated."));
}

TEST_F(NutritionViewsTest, TableShowsRowsAndTheNote)
{
    const Nutrients n({.kcal = 412,
                       .protein = 18.4,
                       .fat = 14.2,
                       .carbs = 52.6,
                       .fibre = 7.1,
                       .sugar = 9,
                       .sodium = 1234.4,
                       .satFat = 3.2,
                       .monoFat = 6.1,
                       .fibreKnown = false,
                       .incomplete = {"sugar"}});
    // The last argument decides whether the explanatory note exists; the second table further down
    // passes false and must have no such label at all.
    auto* table = new NutritionTable(n, SugarAlcoholPolicy::none, true);
    ScreenPage page(380);
    page.add(new SectionCard(table, QStringLiteral("Nutrition per serving")));
    page.settle();
    const QList<QWidget*> rows = table->findChildren<QWidget*>("nutritionRow");
    // The row count is fixed at twelve even though several amounts are unset: unreported nutrients
    // keep their row, which is what makes index 11 valid for potassium.
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[10]->accessibleName(), "Sodium: 1,234 mg");
    EXPECT_EQ(rows[11]->accessibleName(), "Potassium: Not reported");
    auto* note = table->findChild<QLabel*>("nutritionNote");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().endsWith("so net carbs may be overstated."));
    saveScreen(&page, "nutrition_table");

    NutritionTable noNote(n, SugarAlcoholPolicy::none, false);
    EXPECT_FALSE(noNote.findChild<QLabel*>("nutritionNote"));

    // Other amounts shown in the same rows read as a table made for them.
    const Nutrients other(
        {.kcal = 1500, .protein = 2, .carbs = 10, .fibre = 3, .potassium = 310, .sugarAlcohols = 4, .erythritol = 4});
    // The table is updated in place. Sodium, sugar and saturated fat were set before and are
    // absent now, so stale text would show up as a difference from the freshly made table.
    table->setNutrients(other, SugarAlcoholPolicy::erythritolOnly);
    const NutritionTable made(other, SugarAlcoholPolicy::erythritolOnly, true);
    const QList<QWidget*> madeRows = made.findChildren<QWidget*>("nutritionRow");
    ASSERT_EQ(madeRows.size(), rows.size());
    // The row pointers were fetched before the update, so this also requires setNutrients to reuse
    // the row widgets instead of replacing them.
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->accessibleName(), madeRows[i]->accessibleName());
    // A literal value backs up the comparison, which alone would also pass if both tables were
    // wrong in the same way.
    EXPECT_EQ(rows[0]->accessibleName(), "Calories: 1,500 kcal");
    EXPECT_EQ(table->findChild<QLabel*>("nutritionValue")->text(), "1,500 kcal");
    EXPECT_EQ(note->text(), made.findChild<QLabel*>("nutritionNote")->text());
    // The new amounts bring in the sugar alcohol clause: net carbs are now 10 − 3 − 4 = 3 g.
    EXPECT_TRUE(note->text().contains("sugar alcohols under your setting"));
}

// A row's amount measures itself once per text: its sizes must stay a plain label's, for
// every kind of amount and after the font changes, or the rows would shift.
TEST_F(NutritionViewsTest, AmountsMeasureAsPlainLabelsForEveryTextAndFont)
{
    auto* table = new NutritionTable(Nutrients({.kcal = 1}), SugarAlcoholPolicy::none, false);
    ScreenPage page(380);
    page.add(new SectionCard(table, QStringLiteral("Nutrition")));
    page.settle();
    auto* value = table->findChild<QLabel*>("nutritionValue");
    ASSERT_TRUE(value);
    // The reference label has to share everything that affects measuring: text format, alignment
    // and text role. A difference in one of them could change the size hints without any error in
    // the table.
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TdTheme::setTextRole(&plain, TdTextRole::bodyMedium);
    // The amounts run from one digit to eight, so a size remembered from an earlier text would be
    // too narrow or too wide for the next one.
    const double kcals[] = {0, 7, 1234.5, 98765, 1e7};
    // Zero means the font of the text role is left alone; the second pass sets 22 points on both
    // labels, after the table's label has already been measured in the smaller font.
    for (const int pointSize : {0, 22}) {
        if (pointSize > 0) {
            QFont bigger = value->font();
            bigger.setPointSize(pointSize);
            value->setFont(bigger);
            plain.setFont(bigger);
        }
        for (const double kcal : kcals) {
            table->setNutrients(Nutrients({.kcal = kcal}), SugarAlcoholPolicy::none);
            // The text is taken from the table's own label, so the comparison is about measuring
            // and not about number formatting.
            plain.setText(value->text());
            EXPECT_EQ(value->sizeHint(), plain.sizeHint()) << value->text().toStdString() << " at " << pointSize;
            EXPECT_EQ(value->minimumSizeHint(), plain.minimumSizeHint()) << value->text().toStdString();
        }
    }
    const QList<QLabel*> values = table->findChildren<QLabel*>("nutritionValue");
    for (QLabel* other : values) { // "Not reported" and amounts in grams among them
        // The first label still has the 22-point font from the loop while the others kept theirs,
        // so the reference label takes over the font of the label it is compared with.
        plain.setFont(other->font());
        plain.setText(other->text());
        EXPECT_EQ(other->sizeHint(), plain.sizeHint()) << other->text().toStdString();
    }
}

TEST_F(NutritionViewsTest, SourceChipsCarryLabelIconAndDescription)
{
    struct Case {
        DataSource source;
        const char* label;
        MaterialIcon icon;
    };
    // One line per data source: the label doubles as the accessible name, and the icon differs for
    // each source.
    const Case cases[] = {
        {DataSource::verified, "Verified", MaterialIcon::verified},
        {DataSource::calculated, "Calculated", MaterialIcon::calculate},
        {DataSource::estimated, "Estimated", MaterialIcon::queryStats},
        {DataSource::userEntered, "User entered", MaterialIcon::edit},
    };
    ScreenPage page(560);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Case& c : cases) {
        auto* chip = new SourceChip(c.source);
        // Adding the chip to the layout makes it a child of row, which is how the search after the
        // page has settled finds it.
        layout->addWidget(chip);
        EXPECT_EQ(chip->findChild<QLabel*>("sourceChipLabel")->text(), c.label);
        EXPECT_EQ(chip->findChild<IconView*>()->icon(), c.icon);
        EXPECT_EQ(chip->accessibleName(), c.label);
        EXPECT_EQ(chip->toolTip(), description(c.source));
        EXPECT_FALSE(chip->toolTip().isEmpty());
    }
    // The stretch takes up the spare width, so the chips are not widened and the clipping check
    // below sees them near their natural size.
    layout->addStretch();
    page.add(row);
    page.settle();
    // Widths are checked in a second loop because the labels have their final geometry only after
    // the page has been laid out.
    for (auto* chip : row->findChildren<SourceChip*>()) {
        const QLabel* text = chip->findChild<QLabel*>("sourceChipLabel");
        EXPECT_GE(text->width(), text->sizeHint().width()) << "label clipped";
    }
    saveScreen(&page, "source_chips");
}

TEST(RecipeImageTest, DecodeWidthFollowsThePixelRatioWithinLimits)
{
    struct Case {
        double width;
        double ratio;
        int decode;
    };
    // The decode width is width times pixel ratio, held between 96 and 1200: 200 × 1.5 = 300, 40
    // is raised to 96, and 1000 × 2 = 2000 is cut to 1200. Fractions are rounded, 333.3 to 333.
    // Infinite and NaN widths cannot be multiplied usefully and give 900 whatever the ratio.
    const Case cases[] = {
        {200, 1.5, 300},
        {40, 1, 96},
        {1000, 2, 1200},
        {333.3, 1, 333},
        {std::numeric_limits<double>::infinity(), 2, 900},
        {std::nan(""), 1, 900},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recipeDecodeWidth(c.width, c.ratio), c.decode) << c.width << " at " << c.ratio;
}

TEST(AssetImageTest, DecodesAtTheRequestedWidthAndCoversOrFitsBoxes)
{
    // The image loaded with width 0 serves as the reference for the proportions of the 120-pixel
    // one.
    const QImage full = loadAssetImage(QStringLiteral("assets/body/m_lean.png"), 0);
    ASSERT_FALSE(full.isNull());
    const QImage small = loadAssetImage(QStringLiteral("assets/body/m_lean.png"), 120);
    EXPECT_EQ(small.width(), 120);
    // The scaled height is a whole number of pixels, so the proportions can match only
    // approximately.
    EXPECT_NEAR(double(small.height()) / small.width(), double(full.height()) / full.width(), 0.02);
    // A file that cannot be loaded gives a null image, which the callers have to check for.
    EXPECT_TRUE(loadAssetImage(QStringLiteral("images/none.jpg"), 300).isNull());

    // A 400 × 200 picture covering a square box uses its middle 200 × 200.
    EXPECT_EQ(coverSourceRect(QSizeF(400, 200), QSizeF(100, 100)), QRectF(100, 0, 200, 200));
    // The tall counterpart: a 2 : 1 box over a 200 × 400 picture uses the full width and 100 of
    // the height, starting at (400 − 100) / 2 = 150.
    EXPECT_EQ(coverSourceRect(QSizeF(200, 400), QSizeF(200, 100)), QRectF(0, 150, 200, 100));
    // A 1 : 2 picture fitted into a 60 × 169 box is as wide as the box, centred in height.
    EXPECT_EQ(fitTargetRect(QSizeF(240, 480), QRectF(0, 0, 60, 169)), QRectF(0, 24.5, 60, 120));
}

TEST_F(NutritionViewsTest, RecipeWithoutALoadablePictureShowsThePlaceholder)
{
    // The two recipes reach the placeholder by different routes: one has no image name at all, the
    // other names a file that does not exist, which is noticed only when decoding is tried.
    const Recipe none{.name = QStringLiteral("Lentil soup")};
    const Recipe missing{.name = QStringLiteral("Oat bowl"),
                         .imageName = QStringLiteral("no_such_picture.jpg"),
                         .imageAlt = QStringLiteral("A bowl of oats")};
    ScreenPage page(420);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* plain = new RecipeImage(none, 160, 120, 12);
    auto* broken = new RecipeImage(missing, 160, 120, 12);
    layout->addWidget(plain);
    layout->addWidget(broken);
    layout->addStretch();
    page.add(row);
    // An infinite width asks for the full width available, checked below as the page's 420 less
    // 32.
    auto* wide = page.add(new RecipeImage(none, std::numeric_limits<double>::infinity(), 140, 16));
    EXPECT_TRUE(broken->hasPicture()); // not tried yet: decoded when first drawn
    // The alternative text is the accessible name while a picture is still expected. After the
    // failed decode it must be gone, or a screen reader would describe a picture that is not
    // there.
    EXPECT_EQ(broken->accessibleName(), "A bowl of oats");
    page.settle();
    saveScreen(&page, "recipe_images");
    // The checks from here on need the page to have been drawn, as drawing is what triggers the
    // decode and turns hasPicture to false.
    EXPECT_EQ(plain->size(), QSize(160, 120));
    EXPECT_EQ(wide->width(), 420 - 32);
    EXPECT_FALSE(plain->hasPicture());
    EXPECT_FALSE(broken->hasPicture());
    EXPECT_EQ(broken->decodedWidth(), 0);
    EXPECT_TRUE(broken->accessibleName().isEmpty());

    // The placeholder's tint and icon: primary at 8 % over the page at the edge, primary in the middle.
    const QImage shot = plain->grab().toImage();
    const QColor primary = TdTheme::colors().primary;
    const QColor under = plain->palette().color(QPalette::Window);
    // Four pixels below the top at half width lies inside the tint, clear of the rounded corners
    // and of the icon in the middle.
    const QColor edge = shot.pixelColor(shot.width() / 2, 4);
    // Blending at 8 % moves each channel that fraction of the way from the background to the
    // primary colour; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(edge.red(), under.red() + (primary.red() - under.red()) * 0.08, 2);
    EXPECT_NEAR(edge.green(), under.green() + (primary.green() - under.green()) * 0.08, 2);
    bool iconDrawn = false;
    // The middle row is searched over 20 pixels because the exact centre may fall in a gap of the
    // icon. The match must be the pure primary colour, so a half-covered edge pixel does not
    // count.
    for (int x = shot.width() / 2 - 10; x < shot.width() / 2 + 10 && !iconDrawn; ++x)
        iconDrawn = shot.pixelColor(x, shot.height() / 2) == primary;
    EXPECT_TRUE(iconDrawn);
}

TEST(BodyStylePickerGridTest, ColumnsAndCardWidthsFollowTheWidth)
{
    // Gaps between cards are 8 wide: five columns have four gaps, so (620 − 32) / 5 = 117.6, and
    // three columns have two, so (619 − 16) / 3 = 201. The widths 620 and 380 are the smallest
    // that still give five and three columns.
    EXPECT_EQ(bodyGrid(620).columns, 5);
    EXPECT_DOUBLE_EQ(bodyGrid(620).cardWidth, (620 - 32) / 5.0);
    EXPECT_EQ(bodyGrid(619).columns, 3);
    EXPECT_DOUBLE_EQ(bodyGrid(619).cardWidth, (619 - 16) / 3.0);
    EXPECT_EQ(bodyGrid(380).columns, 3);
    EXPECT_EQ(bodyGrid(379).columns, 2);

    // Five cards, 300 tall, in three columns: the second row starts at 300 + 8 = 308. Its two
    // cards take 2 × 201 + 8 = 410 of the 619, leaving 104.5 on either side.
    const auto three = bodyCardRects(619, 5, 300);
    ASSERT_EQ(three.size(), 5u);
    EXPECT_DOUBLE_EQ(three[0].left(), 0);
    EXPECT_DOUBLE_EQ(three[2].right(), 619);
    // The second row of two is centred under the first.
    EXPECT_DOUBLE_EQ(three[3].top(), 308);
    EXPECT_NEAR(three[3].left() - 0, 619 - three[4].right(), 1e-9);
    EXPECT_GT(three[3].left(), 0);
    const auto five = bodyCardRects(620, 5, 300);
    for (const QRectF& r : five)
        EXPECT_DOUBLE_EQ(r.top(), 0);
}

TEST_F(NutritionViewsTest, BodyStylePickerSelectsForBothSexes)
{
    for (Sex sex : {Sex::male, Sex::female}) {
        // The callback keeps a reference to this vector, so it is declared before the page and
        // outlives it.
        std::vector<BodyStyle> changes;
        auto* picker = new BodyStylePicker(sex, BodyStyle::average, [&changes](BodyStyle s) { changes.push_back(s); });
        // The two widths cover both layouts: 700 − 32 = 668 gives five columns, and 451 − 32 = 419
        // gives three.
        ScreenPage page(sex == Sex::male ? 700 : 451);
        page.add(picker);
        page.settle();
        const QList<BodyCard*> cards = picker->findChildren<BodyCard*>();
        ASSERT_EQ(cards.size(), 5);
        for (BodyCard* card : cards) {
            EXPECT_TRUE(card->hasPicture()) << card->objectName().toStdString();
            EXPECT_EQ(card->isSelected(), card->style() == BodyStyle::average);
            EXPECT_EQ(card->accessibleName(), label(card->style()));
        }
        const int columns = sex == Sex::male ? 5 : 3;
        // Widget widths are whole pixels, so the fractional card width is cut off: 127.2 becomes
        // 127 for the wide page and 134.33 becomes 134 for the narrow one.
        const int cardWidth = int(bodyGrid(page.width() - 32).cardWidth);
        EXPECT_EQ(picker->card(BodyStyle::veryLean)->width(), cardWidth);
        // This is the fifth card, so it leaves the top row exactly when there are fewer than five
        // columns.
        EXPECT_EQ(picker->card(BodyStyle::higher)->y() > 0, columns < 5);
        // Every card as tall as the one whose label wraps the most, and the picker just tall enough.
        const BodyCard* longest = picker->card(BodyStyle::higher);
        EXPECT_EQ(picker->card(BodyStyle::veryLean)->height(), longest->heightForWidth(longest->width()));
        // QRect::bottom() is the last row of pixels inside the rectangle, one less than top plus
        // height, hence the + 1.
        EXPECT_EQ(longest->geometry().bottom() + 1, picker->height());
        saveScreen(&page, sex == Sex::male ? QStringLiteral("body_style_picker_male")
                                           : QStringLiteral("body_style_picker_female"));

        // One choice is made with the mouse and the next with the space bar on a focused card, so
        // both input paths have to reach the same selection code.
        QTest::mouseClick(picker->card(BodyStyle::lean), Qt::LeftButton);
        picker->card(BodyStyle::higher)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker->card(BodyStyle::higher), Qt::Key_Space);
        // The callback runs once per choice, in order. The initial style is absent from the list,
        // so building the picker must not report a change.
        EXPECT_EQ(changes, (std::vector<BodyStyle>{BodyStyle::lean, BodyStyle::higher}));
        EXPECT_EQ(picker->selected(), BodyStyle::higher);
        // Counting shows that the selection is exclusive: both the initial card and the one
        // clicked first must have been cleared.
        int selected = 0;
        for (BodyCard* card : cards)
            selected += card->isSelected() ? 1 : 0;
        EXPECT_EQ(selected, 1);
        EXPECT_TRUE(picker->card(BodyStyle::higher)->isSelected());
    }
}

} // namespace
