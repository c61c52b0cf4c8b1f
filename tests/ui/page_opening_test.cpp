// Where a page stands as it opens in the real window, and after its content changes in place:
// the focus goes to a named control (page_focus_test.cpp), and the page scrolls only when that
// control would be out of sight, so a page opened for the first time shows its top; a page that
// rebuilds keeps its scroll position and its focused control.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "domain/models/recipe.h"
#include "ui/about/about_screen.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/step_frame.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/onboarding/welcome_step.h"
#include "ui/recipes/recipe_detail_screen.h"

#include "app_window_fixture.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

class PageOpeningTest : public AppWindowTest {
public:
    using AppWindowTest::settle;
    Navigator* navigator() const { return app->navigator(); }
    // The window's own focus widget: offscreen the window may not stay the active one.
    QWidget* focused() const { return app->focusWidget(); }

    // The window over a state with a catalog (About counts its foods), set up or not.
    void openAt(QSize size, bool onboarded)
    {
        if (onboarded)
            writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
        state = makeState(std::make_shared<const Catalog>());
        state->load();
        theme = std::make_unique<TdThemeSwitcher>(*qApp);
        app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
        app->resize(size);
        app->show();
        QApplication::setActiveWindow(app.get());
        settle();
    }
    // Presses the flow's main button until it shows step `index`: the set-up's note read, the
    // check-in's plan answered.
    void walkTo(StepFrame* flow, int index)
    {
        for (int guard = 0; guard < 20 && flow->step() < index; ++guard) {
            if (auto* welcome = qobject_cast<WelcomeStep*>(flow->stepBody());
                welcome && !welcome->ackCard()->isChecked())
                welcome->ackCard()->click();
            if (auto* sticking = flow->findChild<QAbstractButton*>(QStringLiteral("adherence_mostly")))
                sticking->click();
            QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
            settle();
        }
        ASSERT_EQ(flow->step(), index) << flow->warning().toStdString();
    }
    std::shared_ptr<Recipe> chili() const
    {
        auto r = std::make_shared<Recipe>();
        r->id = QStringLiteral("cat:chili");
        r->name = QStringLiteral("Skillet Chili");
        r->servings = 4;
        r->nutrients = Nutrients({.kcal = 410, .protein = 32, .fat = 24, .carbs = 12, .fibre = 3});
        for (int i = 0; i < 14; ++i)
            r->ingredients.append({false, QStringLiteral("%1 cups crushed tomatoes").arg(i + 1)});
        r->steps = {QStringLiteral("Brown the meat."), QStringLiteral("Simmer."), QStringLiteral("Serve.")};
        return r;
    }

    // The body of the page in view.
    PageBody* shownBody() const
    {
        auto* page = qobject_cast<Page*>(navigator()->shownPage());
        if (auto* frame = qobject_cast<StepFrame*>(page))
            return frame->pageBody();
        return page ? qobject_cast<PageBody*>(page->body()) : nullptr;
    }
};

// Where the focused control stands in the body's viewport.
QRect placeInView(const PageBody* body, const QWidget* control)
{
    return QRect(control->mapTo(body->viewport(), QPoint(0, 0)), control->size());
}

struct Opening {
    const char* name; // also the picture's: <build>/screens/opening_<name>_<width>x<height>.png
    bool onboarded;   // else the set-up
    std::function<void(PageOpeningTest&)> open;
};

const Opening kOpenings[] = {
    {"setup_body_style", false,
     [](PageOpeningTest& t) { t.walkTo(qobject_cast<OnboardingFlow*>(t.navigator()->root()), 2); }},
    {"setup_review", false,
     [](PageOpeningTest& t) { t.walkTo(qobject_cast<OnboardingFlow*>(t.navigator()->root()), 10); }},
    {"about", true,
     [](PageOpeningTest& t) {
         t.navigator()->push(new AboutScreen);
         t.settle();
     }},
    {"recipe", true,
     [](PageOpeningTest& t) {
         t.navigator()->push(new RecipeDetailScreen(t.chili()));
         t.settle();
     }},
    {"check_in_review", true,
     [](PageOpeningTest& t) {
         auto* flow = new CheckInFlow;
         t.navigator()->push(flow);
         t.settle();
         t.walkTo(flow, CheckInFlow::reviewStep);
     }},
};

struct OpeningAtSize {
    Opening opening;
    QSize size;
};

class PageOpensAtItsTopTest : public PageOpeningTest, public ::testing::WithParamInterface<OpeningAtSize> {};

TEST_P(PageOpensAtItsTopTest, AtItsTopWithTheFocusOnAControlInSight)
{
    openAt(GetParam().size, GetParam().opening.onboarded);
    GetParam().opening.open(*this);
    PageBody* body = shownBody();
    ASSERT_TRUE(body);
    ASSERT_TRUE(focused());
    ASSERT_TRUE(body->isAncestorOf(focused())) << "the focus is on the page's own control";
    const int scroll = body->verticalScrollBar()->value();
    const QRect control = placeInView(body, focused());
    const QRect atTop = control.translated(0, scroll);
    SCOPED_TRACE(testing::Message() << "scrolled " << scroll << " of " << body->verticalScrollBar()->maximum()
                                    << "; the focused " << focused()->metaObject()->className() << " '"
                                    << focused()->objectName().toStdString() << "' at " << control.top() << "-"
                                    << control.bottom() << " of a view " << body->viewport()->height() << " high");
    EXPECT_EQ(scroll, 0) << "the page opens at its top";
    EXPECT_EQ(control, atTop);
    saveScreen(app.get(), QStringLiteral("opening_%1_%2x%3")
                              .arg(QLatin1String(GetParam().opening.name))
                              .arg(GetParam().size.width())
                              .arg(GetParam().size.height()));
    // The first Tab from there brings the next control wholly into sight, the page moving no
    // further than that takes.
    QTest::keyClick(focused(), Qt::Key_Tab);
    settle();
    if (body->isAncestorOf(focused())) {
        const QRect next = placeInView(body, focused());
        EXPECT_TRUE(body->viewport()->rect().contains(next))
            << focused()->objectName().toStdString() << " at " << next.top() << "-" << next.bottom();
    }
    QTest::keyClick(focused(), Qt::Key_Backtab);
    settle();
}

std::vector<OpeningAtSize> openingsAtSizes()
{
    std::vector<OpeningAtSize> all;
    for (const Opening& opening : kOpenings)
        for (QSize size : {QSize(1280, 800), QSize(700, 900)})
            all.push_back({opening, size});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageOpensAtItsTopTest, ::testing::ValuesIn(openingsAtSizes()), [](const auto& info) {
    return std::string(info.param.opening.name) + "_" + std::to_string(info.param.size.width());
});

// A recipe's servings chip and "Add All to Shopping List" change its content in place: the page
// stays where the reader was and the control pressed keeps the focus, in the same place.
TEST_F(PageOpeningTest, ARecipeUpdatedInPlaceKeepsItsScrollAndItsFocusedControl)
{
    openAt({700, 500}, true);
    navigator()->push(new RecipeDetailScreen(chili()));
    settle();
    PageBody* body = shownBody();
    ASSERT_TRUE(body);
    const std::function<QWidget*()> controls[] = {
        [body] { return body->findChild<ChipChoice*>(QStringLiteral("recipeServingsChips"))->chip(0); },
        [body] { return body->findChild<QWidget*>(QStringLiteral("recipeAddAllToShopping")); },
    };
    for (const auto& control : controls) {
        QWidget* pressed = control();
        ASSERT_TRUE(pressed);
        SCOPED_TRACE(pressed->objectName().toStdString());
        // Scrolled down the page, with the control in the middle of the view.
        body->verticalScrollBar()->setValue(pressed->mapTo(body->widget(), QPoint()).y() -
                                            body->viewport()->height() / 2);
        pressed->setFocus(Qt::TabFocusReason);
        settle();
        const int scroll = body->verticalScrollBar()->value();
        const QRect place = placeInView(body, pressed);
        ASSERT_GT(scroll, 0);
        QTest::keyClick(pressed, Qt::Key_Space);
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the content it replaced
        ASSERT_TRUE(focused());
        EXPECT_EQ(focused(), control()) << "the control as rebuilt, not " << focused()->objectName().toStdString()
                                        << " in " << focused()->parentWidget()->objectName().toStdString();
        EXPECT_EQ(body->verticalScrollBar()->value(), scroll);
        EXPECT_EQ(placeInView(body, focused()), place);
    }
}

} // namespace
