// Rows of lists and settings cards, the list heading, the label/value row and the text
// helper: what they show, what they answer to and what assistive technology reads; one
// PNG of them at 1x and 2x text.
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/private/list_heading.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/text_label.h"

#include "support/ui_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Builds rows and labels, works them with mouse and keys, and compares what is seen with what the
// accessibility tree tells. A row speaks its texts as one name and exposes only controls that act
// on their own as children. The ElidedLabel tests hold a label to the static fitted(), which gives
// the cut text for a font, a width and a number of lines, so that showing and measuring cannot
// drift apart. Positions are read only after the row is shown and events are processed, since the
// layout places its parts then.
class ListRowsTest : public UiTest {};

// Qt keeps the interface in its own cache, so callers must not delete it. Names and states are
// asked for again after a change, not stored.
QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Too long for two lines at the 200 and 300 px used below, so it has to be cut there.
const QString longText = QStringLiteral(
    "Remove logged meals, exercise, water and older weights; keep profile, targets, recipes and everything else");

TEST_F(ListRowsTest, RowShowsItsPartsAndSpeaksThemAsOne)
{
    ListRow row(QStringLiteral("Units"), QStringLiteral("Metric or imperial"));
    row.setLeadingIcon(MaterialIcon::calculate);
    row.setTrailingText(QStringLiteral("Metric"));
    row.setChevron(true);
    row.resize(400, row.sizeHint().height());
    row.show();
    QApplication::processEvents();

    ASSERT_TRUE(row.leading());
    EXPECT_LT(row.leading()->x(), row.titleLabel()->x());
    EXPECT_LT(row.titleLabel()->x(), row.trailingTextLabel()->x());
    EXPECT_TRUE(row.hasChevron());
    EXPECT_EQ(accessible(&row)->role(), QAccessible::Button);
    // The name joins title, subtitle and trailing text with a comma and a space. The icon and the
    // chevron add nothing to it.
    EXPECT_EQ(accessible(&row)->text(QAccessible::Name), QStringLiteral("Units, Metric or imperial, Metric"));
    // The labels are no nodes of their own, or the same texts would be read again after the name.
    EXPECT_EQ(accessible(&row)->childCount(), 0);

    // An empty text hides its label and leaves the name together with its comma, so "Units" stands
    // alone.
    row.setSubtitle({});
    row.setTrailingText({});
    row.setChevron(false);
    QApplication::processEvents();
    EXPECT_TRUE(row.subtitleLabel()->isHidden());
    EXPECT_TRUE(row.trailingTextLabel()->isHidden());
    EXPECT_FALSE(row.hasChevron());
    EXPECT_EQ(accessible(&row)->text(QAccessible::Name), QStringLiteral("Units"));
    EXPECT_GE(row.height(), ListRow::minHeight);
}

TEST_F(ListRowsTest, ClickEnterAndSpaceActivateATappableRowOnly)
{
    ListRow row(QStringLiteral("Have your meal preferences changed?"));
    row.resize(400, 56);
    row.show();
    QSignalSpy tapped(&row, &TapSurface::tapped);
    EXPECT_EQ(row.focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(&row, Qt::LeftButton);
    QTest::keyClick(&row, Qt::Key_Return);
    QTest::keyClick(&row, Qt::Key_Space);
    QTest::keyClick(&row, Qt::Key_A); // no other key
    // One tap each for the click, Return and Space.
    EXPECT_EQ(tapped.count(), 3);

    // A row that cannot be tapped also drops out of the Tab order and is told as a list item, so
    // it does not announce itself as a button that does nothing.
    row.setTappable(false);
    QTest::mouseClick(&row, Qt::LeftButton);
    QTest::keyClick(&row, Qt::Key_Return);
    EXPECT_EQ(tapped.count(), 3);
    EXPECT_EQ(row.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(accessible(&row)->role(), QAccessible::ListItem);
}

TEST_F(ListRowsTest, LeadingAndTrailingViewsAreReplacedNotStacked)
{
    ListRow row(QStringLiteral("Rice → Cauliflower rice"));
    row.setLeadingIcon(MaterialIcon::calculate);
    // The pointer turns null only if the icon is really deleted, not just hidden. No events are
    // processed before it is read, so a deferred delete would not pass.
    QPointer<QWidget> first = row.leading();
    auto* picture = new QLabel(QStringLiteral("picture"));
    row.setLeading(picture);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(row.leading(), picture);
    // The picture was made without a parent; the row takes it as a child and so deletes it with
    // itself.
    EXPECT_EQ(picture->parentWidget(), &row);
    // Null empties the place instead of putting a view there.
    row.setLeading(nullptr);
    EXPECT_EQ(row.leading(), nullptr);

    auto* remove = new QLabel(QStringLiteral("x"));
    row.setTrailing(remove);
    row.setChevron(true);
    row.resize(400, 56);
    row.show();
    QApplication::processEvents();
    // The control stands before the trailing icon.
    EXPECT_LT(remove->x(), row.findChild<QWidget*>(QStringLiteral("listRowTrailingIcon"))->x());
}

TEST_F(ListRowsTest, ControlsThatActOnTheirOwnAreTheRowsChildren)
{
    ListRow row(QStringLiteral("Oat bowl"), QStringLiteral("1 meal: 40 g Oats"));
    auto* options = new IconButton(MaterialIcon::moreVert, QStringLiteral("Meal options"));
    row.setTrailing(options); // a control that takes the focus: the row keeps it reachable
    row.setLeadingIcon(MaterialIcon::restaurantMenu);
    row.resize(400, 72);
    row.show();
    QApplication::processEvents();

    QAccessibleInterface* node = accessible(&row);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Oat bowl, 1 meal: 40 g Oats"));
    ASSERT_EQ(node->childCount(), 1); // the icon and the texts stay inside the row's name
    QAccessibleInterface* child = node->child(0);
    ASSERT_TRUE(child);
    // The link has to hold in both directions, as assistive technology walks the tree down and up:
    // the button is child 0 of the row, and the row is its parent.
    EXPECT_EQ(child->object(), options);
    EXPECT_EQ(child->text(QAccessible::Name), QStringLiteral("Meal options"));
    EXPECT_EQ(node->indexOfChild(child), 0);
    EXPECT_EQ(child->parent()->object(), &row);
    // childAt() takes screen coordinates, hence the mapping. Over the button it finds the button;
    // over the title it finds nothing, because the title belongs to the row itself.
    const QPoint centre = options->mapToGlobal(options->rect().center());
    ASSERT_TRUE(node->childAt(centre.x(), centre.y()));
    EXPECT_EQ(node->childAt(centre.x(), centre.y())->object(), options);
    const QPoint title = row.titleLabel()->mapToGlobal(QPoint(2, 2));
    EXPECT_FALSE(node->childAt(title.x(), title.y()));
}

TEST_F(ListRowsTest, LongTextsKeepToTwoLinesCutWithAnEllipsis)
{
    // The text is doubled so that title and subtitle both overflow their two lines at 300 px.
    ListRow row(longText + longText, longText + longText);
    row.resize(300, 200);
    row.show();
    QApplication::processEvents();
    for (QLabel* label : {row.titleLabel(), row.subtitleLabel()}) {
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        // The label writes its line breaks into the text it shows, so one break at most means two
        // lines at most.
        EXPECT_LE(label->text().count(QLatin1Char('\n')), 1);
        // Every line fits the width it has.
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width());
    }
    // The cut is for the eye only: title() and the spoken name keep the whole text.
    EXPECT_EQ(row.title(), longText + longText);
    EXPECT_EQ(accessible(&row)->text(QAccessible::Name),
              longText + longText + QStringLiteral(", ") + longText + longText);
}

TEST_F(ListRowsTest, FittedTextIsWholeWhenItFitsAndCutOtherwise)
{
    const QFont font(QStringLiteral("Roboto"), 12);
    const QString shortText = QStringLiteral("Daily at 8:00 AM");
    EXPECT_EQ(ElidedLabel::fitted(shortText, font, 400, 1), shortText);
    EXPECT_EQ(ElidedLabel::fitted(shortText, font, 400, 2), shortText);
    EXPECT_EQ(ElidedLabel::fitted(shortText, font, 0, 2), shortText); // not laid out yet

    const QString one = ElidedLabel::fitted(longText, font, 200, 1);
    // With one line allowed there is no break at all; with two, below, there is exactly one, and
    // the ellipsis stands at the end of the last line.
    EXPECT_FALSE(one.contains(QLatin1Char('\n')));
    EXPECT_TRUE(one.endsWith(QChar(0x2026)));
    const QString two = ElidedLabel::fitted(longText, font, 200, 2);
    EXPECT_EQ(two.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(two.endsWith(QChar(0x2026)));
    // section() takes what stands before the first break. That line must be the unchanged
    // beginning of the text, since only the last line is cut.
    EXPECT_TRUE(longText.startsWith(two.section(QLatin1Char('\n'), 0, 0)));
    // Layouts give a cut label the room of what it shows, not of the whole text.
    ElidedLabel label(longText, 2);
    label.setFont(font);
    // The whole text needs more than two lines at 200 px, so these bounds show that the cut text
    // was measured: above one line, and at most two with 2 px to spare.
    EXPECT_LE(label.heightForWidth(200), 2 * QFontMetrics(font).lineSpacing() + 2);
    EXPECT_GT(label.heightForWidth(200), QFontMetrics(font).lineSpacing());
    // Wide enough for two lines: nothing is cut.
    EXPECT_EQ(ElidedLabel::fitted(longText, font, QFontMetrics(font).horizontalAdvance(longText) / 2 + 60, 2),
              longText);
}

TEST_F(ListRowsTest, ALabelShowsAndMeasuresAtEachWidthWhatFittedGives)
{
    // The label skips laying out a text that stands whole on one line: at every width, also
    // just around the text's own, it must show and measure what fitted() gives.
    for (const QString& text : {QStringLiteral("Beans, navy, boiled"), QStringLiteral("Per 100 g: 57 kcal · Net 3.6 g"),
                                QStringLiteral("Given\non two lines"), longText}) {
        ElidedLabel label(text, 2);
        label.setFont(QFont(QStringLiteral("Roboto"), 12));
        label.show(); // the font as the style leaves it
        const QFont font = label.font();
        const QFontMetrics metrics(font);
        // The width of the text on one line, with a line break counted as a space. The choice
        // between whole and broken text turns about here, so the widths below go pixel by pixel
        // around it, then far below and far above.
        const int own = metrics.horizontalAdvance(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        for (int width : {own - 2, own - 1, own, own + 1, own + 2, own + 3, own / 2, 40, own + 200}) {
            const QString shown = ElidedLabel::fitted(text, font, width, 2);
            const int flags = int(label.alignment()) | Qt::TextWordWrap;
            // The expected height comes from laying out the fitted text with the label's own
            // alignment and word wrap, in a box of 1 << 20 = 1048576 px, high enough never to
            // limit it. The label is asked before it is resized, so it must answer for a width it
            // does not have yet.
            EXPECT_EQ(label.heightForWidth(width),
                      metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, shown).height())
                << text.toStdString() << " at " << width;
            label.resize(width, 80);
            QApplication::processEvents();
            EXPECT_EQ(label.text(), shown) << text.toStdString() << " at " << width;
        }
    }
}

// A row reused for another result keeps its labels: one label given text after text, and
// then another font, shows and measures at each width what fitted() gives for its text now,
// and prefers its whole text on one line.
TEST_F(ListRowsTest, ALabelGivenOtherTextsAndFontsMeasuresWhatFittedGives)
{
    ElidedLabel label({}, 2);
    label.setFont(QFont(QStringLiteral("Roboto"), 12));
    label.show();
    // The first text comes back at the end, and the width 150 comes twice below, so an answer kept
    // from an earlier text or width would be noticed.
    const QStringList texts{QStringLiteral("Beans, navy, boiled"), longText,
                            QStringLiteral("Per 100 g: 57 kcal · Net 3.6 g"), QStringLiteral("Beans, navy, boiled")};
    // 0 keeps the font set above. The second round changes the font of the same label after it has
    // answered for all the texts, so heights kept for the old font would fail.
    for (const int pixels : {0, 26}) {
        if (pixels > 0) {
            QFont larger(QStringLiteral("Roboto"));
            larger.setPixelSize(pixels);
            label.setFont(larger);
        }
        for (const QString& text : texts) {
            label.setFullText(text);
            // Read from the label again for each text, so that the expected values use the font it
            // really has.
            const QFont font = label.font();
            const QFontMetrics metrics(font);
            const int flags = int(label.alignment()) | Qt::TextWordWrap;
            for (const int width : {40, 150, 260, 600, 150}) {
                const QString shown = ElidedLabel::fitted(text, font, width, 2);
                EXPECT_EQ(label.heightForWidth(width),
                          metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, shown).height())
                    << text.toStdString() << " at " << width << " in " << pixels << " px";
                label.resize(width, 80);
                QApplication::processEvents();
                EXPECT_EQ(label.text(), shown) << text.toStdString() << " at " << width;
            }
            // The label is 150 px wide by now, but its preferred width is still that of the whole
            // text on one line.
            EXPECT_GE(label.sizeHint().width(), metrics.horizontalAdvance(text)) << text.toStdString();
            // A box of 1048576 px in both directions leaves nothing to wrap, so this is the height
            // of a single line; none of these texts has a break of its own.
            EXPECT_EQ(label.sizeHint().height(),
                      metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), flags, text).height())
                << text.toStdString();
            EXPECT_EQ(label.minimumSizeHint().height(), label.sizeHint().height());
        }
    }
}

TEST_F(ListRowsTest, TheHeightAtAWidthFollowsTheTextTheLinesAndTheFont)
{
    // The label keeps its answers per width: asking again must not give a stale one.
    const QFont font(QStringLiteral("Roboto"), 12);
    ElidedLabel label(QStringLiteral("Short"), 2);
    label.setFont(font);
    const int oneLine = label.heightForWidth(200);
    EXPECT_EQ(label.heightForWidth(200), oneLine);
    // Each change from here on is followed by a question for the same width, 200, where a height
    // kept from before the change would come back unaltered.
    label.setFullText(longText);
    const int twoLines = label.heightForWidth(200);
    EXPECT_GT(twoLines, oneLine) << "a longer text";
    label.setMaxLines(1);
    label.setWordWrap(true); // a one-line label that still wraps answers by its own lines
    // Cut to one line, the long text is exactly as high as "Short" was.
    EXPECT_EQ(label.heightForWidth(200), oneLine) << "fewer lines";
    label.setMaxLines(2);
    QFont larger = font;
    larger.setPointSize(24);
    label.setFont(larger);
    const int largerTwoLines = label.heightForWidth(200);
    EXPECT_GT(largerTwoLines, twoLines) << "a larger font";
    // Only the text changes here while the larger font stays, so the height has to drop from two
    // lines to one.
    label.setFullText(QStringLiteral("Short"));
    EXPECT_LT(label.heightForWidth(200), largerTwoLines);
}

TEST_F(ListRowsTest, SwitchRowTogglesFromAnywhereAndReportsOnlyTheUsersChanges)
{
    SwitchRow row(QStringLiteral("High contrast"), QStringLiteral("Darker text, stronger borders"));
    row.resize(400, 72);
    row.show();
    QApplication::processEvents();
    QSignalSpy toggled(&row, &SwitchRow::toggled);
    EXPECT_EQ(accessible(&row)->role(), QAccessible::CheckBox);
    // The switch takes no focus of its own, so Tab stops once at the row, and Space is handled
    // there.
    EXPECT_EQ(row.switchControl()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(accessible(&row)->childCount(), 0); // the switch is the row's, not a node of its own

    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(20, 20)); // on the title
    EXPECT_TRUE(row.isChecked());
    EXPECT_TRUE(accessible(&row)->state().checked);
    // A click on the switch must count once. If switch and row both acted on it, the state would
    // flip twice and still be true.
    QTest::mouseClick(row.switchControl(), Qt::LeftButton);
    EXPECT_FALSE(row.isChecked());
    QTest::keyClick(&row, Qt::Key_Space);
    EXPECT_TRUE(row.isChecked());
    // The user has made three changes so far, and each signal carries the state after its change:
    // on, off, on.
    ASSERT_EQ(toggled.count(), 3);
    EXPECT_EQ(toggled[0][0].toBool(), true);
    EXPECT_EQ(toggled[1][0].toBool(), false);
    EXPECT_EQ(toggled[2][0].toBool(), true);

    // A value shown from the data is no change of the user's.
    row.setChecked(false);
    EXPECT_FALSE(accessible(&row)->state().checked);
    // Still three: setChecked() changes what is shown and told, but sends no signal.
    EXPECT_EQ(toggled.count(), 3);
}

TEST_F(ListRowsTest, AControlInTheSwitchRowActsAloneWithoutTogglingIt)
{
    SwitchRow row(QStringLiteral("Water Reminder"), QStringLiteral("Daily at 2:00 PM"));
    auto* changeTime = new IconButton(MaterialIcon::eventNote, QStringLiteral("Change time"));
    // The button becomes a child of the row, and in Qt a mouse or key event that a child does not
    // accept goes on to its parent. It must therefore accept both, or the row would toggle as
    // well.
    row.setLeading(changeTime);
    row.resize(400, 72);
    row.show();
    QApplication::processEvents();
    QSignalSpy toggled(&row, &SwitchRow::toggled);
    QSignalSpy clicked(changeTime, &IconButton::clicked);
    QTest::mouseClick(changeTime, Qt::LeftButton);
    // Space is tried too, because it toggles the row when the row itself has the focus.
    changeTime->setFocus();
    QTest::keyClick(changeTime, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(row.isChecked());
}

TEST_F(ListRowsTest, ValueAndLinkRowsShowWhereTheyLead)
{
    // These rows are made without a parent, so the test has to delete them.
    std::unique_ptr<ListRow> value(valueRow(QStringLiteral("Units"), QStringLiteral("Metric")));
    EXPECT_TRUE(value->hasChevron());
    EXPECT_EQ(value->trailingTextLabel()->text(), QStringLiteral("Metric"));
    EXPECT_EQ(accessible(value.get())->text(QAccessible::Name), QStringLiteral("Units, Metric"));

    std::unique_ptr<ListRow> web(linkRow(QStringLiteral("Privacy Policy"), LinkTarget::web));
    std::unique_ptr<ListRow> page(linkRow(QStringLiteral("Terms of Use"), LinkTarget::page));
    // Finds the trailing icon by its object name; a row without one would give null.
    auto icon = [](ListRow* row) { return row->findChild<IconView*>(QStringLiteral("listRowTrailingIcon")); };
    EXPECT_EQ(icon(web.get())->icon(), MaterialIcon::openInNew);
    // The web link has an icon in the trailing place, but it is not the chevron, so hasChevron()
    // must look at which icon it is and not only whether there is one.
    EXPECT_FALSE(web->hasChevron());
    EXPECT_TRUE(page->hasChevron());
    QSignalSpy tapped(web.get(), &TapSurface::tapped);
    // click() taps from code, and it works although this row was never shown.
    web->click();
    EXPECT_EQ(tapped.count(), 1);
}

TEST_F(ListRowsTest, LabelValueRowPutsTheValueAtTheRightAndReadsAsOne)
{
    LabelValueRow row(QStringLiteral("7-day average"), QStringLiteral("Not enough data"));
    row.resize(400, row.sizeHint().height());
    row.show();
    QApplication::processEvents();
    // The value ends flush with the right edge of the row's contents, while the label starts at 0,
    // so the spare width lies between them.
    EXPECT_EQ(row.valueView()->geometry().right(), row.contentsRect().right());
    EXPECT_EQ(row.labelView()->x(), 0);
    // The role is stored on the label as a property holding its name, so the test can read it
    // without comparing fonts.
    EXPECT_EQ(row.labelView()->property("textRole").toString(), textRoleName(TdTextRole::titleSmall));
    EXPECT_EQ(accessible(&row)->text(QAccessible::Name), QStringLiteral("7-day average: Not enough data"));
    // The name has to be made from the present value; one put together in the constructor would
    // still say "Not enough data".
    row.setValue(QStringLiteral("80.2 kg"));
    EXPECT_EQ(row.value(), QStringLiteral("80.2 kg"));
    EXPECT_EQ(accessible(&row)->text(QAccessible::Name), QStringLiteral("7-day average: 80.2 kg"));
}

TEST_F(ListRowsTest, ListHeadingIsAHeadingInThePrimaryColour)
{
    QWidget list;
    QLabel* heading = listHeading(QStringLiteral("Earlier"), &list);
    list.show();
    // The role is what sets a heading apart for assistive technology; on the screen it differs
    // only by its looks.
    EXPECT_EQ(accessible(heading)->role(), QAccessible::Heading);
    EXPECT_EQ(accessible(heading)->text(QAccessible::Name), QStringLiteral("Earlier"));
    EXPECT_EQ(heading->property("textTone").toString(), textToneName(TdTextTone::primary));
}

TEST_F(ListRowsTest, TextLabelIsPlainTextInItsRole)
{
    QWidget parent;
    // With QLabel's default AutoText, these tags would be taken as markup and vanish from the
    // text. As plain text they are shown as typed.
    QLabel* plain = textLabel(QStringLiteral("<b>Oats</b>"), TdTextRole::bodyMedium, {}, &parent);
    EXPECT_EQ(plain->parentWidget(), &parent);
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
    EXPECT_FALSE(plain->wordWrap());
    EXPECT_EQ(plain->property("textRole").toString(), textRoleName(TdTextRole::bodyMedium));
    // A widget gets its styling when it is polished, normally on being shown. This label never is,
    // so the font size would otherwise be read too early.
    plain->ensurePolished();
    EXPECT_EQ(plain->font().pixelSize(), TdTheme::text()[TdTextRole::bodyMedium].pixelSize);

    // No parent is given here, so the test owns the label. Options left out of the braces keep
    // their defaults.
    std::unique_ptr<QLabel> shaped(
        textLabel(QStringLiteral("Note"), TdTextRole::titleSmall,
                  {.wrap = true, .alignment = Qt::AlignHCenter | Qt::AlignTop, .objectName = QStringLiteral("note")}));
    EXPECT_TRUE(shaped->wordWrap());
    EXPECT_EQ(shaped->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(shaped->objectName(), QStringLiteral("note"));
}

// The rows of a settings card and a review card, as the screens will show them.
void saveRowsPicture(const QString& name)
{
    ScreenPage page(440);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    // Without margins and spacing the rows touch, and the distances in the picture come from the
    // rows and the card.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(listHeading(QStringLiteral("Preferences")));
    auto* units = valueRow(QStringLiteral("Units"), QStringLiteral("Metric"));
    units->setLeadingIcon(MaterialIcon::calculate);
    column->addWidget(units);
    auto* reminder = new SwitchRow(QStringLiteral("Breakfast Reminder"), QStringLiteral("Daily at 8:00 AM"), true);
    reminder->setLeadingIcon(MaterialIcon::eventNote);
    column->addWidget(reminder);
    auto* clear = new ListRow(QStringLiteral("Clear History"), longText);
    // The colour is given as a function, so the theme is asked when the function is called and not
    // when the row is made.
    clear->setLeadingIcon(MaterialIcon::cancel, [] { return TdTheme::colors().error; });
    clear->setChevron(true);
    column->addWidget(clear);
    column->addWidget(linkRow(QStringLiteral("Privacy Policy"), LinkTarget::web));
    auto* day = new ListRow(QStringLiteral("Today"));
    day->setLeadingIcon(MaterialIcon::calendarToday);
    day->setTrailingText(QStringLiteral("Change"));
    TdTheme::setTextTone(day->trailingTextLabel(), TdTextTone::primary);
    column->addWidget(day);
    auto* card = new SectionCard(rows);
    card->setPadding({4, 4, 4, 4});
    page.add(card);

    auto* review = new QWidget;
    auto* lines = new QVBoxLayout(review);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(new LabelValueRow(QStringLiteral("7-day average"), QStringLiteral("80.2 kg")));
    lines->addWidget(new LabelValueRow(QStringLiteral("Previous 7-day average"), QStringLiteral("Not enough data")));
    lines->addWidget(new LabelValueRow(QStringLiteral("14-day trend"), QStringLiteral("−0.4 kg/week")));
    page.add(new SectionCard(review, QStringLiteral("Your weight trend")));
    // The picture and the height checks below both depend on the finished layout, so this has to
    // come first.
    page.settle();
    saveScreen(&page, name);

    // Nothing is cut off: every label has the height its text asks for.
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // A wrapping label needs the height for the width it really got; its size hint may belong
        // to another width. Labels whose height does not depend on the width are held to the size
        // hint below. Hidden labels are left out, as they take no room.
        if (label->isVisible() && label->hasHeightForWidth())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        else if (label->isVisible()) {
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        }
    }
}

TEST_F(ListRowsTest, Pictures)
{
    saveRowsPicture(QStringLiteral("list_rows"));
    // The theme changes between the two pictures, and saveRowsPicture() builds its page anew each
    // time, so the second one is laid out with doubled text from the start.
    applyTheme(*qApp, buildTheme(false, 2.0));
    saveRowsPicture(QStringLiteral("list_rows_large_text"));
}

} // namespace
