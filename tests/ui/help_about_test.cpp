// The read-only pages: Help's questions, About's credits and licences, Terms and Privacy.
#include "data/catalog/catalog.h"
#include "data/services/app_info.h"
#include "ui/common/list_card/expandable_card.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/text_page.h"
#include "ui/settings/about_screen.h"
#include "ui/settings/help_screen.h"
#include "ui/settings/legal_pages.h"
#include "ui/settings/licences_screen.h"

#include "navigator_window.h"
#include "support/fake_url_opener.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Pushes the help, about, licences, terms and privacy pages into a navigator window and checks
// their wording and controls. The fixture loads a state on the catalog from Catalog::load() and
// installs it through AppScope before each test, so a page can be built without being handed a
// state. Tests then read the labels, cards and buttons out of the page's widget tree. A test's
// window is a local variable, so it is gone, with its pages, before TearDown() disposes of the
// state.
class HelpAboutTest : public UiTest, protected StateFixture {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The real catalog rather than an empty one: the credits test needs more than 999 foods to
        // see a thousands separator, and the wording test needs a non-empty accessed date.
        state = makeState(std::make_shared<const Catalog>(Catalog::load()));
        state->load();
        // Installed last, so that a page built afterwards finds a state that has already been
        // loaded.
        AppScope::install(state.get());
    }
    void TearDown() override
    {
        // Disposed of while the fixture still owns it, then uninstalled: AppScope is given only
        // the raw pointer, which would dangle once the state member is destroyed with the fixture.
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }
    std::unique_ptr<AppState> state;
};

// The search covers the whole widget tree, so the page need not be pushed or shown. Tests pick
// cards by index and so rely on the list following the order of the cards on the page.
QList<ExpandableCard*> cardsOf(QWidget& page)
{
    return page.findChildren<ExpandableCard*>();
}

// Cards open and close independently: the click on card 2 and the Space on card 5 leave both open,
// and the loop checks that the other six stayed closed.
TEST_F(HelpAboutTest, HelpCardsStartClosedAndOpenOneAtATime)
{
    NavigatorWindow window({1200, 800});
    auto* help = new HelpScreen;
    window.navigator->push(help);
    const auto cards = cardsOf(*help);
    // An assertion that stops the test, because the fixed indexes below, up to 6, would run past a
    // shorter list.
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(cards[0]->headingRow()->accessibleName(), QStringLiteral("How do I log a meal?"));
    EXPECT_EQ(cards[1]->headingRow()->accessibleName(), QStringLiteral("What does \"What Can I Eat?\" do?"));
    for (ExpandableCard* card : cards)
        EXPECT_FALSE(card->isExpanded() || card->textView()->isVisible());

    QTest::mouseClick(cards[2]->headingRow(), Qt::LeftButton);
    EXPECT_TRUE(cards[2]->textView()->isVisible());
    EXPECT_TRUE(cards[2]->textView()->text().startsWith(QStringLiteral("Basal metabolic rate")));
    cards[5]->headingRow()->setFocus();
    QTest::keyClick(cards[5]->headingRow(), Qt::Key_Space);
    for (int i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->isExpanded(), i == 2 || i == 5) << i;
    // The same key handling closes an open card, so Space opened card 5 and Return now hides its
    // text.
    QTest::keyClick(cards[5]->headingRow(), Qt::Key_Return);
    EXPECT_FALSE(cards[5]->textView()->isVisible());
    EXPECT_TRUE(cards[6]->textView()->text().contains(QStringLiteral("barcode")));
    saveScreen(window.window.get(), QStringLiteral("help_1200"));
    window.window->resize(600, 800);
    saveScreen(window.window.get(), QStringLiteral("help_600"));
}

// Covers both outcomes of the support button: a link that opens shows no toast, and one that fails
// shows a toast spelling out the address.
TEST_F(HelpAboutTest, SupportLinkOpensTheMakersSiteOrSaysWhereToGo)
{
    NavigatorWindow window({1200, 800});
    auto* help = new HelpScreen;
    window.navigator->push(help);
    EXPECT_EQ(help->supportButton()->text(), QStringLiteral("Support at www.corvane.com"));

    // Has to exist before the first click, since the fake records the requested address in its
    // opened list; it stays in scope for the failing click too.
    ScopedUrlOpener opener;
    help->supportButton()->click();
    ASSERT_EQ(opener.fake().opened.size(), 1);
    EXPECT_EQ(opener.fake().opened[0], QUrl(QStringLiteral("https://www.corvane.com")));
    EXPECT_FALSE(window.host->currentBar());

    // From here the fake reports failure, which is what makes the page fall back to the toast.
    opener.fake().succeed = false;
    help->supportButton()->click();
    EXPECT_EQ(window.host->currentMessage(),
              QStringLiteral("Couldn't open the link. Please visit https://www.corvane.com"));
}

TEST_F(HelpAboutTest, CreditsEndWithTheCountsFoodsGroupedRecipesNot)
{
    struct Case {
        qsizetype recipes, foods;
        const char* ending;
    };
    // The first case has 1234 foods, shown as 1,234; the second has 1500 recipes, shown without a
    // separator. Swapping the two formats would break both cases. Each ending starts with a blank
    // line, so the counts must form a paragraph of their own.
    for (const Case& c : {Case{120, 1234,
                               "\n\n120 recipes and 1,234 reference foods are included. Recipe nutrition "
                               "was calculated on 2025-03-14."},
                          Case{1500, 999,
                               "\n\n1500 recipes and 999 reference foods are included. Recipe nutrition "
                               "was calculated on 2025-03-14."}}) {
        const QString text = aboutCreditsText(c.recipes, c.foods, QStringLiteral("2025-03-14"));
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.ending))) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Food composition data: Canadian Nutrient File (CNF), 2015")));
        EXPECT_EQ(text.count(QStringLiteral("\n\n")), 5); // five credits, then the counts
    }
}

TEST_F(HelpAboutTest, AboutShowsVersionAndTheLiveCatalog)
{
    NavigatorWindow window({1200, 900});
    auto* about = new AboutScreen;
    window.navigator->push(about);
    // The text of every label is gathered, so the checks hold wherever on the page the version and
    // the slogan are placed.
    QStringList texts;
    for (const QLabel* label : about->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Version 1.0.1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Eat well · Track smart · Reach your goals")));

    const Catalog& catalog = state->catalog();
    ASSERT_GT(catalog.foods().size(), 999); // the count shows a thousands separator
    const QString credits = about->creditsView()->text();
    // The expected counts are formatted as the credits do it: plain digits for recipes, and the
    // English locale for foods, so the separator does not depend on the machine's locale.
    EXPECT_TRUE(credits.contains(QString::number(catalog.recipes().size()) + QStringLiteral(" recipes and ")));
    EXPECT_TRUE(credits.contains(QLocale(QLocale::English).toString(catalog.foods().size()) +
                                 QStringLiteral(" reference foods are included.")));
    EXPECT_TRUE(credits.endsWith(catalog.accessed() + QStringLiteral(".")));
    saveScreen(window.window.get(), QStringLiteral("about_1200"));
    window.window->resize(600, 900);
    saveScreen(window.window.get(), QStringLiteral("about_600"));

    about->licencesButton()->click();
    // Read straight after the click without running events, so the button has to push the licences
    // page before click() returns.
    auto* licences = qobject_cast<LicencesScreen*>(window.navigator->top());
    ASSERT_TRUE(licences);
    EXPECT_EQ(cardsOf(*licences).size(), openSourceComponents().size());
}

// About reads the catalog once; a change of the state while it is open (a text size chosen
// in Settings, a reminder) passes it by.
TEST_F(HelpAboutTest, AboutStaysOpenThroughAChangeOfTheState)
{
    NavigatorWindow window({1200, 900});
    auto* about = new AboutScreen;
    window.navigator->push(about);
    state->updateProfile([](Profile& p) { p.textScale = 1.5; });
    // A view refreshes on a later event-loop turn, and that may post further events, so two rounds
    // run before the check that the same page is still on top.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.navigator->top(), about);
}

TEST_F(HelpAboutTest, EveryLicenceTextShips)
{
    // A missing file ends the test at once with its path; a file of 1000 bytes or less is reported
    // too, which catches an empty or cut-off licence.
    for (const OpenSourceComponent& component : openSourceComponents()) {
        for (const QString& path : component.texts) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_GT(file.size(), 1000) << path.toStdString();
        }
    }
    LicencesScreen screen;
    const auto cards = cardsOf(screen);
    ASSERT_FALSE(cards.isEmpty());
    // The first card has to carry both texts. The search is case-sensitive and the second title is
    // not contained in the first, so the lesser licence's own title cannot satisfy both checks.
    EXPECT_TRUE(cards[0]->textView()->text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(cards[0]->textView()->text().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
}

TEST_F(HelpAboutTest, TermsAndPrivacyAreSelectableTextWithinThePageWidth)
{
    NavigatorWindow window({1200, 800});
    for (TextPage* page : {makeTermsOfUsePage(), makePrivacyPage()}) {
        const QString title = page->title();
        window.navigator->push(page);
        // The label's width is only meaningful once the pushed page has been laid out, which takes
        // a turn of the event loop. The window is 1200 wide, and the text must still keep to the
        // body's maximum.
        QApplication::processEvents();
        EXPECT_TRUE(page->textLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_LE(page->textLabel()->width(), PageBody::defaultMaxWidth);
        saveScreen(window.window.get(), title.toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
        page->back();
        QApplication::processEvents();
    }
    EXPECT_TRUE(termsOfUseText().contains(QStringLiteral("Data you enter remains yours.")));
    // Trimmed because the text may end in white space; what counts is that the last words are the
    // maker's site and a full stop.
    EXPECT_TRUE(privacyText().trimmed().endsWith(AppInfo::makerSite() + QStringLiteral(".")));
}

// Each text as its page shows it: what is true of this program, and no longer what was not.
TEST_F(HelpAboutTest, EachPageSaysOnlyWhatIsTrueOfThisProgram)
{
    // Each case holds a function rather than a page, because a page is closed after its case and
    // two cases may need the same kind. The text in now must be shown and the text in before must
    // not.
    struct Case {
        std::function<Page*()> open;
        QString now;
        QString before;
    };
    const QString accessed = state->catalog().accessed();
    // An empty date would leave the expected credits sentence without the very thing it is meant
    // to check.
    ASSERT_FALSE(accessed.isEmpty());
    const auto about = [] { return new AboutScreen; };
    const auto terms = [] { return makeTermsOfUsePage(); };
    const auto privacy = [] { return makePrivacyPage(); };
    const auto help = [] { return new HelpScreen; };
    const QList<Case> cases{
        {about,
         "\n\nRecipes: written for Tandelo. Nutrition per serving is calculated from the Canadian Nutrient File "
         "(CNF), 2015, Health Canada.\n\n",
         "adapted from"},
        {about, " reference foods are included. Recipe nutrition was calculated on " + accessed + ".",
         "Recipe source pages were accessed"},
        {terms, "Recipe values are calculated from the Canadian Nutrient File.", "publisher estimates"},
        {privacy, "the barcode number you type is sent", "scan or type"},
        {privacy, "Permissions\n• Camera: never used; barcode numbers are typed in.\n", "barcode scanner"},
        {privacy, "Uninstalling the app does not remove its local data; Delete My Data does.",
         "Uninstalling the app removes"},
        {help,
         "Targets are also never reduced by more than 200 kcal per check-in while your goal stays the same, or "
         "below a general minimum.",
         "per check-in or below"},
    };
    NavigatorWindow window({1200, 800});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toStdString());
        Page* page = c.open();
        window.navigator->push(page);
        QApplication::processEvents();
        // Labels are joined into one text, so a phrase is found without knowing which label shows
        // it, and the old wording is ruled out on the whole page.
        QStringList shown;
        for (const QLabel* label : page->findChildren<QLabel*>())
            shown << label->text();
        const QString texts = shown.join(QLatin1Char('\n'));
        EXPECT_TRUE(texts.contains(c.now)) << texts.toStdString();
        EXPECT_FALSE(texts.contains(c.before));
        // Closed, with events run, before the next case pushes its page into the same window.
        page->back();
        QApplication::processEvents();
    }
}

} // namespace
