// Help's questions, and its link to the maker's support site.
#include "read_only_pages_fixture.h"

#include "ui/about/help_screen.h"
#include "ui/common/list_card/tap_surface.h"

#include "support/fake_url_opener.h"
#include "ui/navigator_window.h"

#include <QPushButton>
#include <QTest>

namespace {

using HelpScreenTest = ReadOnlyPageTest;

TEST_F(HelpScreenTest, HelpCardsStartClosedAndOpenOneAtATime)
{
    NavigatorWindow window({1200, 800});
    auto* help = new HelpScreen;
    window.navigator->push(help);
    const auto cards = cardsOf(*help);
    // Must stop the test on a shorter list, since the cards are reached by index up to 6 below.
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(cards[0]->headingRow()->accessibleName(), QStringLiteral("How do I log a meal?"));
    EXPECT_EQ(cards[1]->headingRow()->accessibleName(), QStringLiteral("What does \"What Can I Eat?\" do?"));
    for (ExpandableCard* card : cards)
        EXPECT_FALSE(card->isExpanded() || card->textView()->isVisible());

    // One card is opened by mouse and another by keyboard, as both ways must work on the heading
    // row.
    QTest::mouseClick(cards[2]->headingRow(), Qt::LeftButton);
    EXPECT_TRUE(cards[2]->textView()->isVisible());
    EXPECT_TRUE(cards[2]->textView()->text().startsWith(QStringLiteral("Basal metabolic rate")));
    cards[5]->headingRow()->setFocus();
    QTest::keyClick(cards[5]->headingRow(), Qt::Key_Space);
    // Opening a card leaves the others as they were: card 2 is still open after card 5 opens, and
    // the other six are still closed.
    for (int i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->isExpanded(), i == 2 || i == 5) << i;
    // Return on the open card closes it again, so a key press toggles the card rather than only
    // opening it.
    QTest::keyClick(cards[5]->headingRow(), Qt::Key_Return);
    EXPECT_FALSE(cards[5]->textView()->isVisible());
    // Card 6 was never opened: its text view holds the answer even while closed, so the text can
    // be read without a click.
    EXPECT_TRUE(cards[6]->textView()->text().contains(QStringLiteral("barcode")));
    saveScreen(window.window.get(), QStringLiteral("help_1200"));
    window.window->resize(600, 800);
    saveScreen(window.window.get(), QStringLiteral("help_600"));
}

TEST_F(HelpScreenTest, SupportLinkOpensTheMakersSiteOrSaysWhereToGo)
{
    NavigatorWindow window({1200, 800});
    auto* help = new HelpScreen;
    window.navigator->push(help);
    EXPECT_EQ(help->supportButton()->text(), QStringLiteral("Support at www.corvane.com"));

    // Put in place after the page is made and before the click, this takes the addresses the
    // button asks to open, and its flag decides whether opening succeeds.
    ScopedUrlOpener opener;
    help->supportButton()->click();
    ASSERT_EQ(opener.fake().opened.size(), 1);
    EXPECT_EQ(opener.fake().opened[0], QUrl(QStringLiteral("https://www.corvane.com")));
    // A link that opened needs no message, so no bar may show. This is checked before the failing
    // click below, which brings one up.
    EXPECT_FALSE(window.host->currentBar());

    opener.fake().succeed = false;
    help->supportButton()->click();
    EXPECT_EQ(window.host->currentMessage(),
              QStringLiteral("Couldn't open the link. Please visit https://www.corvane.com"));
}

} // namespace
