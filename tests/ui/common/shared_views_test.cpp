// The building blocks of screens: page body, cards, headers, notes, placeholders and
// choice cards, one PNG of them all in each theme mode.
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/tag_editor.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/page.h"
#include "ui/common/page/page_body.h"
#include "ui/common/text_icon/icon_view.h"

#include "support/clipped_text.h"
#include "support/ui_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A fixture that adds nothing to UiTest. The tests mostly build a view on the stack, show it, let
// the event loop lay it out, and then check geometry, signals or the accessible node.
class SharedViewsTest : public UiTest {};

// Makes a label without a parent, for the view that receives it. With wrapping on, its height
// depends on the width it is given, so a view that lays it out wrongly shows up as a wrong
// position or as clipped text.
QLabel* text(const QString& s)
{
    auto* label = new QLabel(s);
    label->setWordWrap(true);
    return label;
}

// Checks the column arithmetic on its own first, then the same numbers on a laid-out body, where
// the side padding of 16 and the top padding of 12 come on top.
TEST_F(SharedViewsTest, PageBodyColumnIsCentredAndAtMostItsMaxWidth)
{
    // The spare width is split in two: (1000 - 760) / 2 = 120 on each side.
    EXPECT_EQ(PageBody::columnRect(QRect(0, 0, 1000, 500), 760), QRect(120, 0, 760, 500));
    // A page narrower than the maximum gives the column its whole width, with no negative offset.
    EXPECT_EQ(PageBody::columnRect(QRect(0, 0, 500, 500), 760), QRect(0, 0, 500, 500));
    // An odd remainder rounds down: (1301 - 1100) / 2 is 100.5, so the column starts at 100.
    EXPECT_EQ(PageBody::columnRect(QRect(0, 0, 1301, 10), 1100).x(), 100);

    PageBody body;
    QLabel* first = text(QStringLiteral("First"));
    body.addWidget(first);
    body.resize(1000, 600);
    body.show();
    QApplication::processEvents();
    // The position is taken relative to the body, so it includes the column's offset of 120 as
    // well as the padding. The width loses the padding twice, 760 - 32 = 728.
    EXPECT_EQ(first->mapTo(&body, QPoint()), QPoint(120 + 16, 12));
    EXPECT_EQ(first->width(), 760 - 32);
    body.resize(400, 600);
    QApplication::processEvents();
    EXPECT_EQ(first->mapTo(&body, QPoint()), QPoint(16, 12));
    EXPECT_EQ(first->width(), 400 - 32);
    // Back to wide, and then a wider page.
    body.resize(1000, 600);
    // The new maximum has to move content that is already laid out: (1000 - 900) / 2 = 50, plus
    // the padding of 16.
    body.setMaxWidth(900);
    QApplication::processEvents();
    EXPECT_EQ(first->mapTo(&body, QPoint()).x(), 50 + 16);
}

// Thirty rows can't fit in 300 pixels, so the body has to scroll, and the end of the scroll range
// shows how much room is kept under the last row.
TEST_F(SharedViewsTest, PageBodyScrollsTallContentWithTheBottomPadding)
{
    PageBody body;
    QLabel* last = nullptr;
    for (int i = 0; i < 30; ++i)
        body.addWidget(last = text(QStringLiteral("Row %1").arg(i)));
    body.resize(400, 300);
    body.show();
    QApplication::processEvents();
    QScrollBar* bar = body.verticalScrollBar();
    // Without a scroll range the distance measured below would say nothing about the bottom
    // padding, so the test stops here.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    // Maps the point just under the last row into the viewport, which takes the scroll position
    // into account. In a viewport 300 high, a padding of 96 puts that point at 204.
    const int bottom = last->mapTo(body.viewport(), QPoint(0, last->height())).y();
    EXPECT_EQ(body.viewport()->height() - bottom, 96);
    body.scrollToTop();
    EXPECT_EQ(bar->value(), 0);
}

// The trailing view stands in the heading, above the content: Tab reaches it first, also
// when it comes after the content was made (as a card's "See All" does).
TEST_F(SharedViewsTest, SectionCardTrailingViewComesBeforeTheContentInTabOrder)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // The buttons before and after the card show that Tab both enters and leaves it at the right
    // place.
    auto* before = new QPushButton(QStringLiteral("Before"));
    column->addWidget(before);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    auto* first = new QPushButton(QStringLiteral("First row"));
    auto* second = new QPushButton(QStringLiteral("Second row"));
    rows->addWidget(first);
    rows->addWidget(second);
    auto* card = new SectionCard(content, QStringLiteral("Meals"));
    // Made after both rows on purpose: Qt's own tab order follows the order in which widgets join
    // the window, so the card has to move this button ahead of its content.
    auto* seeAll = new QPushButton(QStringLiteral("See All"));
    card->setTrailing(seeAll);
    column->addWidget(card);
    auto* after = new QPushButton(QStringLiteral("After"));
    column->addWidget(after);
    window.show();
    QApplication::processEvents();

    // Gives the walk a known start, so that four presses of Tab should visit the trailing button,
    // both rows and the button after the card.
    before->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    for (int i = 0; i < 4; ++i) {
        // Each key goes to the widget that has the focus now, because Tab has to be pressed where
        // the last press landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    EXPECT_EQ(reached, (QList<QWidget*>{seeAll, first, second, after}));
}

// Takes one card through three states: no title, a title set late, and a trailing view without a
// title. Each step builds on the one before, so their order matters.
TEST_F(SharedViewsTest, SectionCardWithoutTitleShowsOnlyItsChild)
{
    SectionCard card(text(QStringLiteral("Content")));
    card.resize(300, 100);
    card.show();
    QApplication::processEvents();
    const auto* noHeading = card.findChild<QWidget*>(QStringLiteral("sectionCardHeading"));
    // The card may leave the heading out or keep it hidden; either is fine as long as it takes no
    // room, which the child's position at the bare padding of 16 confirms.
    EXPECT_TRUE(!noHeading || !noHeading->isVisible());
    EXPECT_EQ(card.child()->pos(), QPoint(16, 16));

    card.setTitle(QStringLiteral("Today"));
    QApplication::processEvents();
    auto* title = card.findChild<QLabel*>(QStringLiteral("sectionCardTitle"));
    EXPECT_TRUE(title->isVisible());
    // The child moves down by the title's height and the gap. A title 20 high, for instance, would
    // put it at 36 + headingGap.
    EXPECT_EQ(card.child()->y(), 16 + title->height() + SectionCard::headingGap);
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(title);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("Today"));
    // A title that comes after the content is still read before it.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&card);
    ASSERT_TRUE(node);
    ASSERT_EQ(node->childCount(), 2);
    // The first accessible child is the heading row that holds the title, not the title label
    // itself. The order of these nodes is the order a screen reader follows.
    EXPECT_EQ(node->child(0)->object(), title->parentWidget());
    EXPECT_EQ(node->child(1)->object(), card.child());

    // Without a title, a trailing view keeps the heading row.
    card.setTitle({});
    auto* trailing = new QLabel(QStringLiteral("Edit"));
    card.setTrailing(trailing);
    QApplication::processEvents();
    EXPECT_TRUE(trailing->isVisible());
    // The exact offset depends on the trailing view's height, so it is enough that the child sits
    // lower than the bare padding.
    EXPECT_GT(card.child()->y(), 16);
}

// Mouse, keyboard and assistive technology all have to end in the same tapped signal, with the
// card as a single stop and a single node.
TEST_F(SharedViewsTest, TappableCardIsOneButton)
{
    SectionCard card(text(QStringLiteral("1,250 kcal left")), QStringLiteral("Calories"));
    card.setTappable(true);
    card.resize(300, 120);
    card.show();
    QSignalSpy taps(&card, &SectionCard::tapped);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(4, 4)); // the padding counts too
    QTest::keyClick(&card, Qt::Key_Return);
    QTest::keyClick(&card, Qt::Key_Space);
    // One tap each from the click, Return and Space; a higher count would mean that one of them
    // fired twice.
    EXPECT_EQ(taps.count(), 3);
    EXPECT_EQ(card.focusPolicy(), Qt::StrongFocus);

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&card);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->role(), QAccessible::Button);
    // The labels inside are not nodes of their own, so the card's name has to carry what should be
    // heard. By default that is the title.
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Calories"));
    // The order counts: the name is set before the title changes, so a card that copied every new
    // title into its name would overwrite it here.
    card.setAccessibleName(QStringLiteral("Calories, 1,250 kcal left"));
    card.setTitle(QStringLiteral("Energy")); // the caller's name stays
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Calories, 1,250 kcal left"));
    // Presses the card through its accessible interface, without any mouse or key event, which
    // makes the fourth tap.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps.count(), 4);
}

TEST_F(SharedViewsTest, SectionHeaderButtonRunsItsAction)
{
    SectionHeader header(QStringLiteral("Recent foods"), QStringLiteral("See all"));
    header.resize(360, 60);
    header.show();
    QSignalSpy actions(&header, &SectionHeader::actionTriggered);
    ASSERT_TRUE(header.actionButton()->isVisible());
    QTest::mouseClick(header.actionButton(), Qt::LeftButton);
    EXPECT_EQ(actions.count(), 1);
    // An empty label hides the button but does not delete it, so actionButton() can still be used
    // afterwards.
    header.setActionLabel({});
    EXPECT_FALSE(header.actionButton()->isVisible());
    // The margins are left, top, right and bottom, and they hold even when the header has no
    // visible button.
    EXPECT_EQ(header.layout()->contentsMargins(), QMargins(0, 16, 0, 8));
}

// Both banners are given the same icon, so the warning flag alone accounts for the difference in
// icon and accent.
TEST_F(SharedViewsTest, WarningBannerAlwaysShowsTheWarningIcon)
{
    InfoBanner info(QStringLiteral("Targets update after each check-in."), MaterialIcon::calendarToday);
    InfoBanner warning(QStringLiteral("Below 1,200 kcal a day is not advised."), MaterialIcon::calendarToday, true);
    EXPECT_EQ(info.shownIcon(), MaterialIcon::calendarToday);
    EXPECT_EQ(warning.shownIcon(), MaterialIcon::warning);
    EXPECT_EQ(info.accent(), TdTheme::colors().primary);
    EXPECT_EQ(warning.accent(), TdTheme::td().warning);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&warning);
    // The icon and text are not separate nodes; the banner itself carries the whole message as its
    // name.
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Below 1,200 kcal a day is not advised."));
}

TEST_F(SharedViewsTest, EmptyStateActionButtonOnlyWithALabel)
{
    EmptyState bare(MaterialIcon::inbox, QStringLiteral("No entries yet"));
    // With no label the button is never made, so callers have to check for null. This differs from
    // SectionHeader, whose button is only hidden.
    EXPECT_FALSE(bare.actionButton());
    EXPECT_FALSE(bare.findChild<QLabel*>(QStringLiteral("emptyStateMessage")));
    EmptyState full(MaterialIcon::inbox, QStringLiteral("No recipes"), QStringLiteral("Add your own."),
                    QStringLiteral("Add recipe"));
    QSignalSpy actions(&full, &EmptyState::actionTriggered);
    ASSERT_TRUE(full.actionButton());
    full.actionButton()->click();
    EXPECT_EQ(actions.count(), 1);
}

// The card works as a button that only reports clicks. Whoever owns it decides what is selected
// and calls setSelected, which lets one owner keep a single choice and another allow several.
TEST_F(SharedViewsTest, ChoiceCardReportsTapsAndLeavesSelectionToItsOwner)
{
    ChoiceCard card(QStringLiteral("Lose weight"), QStringLiteral("About 0.5 kg a week"));
    // The preferred height includes the strip of empty space below the card, which the last click
    // relies on.
    card.resize(320, card.sizeHint().height());
    card.show();
    QSignalSpy clicks(&card, &QAbstractButton::clicked);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    // Two clicks have been reported, yet the card has not selected itself.
    EXPECT_FALSE(card.isSelected());
    // The space under the card is not part of it.
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(20, card.height() - 2));
    EXPECT_EQ(clicks.count(), 2);
    // The face is at least 56 high, and the space below comes on top of that.
    EXPECT_GE(card.height(), 56 + ChoiceCard::spaceBelow);

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&card);
    EXPECT_EQ(node->role(), QAccessible::RadioButton);
    EXPECT_EQ(node->childCount(), 0);
    // Title and detail are joined with a comma into one name, since the card has no child nodes to
    // read them from.
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Lose weight, About 0.5 kg a week"));
    EXPECT_FALSE(node->state().checked);
    card.setSelected(true);
    EXPECT_TRUE(node->state().checked);
    // The last argument turns the card into one of several that can be selected together, which
    // changes its role from radio button to check box.
    ChoiceCard multi(QStringLiteral("Vegetarian"), {}, true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&multi)->role(), QAccessible::CheckBox);
}

// Checks both ends of the blend and its middle, without showing a card or waiting for an
// animation.
TEST_F(SharedViewsTest, ChoiceCardLookBlendsFromPlainToSelected)
{
    const ChoiceCard::Look off = ChoiceCard::lookAt(0);
    const ChoiceCard::Look on = ChoiceCard::lookAt(1);
    EXPECT_EQ(off.background, QColor(Qt::white));
    EXPECT_EQ(off.border, TdTheme::colors().outlineVariant);
    EXPECT_EQ(off.borderWidth, 1);
    // rgb() leaves the alpha out, so the tint's hue and its strength are checked apart. The
    // tolerance on the alpha leaves room for rounding to 8 bits: 18 / 255 is about 0.0706.
    EXPECT_EQ(on.background.rgb(), TdTheme::colors().primary.rgb());
    EXPECT_NEAR(on.background.alphaF(), 0.07, 0.005);
    EXPECT_EQ(on.border, TdTheme::colors().primary);
    EXPECT_EQ(on.borderWidth, 2);
    // Halfway between widths 1 and 2. The value 1.5 is exact in binary, so it can be compared
    // without a tolerance.
    EXPECT_EQ(ChoiceCard::lookAt(0.5).borderWidth, 1.5);
}

// A page with one of every shared view, as a screen would build it.
std::unique_ptr<Page> samplePage()
{
    auto page = std::make_unique<Page>(QStringLiteral("Shared views"));
    auto* body = new PageBody;
    body->addWidget(
        new InfoBanner(QStringLiteral("Targets update after each weekly check-in, from your trend weight.")));
    body->addWidget(new Gap(12));
    body->addWidget(new InfoBanner(QStringLiteral("Below 1,200 kcal a day is not advised without medical advice."),
                                   MaterialIcon::info, true));
    body->addWidget(new SectionHeader(QStringLiteral("Your goal"), QStringLiteral("See all")));
    // Each kind of choice card appears once selected and once plain, so a picture shows both looks
    // side by side.
    auto* goal = new ChoiceCard(QStringLiteral("Lose weight"), QStringLiteral("About 0.5 kg a week"));
    goal->setSelected(true);
    body->addWidget(goal);
    body->addWidget(new ChoiceCard(QStringLiteral("Keep my weight"), QStringLiteral("Eat at maintenance")));
    auto* diet = new ChoiceCard(QStringLiteral("Vegetarian"), {}, true);
    diet->setSelected(true);
    body->addWidget(diet);
    body->addWidget(new ChoiceCard(QStringLiteral("Dairy free"), {}, true));

    auto* formBox = new QWidget;
    auto* form = new QVBoxLayout(formBox);
    // The card adds its own padding around its child, so margins here would push the fields in
    // twice.
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(12);
    auto* weight = new NumField(QStringLiteral("Weight"));
    weight->setSuffix(QStringLiteral("kg"));
    weight->setCaption(QStringLiteral("Morning weight, before breakfast"));
    weight->setText(QStringLiteral("72,5"));
    form->addWidget(weight);
    form->addWidget(new ChipChoice({QStringLiteral("Slow"), QStringLiteral("Steady"), QStringLiteral("Fast")}, 1));
    form->addWidget(new TagEditor(QStringLiteral("Foods to avoid"), {QStringLiteral("peanuts"), QStringLiteral("kale")},
                                  QStringLiteral("e.g. shellfish")));
    auto* card = new SectionCard(formBox, QStringLiteral("Profile"));
    card->setTrailing(new QPushButton(QStringLiteral("Edit")));
    TdTheme::setComponent(card->findChild<QPushButton*>(), TdComponent::textButton);
    body->addWidget(new Gap(16));
    body->addWidget(card);
    body->addWidget(new Gap(16));
    auto* tappable = new SectionCard(text(QStringLiteral("1,250 kcal left of 2,100")), QStringLiteral("Calories"));
    tappable->setTappable(true);
    body->addWidget(tappable);
    body->addWidget(new Gap(16));
    body->addWidget(new SectionCard(text(QStringLiteral("A card without a title holds its content alone."))));
    body->addWidget(new EmptyState(MaterialIcon::inbox, QStringLiteral("No recipes yet"),
                                   QStringLiteral("Recipes you save or create show up here."),
                                   QStringLiteral("Add recipe")));
    page->setBody(body);
    return page;
}

// Builds a fresh page for each picture, so it takes on the theme in force at the time, and also
// fails the test if any label's text is cut off.
void grabSample(const QString& name, QSize size)
{
    std::unique_ptr<Page> page = samplePage();
    page->resize(size);
    page->show();
    // The column's height depends on how its text wraps at this width, so the layout has to settle
    // before it is measured.
    QApplication::processEvents();
    auto* body = page->findChild<PageBody*>();
    // The whole column, not only what the window shows.
    page->resize(size.width(), size.height() + body->widget()->height() - body->viewport()->height());
    saveScreen(page.get(), name);
    const QStringList cut = clippedLabels(page.get());
    EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ": " << cut.join(QStringLiteral("; ")).toStdString();
}

// The wide size leaves a margin beside the column, (820 - 760) / 2 = 30 on each side, while at 360
// the column fills the page. Each theme is applied before the samples that use it are built.
TEST_F(SharedViewsTest, ScreensOfEveryView)
{
    grabSample(QStringLiteral("shared_views"), QSize(820, 700));
    grabSample(QStringLiteral("shared_views_narrow"), QSize(360, 700));
    applyTheme(*qApp, buildTheme(true));
    grabSample(QStringLiteral("shared_views_contrast"), QSize(820, 700));
    // Passing false again takes back the previous theme's setting, so these two pictures differ
    // from the first pair in text size alone.
    applyTheme(*qApp, buildTheme(false, 2.0));
    grabSample(QStringLiteral("shared_views_large_text"), QSize(820, 700));
    grabSample(QStringLiteral("shared_views_large_text_narrow"), QSize(360, 700));
}

} // namespace
