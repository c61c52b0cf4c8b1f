// Terms of Use and Privacy; and what each read-only page says (Help and About too).
#include "read_only_pages_fixture.h"

#include "data/services/app_info.h"
#include "ui/about/about_screen.h"
#include "ui/about/help_screen.h"
#include "ui/about/legal_pages.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/text_page.h"

#include "ui/navigator_window.h"

#include <QApplication>
#include <QLabel>

#include <functional>

namespace {

using LegalPagesTest = ReadOnlyPageTest;

TEST_F(LegalPagesTest, TermsAndPrivacyAreSelectableTextWithinThePageWidth)
{
    NavigatorWindow window({1200, 800});
    // Both pages are made before the first round of the loop, then shown one after the other in
    // the same window.
    for (TextPage* page : {makeTermsOfUsePage(), makePrivacyPage()}) {
        const QString title = page->title();
        window.navigator->push(page);
        // The label gets its width from the layout, so pending events must run before that width
        // is measured.
        QApplication::processEvents();
        EXPECT_TRUE(page->textLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_LE(page->textLabel()->width(), PageBody::defaultMaxWidth);
        // The title makes the picture's file name, in lower case with underscores for spaces, so
        // two pages with different titles don't overwrite each other's picture.
        saveScreen(window.window.get(), title.toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
        page->back();
        QApplication::processEvents();
    }
    EXPECT_TRUE(termsOfUseText().contains(QStringLiteral("Data you enter remains yours.")));
    EXPECT_TRUE(privacyText().trimmed().endsWith(AppInfo::makerSite() + QStringLiteral(".")));
}

// Each text as its page shows it: what is true of this program, and no longer what was not.
TEST_F(LegalPagesTest, EachPageSaysOnlyWhatIsTrueOfThisProgram)
{
    // One phrase pair per row: the page that `open` makes must contain `now` and must not contain
    // `before`. A page with several phrases to check has several rows, and each row opens it
    // afresh.
    struct Case {
        std::function<Page*()> open;
        QString now;
        QString before;
    };
    const QString accessed = state->catalog().accessed();
    // An empty date would leave the expected sentence as "calculated on .", which a page lacking
    // its date would satisfy.
    ASSERT_FALSE(accessed.isEmpty());
    // Each of these returns its own page type; the function type in the case turns them all into a
    // plain page pointer.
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
        // Names the row by its expected phrase when a check fails, as several rows open the same
        // page.
        SCOPED_TRACE(c.now.toStdString());
        Page* page = c.open();
        window.navigator->push(page);
        QApplication::processEvents();
        // Labels that are hidden count too, so the answers in Help's closed cards are searched
        // without opening them. Each label's text stays whole in the joined string, so a phrase
        // with line breaks in it can still match.
        QStringList shown;
        for (const QLabel* label : page->findChildren<QLabel*>())
            shown << label->text();
        const QString texts = shown.join(QLatin1Char('\n'));
        EXPECT_TRUE(texts.contains(c.now)) << texts.toStdString();
        EXPECT_FALSE(texts.contains(c.before));
        // Leaves the window as it was before this row, so the next page is not stacked on this
        // one.
        page->back();
        QApplication::processEvents();
    }
}

} // namespace
