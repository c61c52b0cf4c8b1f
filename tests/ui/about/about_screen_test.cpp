// About: the version, the credits with the live catalog's counts, and its way to the licences.
#include "read_only_pages_fixture.h"

#include "ui/about/about_screen.h"
#include "ui/about/licences_screen.h"

#include "ui/navigator_window.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

using AboutScreenTest = ReadOnlyPageTest;

// The credits text is built straight from two counts and a date, with no page or catalog. The two
// cases swap the sizes, so each count is seen both above and below a thousand: 1234 foods must
// read 1,234 while 1500 recipes stay 1500.
TEST_F(AboutScreenTest, CreditsEndWithTheCountsFoodsGroupedRecipesNot)
{
    struct Case {
        qsizetype recipes, foods;
        const char* ending;
    };
    for (const Case& c : {Case{120, 1234,
                               "\n\n120 recipes and 1,234 reference foods are included. Recipe nutrition "
                               "was calculated on 2025-03-14."},
                          Case{1500, 999,
                               "\n\n1500 recipes and 999 reference foods are included. Recipe nutrition "
                               "was calculated on 2025-03-14."}}) {
        const QString text = aboutCreditsText(c.recipes, c.foods, QStringLiteral("2025-03-14"));
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.ending))) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Food composition data: Canadian Nutrient File (CNF), 2015")));
        // The ending checked above brings one of the six breaks itself, so the other five lie
        // between the six credits.
        EXPECT_EQ(text.count(QStringLiteral("\n\n")), 6); // six credits, then the counts
    }
}

TEST_F(AboutScreenTest, AboutShowsVersionAndTheLiveCatalog)
{
    NavigatorWindow window({1200, 900});
    auto* about = new AboutScreen;
    window.navigator->push(about);
    QStringList texts;
    for (const QLabel* label : about->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Version 1.0.1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Eat well · Track smart · Reach your goals")));

    const Catalog& catalog = state->catalog();
    // With 999 foods or fewer the expected number would hold no comma, and the check below would
    // pass whether or not the page groups its digits.
    ASSERT_GT(catalog.foods().size(), 999); // the count shows a thousands separator
    const QString credits = about->creditsView()->text();
    EXPECT_TRUE(credits.contains(QString::number(catalog.recipes().size()) + QStringLiteral(" recipes and ")));
    // English is named outright, so the expected grouping does not follow the locale of the
    // machine running the tests.
    EXPECT_TRUE(credits.contains(QLocale(QLocale::English).toString(catalog.foods().size()) +
                                 QStringLiteral(" reference foods are included.")));
    EXPECT_TRUE(credits.endsWith(catalog.accessed() + QStringLiteral(".")));
    saveScreen(window.window.get(), QStringLiteral("about_1200"));
    window.window->resize(600, 900);
    saveScreen(window.window.get(), QStringLiteral("about_600"));

    about->licencesButton()->click();
    // The click opens the page at once, so it is on top with no events processed in between. The
    // cast gives null for any other page, and the assertion then stops the test before the pointer
    // is used.
    auto* licences = qobject_cast<LicencesScreen*>(window.navigator->top());
    ASSERT_TRUE(licences);
    EXPECT_EQ(cardsOf(*licences).size(), openSourceComponents().size());
}

// About reads the catalog once; a change of the state while it is open (a text size chosen
// in Settings, a reminder) passes it by.
TEST_F(AboutScreenTest, AboutStaysOpenThroughAChangeOfTheState)
{
    NavigatorWindow window({1200, 900});
    auto* about = new AboutScreen;
    window.navigator->push(about);
    state->updateProfile([](Profile& p) { p.textScale = 1.5; });
    // Two rounds, so that work which the first one queues is also done before the page is looked
    // for.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.navigator->top(), about);
}

} // namespace
