// The barcode screen driven through its widgets with a fake HTTP client: refused codes, the
// user's own foods, the database's answers and failures, the product form, and going back
// while a lookup is in flight.
#include "data/services/barcode_lookup_exception.h"
#include "support/heard_notices.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/foods/barcode_screen.h"
#include "ui/foods/custom_food_form.h"

#include "data/services/qt_http_client.h"
#include "support/fake_http_client.h"
#include "support/loopback_http_server.h"
#include "support/scoped_http_client_factory.h"
#include "ui/foods_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Types codes into a barcode screen, lets a scripted HTTP client answer, and checks what the
// screen shows, what it requests and what it closes with. A lookup goes from the field through the
// digit check and the user's own foods to the database; a product leads on to the form, whose
// saved food becomes the screen's result. One fake stands behind the fixture's clients, so a test
// can count requests and clients or hold an answer back. Outcomes arrive through the event loop,
// so a test has to settle before it looks at them.
const QByteArray productBody = R"J({"status":1,"product":{"product_name":"Oat Biscuits","brands":"Acme",
    "serving_quantity":30,"nutriments":{"energy-kcal_100g":450,"proteins_100g":8,"fat_100g":20,
    "carbohydrates_100g":60,"fiber_100g":6,"sugars_100g":18,"sodium_100g":0.4,"saturated-fat_100g":9}}})J";

const QString notFound =
    QStringLiteral("That product isn't in the database. You can enter it manually from the package.");

} // namespace

// Starts each test with a fresh screen and the client factory already replaced. The inherited
// result has two layers: the outer optional is empty while the screen is open, the inner one is
// empty when it closed without a food.
class BarcodeScreenTest : public FoodsTest {
protected:
    // Belongs to the test and not to the screen, so a held request can still be released after the
    // screen and its client are gone.
    FakeHttpClient fake;
    // Counts calls of the factory, not requests: it stays 0 while no lookup needs the network and
    // 1 over repeated lookups on one screen.
    int clientsMade = 0;
    // Declared after fake and clientsMade because the lambda uses both. Each call hands over a new
    // client that the caller owns, while the requests still end in the shared fake.
    ScopedHttpClientFactory factory{[this] {
        ++clientsMade;
        return std::make_unique<ForwardingHttpClient>(fake);
    }};
    // Turns null when the screen is destroyed, which lets a test check that closing has deleted
    // it. The helpers below go through this pointer, so they need a living screen.
    QPointer<BarcodeScreen> screen;

    void SetUp() override
    {
        FoodsTest::SetUp();
        screen = push(new BarcodeScreen);
    }
    // Searches by object name below the screen and gives null when the name or the type does not
    // match, so the names used here must stay the same as those the screen sets.
    template <class T>
    T* child(const char* name) const
    {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* code() const { return child<QLineEdit>("barcodeCode"); }
    QPushButton* lookUpButton() const { return child<QPushButton>("barcodeLookUp"); }
    QPushButton* manualButton() const { return child<QPushButton>("barcodeEnterManually"); }
    // Replaces the text, clicks and settles, so an answer given at once is already on display when
    // this returns. With fake.holding set it returns while the lookup is still open.
    void lookUp(const QString& text)
    {
        retype(code(), text);
        QTest::mouseClick(lookUpButton(), Qt::LeftButton);
        settle();
    }
    // The message shown under the button, with "Enter manually" under it.
    void expectMessage(const QString& message, const char* what) const
    {
        // Besides the text, these checks show that the lookup has ended: the button can be used
        // again and the progress bar is gone.
        EXPECT_EQ(screen->message(), message) << what;
        EXPECT_TRUE(child<QWidget>("barcodeMessage")->isVisible()) << what;
        EXPECT_TRUE(manualButton()->isVisible()) << what;
        EXPECT_TRUE(lookUpButton()->isEnabled()) << what;
        EXPECT_FALSE(child<QProgressBar>("barcodeProgress")->isVisible()) << what;
    }
    // Null unless a form is on top of the navigator, so it also tells whether a lookup has led on
    // to the form.
    CustomFoodForm* form() const { return qobject_cast<CustomFoodForm*>(navigator->top()); }
};

TEST_F(BarcodeScreenTest, ShowsTheScreenWithoutAMessage)
{
    EXPECT_EQ(screen->title(), "Scan Barcode");
    EXPECT_EQ(screen->message(), "");
    EXPECT_FALSE(child<QWidget>("barcodeMessage")->isVisible());
    EXPECT_FALSE(child<QProgressBar>("barcodeProgress")->isVisible());
    EXPECT_EQ(child<QLabel>("barcodeCaption")->text(),
              "Product information comes from Open Food Facts, a volunteer database. The barcode number is the only "
              "thing sent. You always review the values before a food is added.");
    const auto banners = screen->findChildren<InfoBanner*>();
    ASSERT_FALSE(banners.isEmpty());
    EXPECT_EQ(banners.first()->text(), "On this device, type the number printed under the barcode.");
    EXPECT_EQ(clientsMade, 0); // made on the first lookup
}

TEST_F(BarcodeScreenTest, MalformedCodesAreRefusedWithoutARequest)
{
    // In turn: seven digits, a letter in eighth place, fifteen digits, blanks only, and eight
    // digits with a blank between them. The last shows that only outer blanks are dropped.
    for (const char* text : {"1234567", "1234567a", "123456789012345", "   ", "1234 5678"}) {
        lookUp(QString::fromLatin1(text));
        expectMessage(BarcodeLookupException::invalidCodeMessage(), text);
        EXPECT_EQ(code()->text(), QString::fromLatin1(text)) << text; // kept to correct it
    }
    EXPECT_EQ(screen->message(), "A barcode has 8 to 14 digits. Please check it.");
    EXPECT_TRUE(fake.requested.isEmpty());
    EXPECT_FALSE(result);
}

// The refusal is spoken once each time it is given, and describes the code's field.
TEST_F(BarcodeScreenTest, AMalformedCodesMessageIsSpokenAndDescribesTheField)
{
    HeardNotifications heard;
    lookUp(QStringLiteral("123"));
    EXPECT_EQ(heard.said(), QStringList{"A barcode has 8 to 14 digits. Please check it."});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(code())->text(QAccessible::Description),
              "A barcode has 8 to 14 digits. Please check it.");
    // Text and message are the same as before, so an announcement tied to a change of the message
    // would stay silent here.
    lookUp(QStringLiteral("123")); // asked again, answered again
    EXPECT_EQ(heard.said().size(), 2);
}

TEST_F(BarcodeScreenTest, BlanksAroundAValidCodeAreIgnored)
{
    fake.answer = {404, R"({"status":0})", {}};
    // Eight digits is the shortest length accepted. The blanks have to go before the length is
    // checked and before the code is put into the request's path.
    lookUp(QStringLiteral("  40063813  "));
    ASSERT_EQ(fake.requested.size(), 1);
    EXPECT_TRUE(fake.requested.first().path().endsWith("/api/v2/product/40063813.json"))
        << fake.requested.first().toString().toStdString();
    expectMessage(notFound, "404");
}

TEST_F(BarcodeScreenTest, TheUsersOwnFoodWithTheCodeIsReturnedWithoutARequest)
{
    // This code begins with the one looked up, so a match on the beginning alone would return the
    // wrong food.
    ownFood(QStringLiteral("c:near"), QStringLiteral("Nearly"), QStringLiteral("123456789"));
    const Shared<Food> mine =
        ownFood(QStringLiteral("c:mine"), QStringLiteral("Oat biscuits"), QStringLiteral("12345678"));
    // Carries the same code as c:mine; of the two, the food added first is returned.
    ownFood(QStringLiteral("c:twin"), QStringLiteral("Second"), QStringLiteral("12345678"));
    lookUp(QStringLiteral("12345678"));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(**result, mine);
    EXPECT_TRUE(fake.requested.isEmpty());
    EXPECT_EQ(clientsMade, 0);
    EXPECT_FALSE(screen); // closed and gone
}

TEST_F(BarcodeScreenTest, AnswersWithoutAProductAndFailuresShowTheirMessage)
{
    struct Case {
        const char* name;
        // Status, body and transport error, in that order; the status is nullopt when no response
        // came at all.
        HttpResponse answer;
        QString message;
    };
    // A 404 and a 200 whose status field is 0 both count as not found. A 200 with a body that
    // cannot be read gets the same message as a failed connection.
    const Case cases[] = {
        {"404", {404, R"({"status":0})", {}}, notFound},
        {"no product", {200, R"({"status":0,"status_verbose":"product not found"})", {}}, notFound},
        {"500", {500, "oops", {}}, BarcodeLookupException::serverErrorMessage()},
        {"unreachable",
         {std::nullopt, {}, QStringLiteral("Connection refused")},
         BarcodeLookupException::unreachableMessage()},
        {"unreadable", {200, "<html>", {}}, BarcodeLookupException::unreachableMessage()},
    };
    for (const Case& c : cases) {
        fake.answer = c.answer;
        lookUp(QStringLiteral("40063813"));
        expectMessage(c.message, c.name);
        EXPECT_EQ(code()->text(), "40063813") << c.name;
    }
    // The code is the same in all five cases and still gives five requests, so neither a failure
    // nor a missing product is remembered for the next lookup.
    EXPECT_EQ(fake.requested.size(), int(std::size(cases)));
    EXPECT_EQ(clientsMade, 1); // the screen keeps its one client
    EXPECT_TRUE(screen && !result);
}

TEST_F(BarcodeScreenTest, WithoutAnInstalledClientTheDatabaseIsUnreachable)
{
    // Takes the place of the fixture's factory while in scope. The screen asks for a client only
    // at its first lookup, so this works although the screen is already open.
    ScopedHttpClientFactory none{nullptr};
    lookUp(QStringLiteral("40063813"));
    expectMessage(BarcodeLookupException::unreachableMessage(), "no client");
}

TEST_F(BarcodeScreenTest, AProductOpensTheFormAndBackReenablesTheButton)
{
    // A failure comes first so that a message is on display; only then does its absence after the
    // product and the way back prove that it was cleared.
    fake.answer = {500, "oops", {}};
    lookUp(QStringLiteral("40063813"));
    fake.answer = {200, productBody, {}};
    // Enter in the field looks up like the button.
    code()->setFocus();
    QTest::keyClick(code(), Qt::Key_Return);
    settle();
    CustomFoodForm* checking = form();
    ASSERT_TRUE(checking);
    EXPECT_EQ(checking->title(), "Check Product Details");
    // 450 kcal per 100 g in a serving of 30 g: 450 × 30 / 100 = 135.
    EXPECT_EQ(checking->text(QStringLiteral("kcal")), "135");
    // The database gives sodium in grams and the form shows milligrams: 0.4 g is 400 mg, and 400 ×
    // 30 / 100 = 120.
    EXPECT_EQ(checking->text(QStringLiteral("sodium")), "120");
    // Finding the product does not end the busy state; it lasts until the form above the screen
    // closes.
    EXPECT_TRUE(screen->isBusy());

    checking->back();
    settle();
    EXPECT_EQ(navigator->top(), screen);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(lookUpButton()->isEnabled());
    EXPECT_EQ(screen->message(), "");
    EXPECT_FALSE(child<QWidget>("barcodeMessage")->isVisible());
    EXPECT_FALSE(result);

    // Looked up again and saved: the screen closes with the stored food and its code.
    QTest::mouseClick(lookUpButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(form());
    form()->save();
    settle();
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->get()->barcode, "40063813");
    EXPECT_EQ((*result)->get()->name, "Oat Biscuits");
    ASSERT_EQ(state->customFoods.size(), 1);
    EXPECT_EQ(state->customFoods.first(), **result);
}

TEST_F(BarcodeScreenTest, EnterManuallyOpensTheEmptyFormAndItsFoodCarriesNoBarcode)
{
    // The manual button is shown along with a message, so a refused code has to come first.
    lookUp(QStringLiteral("1234567"));
    QTest::mouseClick(manualButton(), Qt::LeftButton);
    settle();
    CustomFoodForm* manual = form();
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->title(), "Create Custom Food");
    EXPECT_EQ(manual->text(QStringLiteral("serving")), "1 serving");
    retype(lineEditOf(manual->field(QStringLiteral("name"))), QStringLiteral("Crispbread"));
    // These five are the numbers the form requires. Fibre may equal carbohydrates, so 3 in both is
    // accepted.
    for (const char* key : {"kcal", "protein", "fat", "carbs", "fibre"})
        retype(lineEditOf(manual->field(QString::fromLatin1(key))), QStringLiteral("3"));
    manual->save();
    settle();
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->get()->name, "Crispbread");
    // The refused 1234567 still stands in the code field but must not be stored with a food
    // entered by hand.
    EXPECT_EQ((*result)->get()->barcode, std::nullopt);
    EXPECT_TRUE(fake.requested.isEmpty());
}

TEST_F(BarcodeScreenTest, GoingBackDuringALookupLeavesTheLateAnswerNowhereToGo)
{
    fake.holding = true;
    lookUp(QStringLiteral("40063813"));
    EXPECT_TRUE(screen->isBusy());
    EXPECT_FALSE(lookUpButton()->isEnabled());
    EXPECT_TRUE(child<QProgressBar>("barcodeProgress")->isVisible());
    // Enter while busy starts no second lookup.
    QTest::keyClick(code(), Qt::Key_Return);
    settle();
    EXPECT_EQ(fake.requested.size(), 1);

    screen->back();
    settle();
    EXPECT_FALSE(screen); // destroyed, with its service and client
    ASSERT_TRUE(result);
    // Going back closes with the outer optional set and the inner one empty: closed, but no food.
    EXPECT_FALSE(result->has_value());

    fake.answer = {200, productBody, {}};
    // The answer holds a valid product, so a callback still tied to the screen would push a form;
    // the depth of 0 shows that none came.
    fake.release(); // the answer arrives after the back
    settle();
    EXPECT_EQ(navigator->depth(), 0);
    // The second round repeats this with a failure, whose late answer would put a message on the
    // destroyed screen instead of opening a form.
    fake.answer = {500, "oops", {}};
    fake.holding = true;
    screen = push(new BarcodeScreen);
    lookUp(QStringLiteral("40063813"));
    screen->back();
    settle();
    fake.release();
    settle();
    EXPECT_EQ(navigator->depth(), 0);
}

// The real client, sent to a loopback server that never answers: going back destroys the
// client with its request open.
TEST_F(BarcodeScreenTest, GoingBackDestroysARealClientWithItsRequestOpen)
{
    LoopbackHttpServer server([](const QByteArray&) { return std::nullopt; });
    // Swaps only scheme, host and port, so the path, headers and size limit chosen by the lookup
    // pass unchanged through a real QtHttpClient.
    struct LoopbackClient : HttpClient {
        explicit LoopbackClient(QUrl base) : base(std::move(base)) {}
        void get(const QUrl& url, const HttpHeaders& headers, qint64 maxBodyBytes, Callback done) override
        {
            QUrl local = url;
            local.setScheme(base.scheme());
            local.setHost(base.host());
            local.setPort(base.port());
            real.get(local, headers, maxBodyBytes, std::move(done));
        }
        QUrl base;
        QtHttpClient real;
    };
    ScopedHttpClientFactory loopback{[&server] { return std::make_unique<LoopbackClient>(server.baseUrl()); }};
    lookUp(QStringLiteral("40063813"));
    // Waits until the request has reached the server; going back sooner could destroy the client
    // before anything was sent.
    QTRY_COMPARE(server.requests().size(), 1);
    EXPECT_TRUE(screen->isBusy());
    screen->back();
    settle();
    EXPECT_FALSE(screen);
    // Gives late network events time to arrive, without which the depth would be checked before
    // they could do harm.
    QTest::qWait(50);
    EXPECT_EQ(navigator->depth(), 0);
}

TEST_F(BarcodeScreenTest, PicturesWithAMessage)
{
    for (const int width : {1200, 600}) {
        openWindow({width, 760});
        // Each width has its own window and screen, and the pointer must follow, since the helpers
        // work on whatever it holds.
        screen = push(new BarcodeScreen);
        fake.answer = {404, R"({"status":0})", {}};
        lookUp(QStringLiteral("4006381333931"));
        expectMessage(notFound, "picture");
        saveScreen(window.get(), QStringLiteral("barcode_screen_message_%1").arg(width));
    }
    // Runs on the last window of the loop, hence the 600 in the picture's name. Holding the answer
    // keeps the progress bar visible while the picture is taken.
    fake.holding = true;
    lookUp(QStringLiteral("4006381333931"));
    saveScreen(window.get(), QStringLiteral("barcode_screen_busy_600"));
    screen->back();
    settle();
}
