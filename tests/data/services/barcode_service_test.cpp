// Barcode lookup: code validation, the request, every answer of the server and the
// reading of product bodies.
#include "data/services/barcode_service.h"
#include "data/services/qt_http_client.h"
#include "support/fake_http_client.h"
#include "support/loopback_http_server.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// How a lookup ended. With done set, an error means the failure callback ran, a product means a
// hit, and neither means the server answered that it has no such product. The last case is why
// product and error are checked separately: an empty product alone does not tell "not found" from
// "failed".
struct Outcome {
    bool done = false;
    std::optional<BarcodeProduct> product;
    std::optional<QString> error;
};

// Runs one lookup to its end (the bound only keeps a broken test from hanging).
Outcome lookup(const BarcodeService& service, const QString& code)
{
    // Both callbacks write into this local by reference, so it has to outlive them; the function
    // stays in the loop below until one of them has set done.
    Outcome out;
    service.lookup(
        code,
        [&out](std::optional<BarcodeProduct> product) {
            out.product = std::move(product);
            out.done = true;
        },
        [&out](const BarcodeLookupException& e) {
            out.error = e.message();
            out.done = true;
        });
    QDeadlineTimer bound(20000);
    // The network client works through this thread's event loop, so the request makes progress
    // only while events are processed here. A callback that already ran inside the call above
    // leaves done set, and the loop is skipped.
    while (!out.done && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(out.done);
    return out;
}

// The spaces around the name and the second brand are there to be cleaned up by the reader. Sodium
// is given in grams: 0.4 must come out as 400 mg.
const QByteArray foundBody = R"J({"status":1,"product":{"product_name":" Oat Biscuits ","brands":"Acme, Other",
    "serving_size":"2 biscuits (30 g)","serving_quantity":30,"nutriments":{"energy-kcal_100g":450,"sodium_100g":0.4}}})J";

// Runs the service over a real client and a local server whose answer is chosen by the barcode in
// the requested path. The member order matters: the service is built from the client and the
// server's address, so both must be declared before it, and they are destroyed after it.
class BarcodeLookupTest : public ::testing::Test {
protected:
    LoopbackHttpServer server{[](const QByteArray& target) -> std::optional<QByteArray> {
        // For "/api/v2/product/12345678.json?fields=..." the text before the first slash is
        // section 0, so section 4 is "12345678.json?fields=...", and cutting at the first dot
        // leaves "12345678".
        const QString code = QString::fromLatin1(target).section('/', 4, 4).section('.', 0, 0);
        if (code == "12345678")
            return LoopbackHttpServer::response(200, "OK", foundBody);
        if (code == "00000000")
            return LoopbackHttpServer::response(200, "OK", R"({"status":0,"status_verbose":"product not found"})");
        if (code == "40400000")
            return LoopbackHttpServer::response(404, "Not Found", R"({"status":0})");
        if (code == "50000000")
            return LoopbackHttpServer::response(500, "Internal Server Error", "oops");
        if (code == "20000000")
            return LoopbackHttpServer::response(200, "OK", "<html>not json</html>");
        // The bytes FF and FE never occur in valid UTF-8. The JSON around them is well formed, so
        // the encoding alone has to make this body unreadable.
        if (code == "20000001")
            return LoopbackHttpServer::response(200, "OK",
                                                "{\"status\":1,\"product\":{\"product_name\":\"\xff\xfe\"}}");
        return std::nullopt; // stall
    }};
    QtHttpClient client;
    BarcodeService service{client, server.baseUrl()};
};

} // namespace

// Pins both ends of the range: 8 and 14 digits pass, 7 and 15 fail. The Arabic-Indic row has eight
// characters that Unicode also classes as digits, so a check built on the Unicode digit class
// would wrongly let it through.
TEST(BarcodeCodeTest, AcceptsOnlyEightToFourteenAsciiDigits)
{
    struct Case {
        QString code;
        bool valid;
    };
    const Case cases[] = {
        {QStringLiteral("12345678"), true},
        {QStringLiteral("12345678901234"), true},
        {QStringLiteral("1234567"), false},
        {QStringLiteral("123456789012345"), false},
        {QStringLiteral("1234 5678"), false},
        {QStringLiteral("1234567a"), false},
        {QStringLiteral("+12345678"), false},
        {QString::fromUtf8("١٢٣٤٥٦٧٨"), false}, // Arabic-Indic digits
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarcodeService::isValidCode(c.code), c.valid) << c.code.toStdString();
}

TEST(BarcodeCodeTest, RejectedCodeFailsWithoutARequest)
{
    FakeHttpClient client;
    BarcodeService service(client);
    // The second code starts with eight good digits and the third is eight characters long, so
    // neither a check of the beginning nor one of the length alone would reject them.
    for (const QString& code : {QStringLiteral("123"), QStringLiteral("12345678/../x"), QStringLiteral("1234567?")}) {
        const Outcome out = lookup(service, code);
        EXPECT_EQ(out.error, QStringLiteral("A barcode has 8 to 14 digits. Please check it.")) << code.toStdString();
    }
    // The message alone could also come after a request; the empty list shows that validation
    // stops the lookup before the client is used.
    EXPECT_TRUE(client.requested.isEmpty());
}

// Building the address does not validate the code, which is why a malformed one can be passed here
// directly. Whatever the code contains has to stay inside its single path segment.
TEST(BarcodeCodeTest, RequestUrlUsesTheWorldHostAndEncodesTheCode)
{
    FakeHttpClient client;
    BarcodeService service(client);
    EXPECT_EQ(service.requestUrl(QStringLiteral("3017620422003")).toString(),
              QStringLiteral("https://world.openfoodfacts.org/api/v2/product/3017620422003.json"
                             "?fields=product_name,brands,serving_size,serving_quantity,nutriments"));
    // Unencoded, the slashes and dots would climb to another path and the question mark would
    // start the query early. As %2F and %3F they remain part of the product's name in the path.
    const QUrl hostile = service.requestUrl(QStringLiteral("1/../x?y"));
    EXPECT_EQ(hostile.host(), QStringLiteral("world.openfoodfacts.org"));
    // The fully encoded form is asked for because path() decodes by default, and %2F would then
    // look the same as a real separator.
    EXPECT_EQ(hostile.path(QUrl::FullyEncoded), QStringLiteral("/api/v2/product/1%2F..%2Fx%3Fy.json"));
}

TEST_F(BarcodeLookupTest, FoundProductArrivesWithPathQueryAndUserAgent)
{
    const Outcome out = lookup(service, QStringLiteral("12345678"));
    // The streamed text is evaluated only when the assertion fails, that is when an error is
    // present, so the dereference never meets an empty optional.
    ASSERT_FALSE(out.error) << out.error->toStdString();
    ASSERT_TRUE(out.product);
    EXPECT_EQ(out.product->name, QStringLiteral("Oat Biscuits"));
    // 0.4 g in the body times 1000 gives 400 mg.
    EXPECT_EQ(out.product->per100g.value(QStringLiteral("Sodium")), 400.0);
    // Must stop the test on failure, because the lines below index the first request.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target,
              "/api/v2/product/12345678.json?fields=product_name,brands,serving_size,serving_quantity,nutriments");
    // Only the beginning and the closing parenthesis are fixed; the text between them may differ
    // from one machine to another.
    EXPECT_TRUE(server.requests()[0].userAgent.startsWith("Tandelo/1.0.1 ("));
    EXPECT_TRUE(server.requests()[0].userAgent.endsWith(")"));
}

// A 200 answer with status 0 and a plain 404 both mean that the product is unknown. They arrive
// through the success callback with an empty product, not as errors.
TEST_F(BarcodeLookupTest, AnswersWithoutAProductGiveNothing)
{
    for (const char* code : {"00000000", "40400000"}) {
        const Outcome out = lookup(service, QString::fromLatin1(code));
        EXPECT_FALSE(out.error) << code;
        EXPECT_FALSE(out.product) << code;
    }
}

// Two kinds of failure with different messages: an HTTP error status gives the retry message,
// while a 200 answer whose body cannot be read gives the same message as a server that cannot be
// reached.
TEST_F(BarcodeLookupTest, FailuresGiveTheirMessages)
{
    const QString serverError = QStringLiteral("We couldn't retrieve that food information. Please try again.");
    const QString unreachable = QStringLiteral(
        "We couldn't reach the food database. Check your connection and try again, or enter the food manually.");
    EXPECT_EQ(lookup(service, QStringLiteral("50000000")).error, serverError);
    EXPECT_EQ(lookup(service, QStringLiteral("20000000")).error, unreachable);
    EXPECT_EQ(lookup(service, QStringLiteral("20000001")).error, unreachable); // not UTF-8
}

TEST_F(BarcodeLookupTest, StalledServerTimesOut)
{
    // Set before the lookup so that the request runs under it, and far below the 20 seconds of the
    // helper's bound, so the client's own timeout ends the wait. The code 99999999 matches no case
    // of the fixture's server and gets no answer.
    client.setTimeoutMs(200);
    EXPECT_EQ(lookup(service, QStringLiteral("99999999")).error,
              QStringLiteral("We couldn't reach the food database. Check your connection and try again, or enter "
                             "the food manually."));
    // The request did reach the server, so this is a stall and not a failed connection, and the
    // timeout did not lead to a second try.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(BarcodeLookupNoServerTest, RefusedConnectionIsUnreachable)
{
    // A server is started just to obtain a local address. It is destroyed at the end of the inner
    // block, so nothing listens on that port when the lookup runs; without the block it would
    // still be alive and accept the connection.
    QUrl closed;
    {
        LoopbackHttpServer gone([](const QByteArray&) { return std::nullopt; });
        closed = gone.baseUrl();
    }
    QtHttpClient client;
    BarcodeService service(client, closed);
    const Outcome out = lookup(service, QStringLiteral("12345678"));
    EXPECT_TRUE(out.error && out.error->startsWith(QStringLiteral("We couldn't reach the food database.")));
}

namespace {

// Hostile answers: a body far past any product's size, and redirects within and out of
// the origin asked. "Elsewhere" is another origin (another port) holding a product.
class BarcodeBoundsTest : public ::testing::Test {
protected:
    // Made once: copying 50 MB is most of what these cases cost.
    static const QByteArray& hugeProductBody()
    {
        // Twice the limit, and still well-formed JSON with a product in it. Nothing but its size
        // gives a reason to refuse it.
        static const QByteArray body =
            R"({"status":1,"product":{"product_name":")" + QByteArray(2 * BarcodeService::maxBodyBytes, 'x') + R"("}})";
        return body;
    }
    // A product answer of 50 MiB sent with chunked transfer coding, 1 MiB a chunk; made once.
    static const QByteArray& chunkedAnswer()
    {
        // The lambda is called on the spot, so the static is filled in several steps yet can be
        // const.
        static const QByteArray answer = [] {
            const QByteArray head = R"({"status":1,"product":{"product_name":")";
            const qsizetype size = 1024 * 1024;
            // Chunk sizes are written in hexadecimal: 1048576 bytes are announced as "100000". The
            // line break after the data belongs to the framing and is not counted.
            const QByteArray chunk = QByteArray::number(size, 16) + "\r\n" + QByteArray(size, 'x') + "\r\n";
            QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
                             "Connection: close\r\n\r\n";
            // The opening of the JSON travels as a small chunk of its own, 39 bytes announced as
            // "27", which leaves the product name open for the filler that follows.
            out += QByteArray::number(head.size(), 16) + "\r\n" + head + "\r\n";
            // The extra 16 bytes leave room for the 13 bytes of the ending.
            out.reserve(out.size() + 50 * chunk.size() + 16);
            for (int i = 0; i < 50; ++i)
                out += chunk;
            // A last chunk of three bytes closes the name and both objects, and the chunk of size
            // zero ends the body. Read to its end the answer would be a valid product, so a
            // refusal comes from the limit and not from broken JSON.
            return out + "3\r\n\"}}\r\n0\r\n\r\n";
        }();
        return answer;
    }
    // The huge product body compressed as "deflate" (a zlib stream): small on the wire.
    static const QByteArray& deflatedAnswer()
    {
        static const QByteArray answer = [] {
            // What remains after the four length bytes is a zlib stream, which is what the
            // "deflate" content coding stands for. With them left in, the client could not inflate
            // the body and the case would no longer test the limit.
            const QByteArray zlib = qCompress(hugeProductBody(), 9).mid(4); // qCompress puts the length first
            return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: deflate\r\n"
                   "Connection: close\r\nContent-Length: " +
                   QByteArray::number(zlib.size()) + "\r\n\r\n" + zlib;
        }();
        return answer;
    }
    static QByteArray redirectTo(const QUrl& url)
    {
        return "HTTP/1.1 302 Found\r\nLocation: " + url.toEncoded() +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    QUrl productUrl(const LoopbackHttpServer& at, const char* code) const
    {
        return QUrl(at.baseUrl().toString() + QStringLiteral("/api/v2/product/%1.json").arg(QLatin1String(code)));
    }

    // Answers any path with a valid product, so a followed redirect would show up both as a
    // product and as a recorded request. Declared before the origin, whose handler takes this
    // server's address.
    LoopbackHttpServer elsewhere{[](const QByteArray&) -> std::optional<QByteArray> {
        return LoopbackHttpServer::response(200, "OK", foundBody);
    }};
    // The handler captures the fixture and reads both servers when a request arrives, by which
    // time the members are built. Codes starting with 51 give oversized bodies and those starting
    // with 302 give redirects.
    LoopbackHttpServer origin{[this](const QByteArray& target) -> std::optional<QByteArray> {
        const QString code = QString::fromLatin1(target).section('/', 4, 4).section('.', 0, 0);
        if (code == "12345678")
            return LoopbackHttpServer::response(200, "OK", foundBody);
        if (code == "51000000") { // announced by its length
            static const QByteArray withLength = LoopbackHttpServer::response(200, "OK", hugeProductBody());
            return withLength;
        }
        if (code == "51000001") { // no length: the body runs until the connection closes
            // With neither a length nor chunks the client cannot tell the size in advance and has
            // to notice the excess while it reads.
            static const QByteArray withoutLength =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + hugeProductBody();
            return withoutLength;
        }
        if (code == "51000002") // in chunks, far past the limit
            return chunkedAnswer();
        if (code == "51000003") // compressed: past the limit only once inflated
            return deflatedAnswer();
        if (code == "30200000")
            return redirectTo(productUrl(elsewhere, "12345678"));
        if (code == "30200001")
            return redirectTo(productUrl(origin, "12345678"));
        return std::nullopt;
    }};
    QtHttpClient client;
    BarcodeService service{client, origin.baseUrl()};
};

} // namespace

TEST_F(BarcodeBoundsTest, ABodyPastTheLimitOrACrossOriginRedirectFailsWithoutATimeOut)
{
    // A timeout would give the "couldn't reach" message instead, so comparing with this one also
    // shows that the client refused the answer itself and did not just run out of time.
    const QString serverError = QStringLiteral("We couldn't retrieve that food information. Please try again.");
    for (const char* code : {"51000000", "51000001", "30200000"}) {
        const Outcome out = lookup(service, QString::fromLatin1(code));
        EXPECT_FALSE(out.product) << code;
        EXPECT_EQ(out.error, serverError) << code;
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the redirect to another origin was followed";
    // The fake client holds a body to the same limit.
    FakeHttpClient fake;
    fake.answer = {200, hugeProductBody(), {}};
    // The temporary service lives until the end of the full expression, and the helper returns
    // after the callback has run, so the service outlasts its lookup.
    EXPECT_EQ(lookup(BarcodeService(fake), QStringLiteral("12345678")).error, serverError);
}

// However the answer is framed, its body is counted as it arrives: a sender of 50 MB in
// chunks is cut off long before it is done, and an answer that only inflates past the
// limit is refused too.
TEST_F(BarcodeBoundsTest, ABodyPastTheLimitIsStoppedAsItArrivesHoweverItIsFramed)
{
    const QString serverError = QStringLiteral("We couldn't retrieve that food information. Please try again.");
    // Made before the requests, so that the client's time limit counts only the transfers.
    ASSERT_GT(chunkedAnswer().size(), 50 * 1024 * 1024);
    ASSERT_LT(deflatedAnswer().size(), BarcodeService::maxBodyBytes); // under the limit on the wire
    for (const char* code : {"51000002", "51000003"}) {
        const Outcome out = lookup(service, QString::fromLatin1(code));
        EXPECT_FALSE(out.product) << code;
        EXPECT_EQ(out.error, serverError) << code;
    }
    // One request for each code, in the order of the loop, so the first is the chunked answer.
    ASSERT_EQ(origin.requests().size(), 2);
    const LoopbackRequest& chunked = origin.requests().first();
    EXPECT_EQ(chunked.answerBytes, chunkedAnswer().size());
    // What the connection took: the limit, and no more than the system's socket buffers.
    EXPECT_LT(chunked.sentBytes, chunked.answerBytes / 2) << chunked.sentBytes << " bytes were sent";
}

// The counterpart of the refused redirect: same host and port, so it is followed. The server sees
// two requests, the one answered with 302 and the one for the product.
TEST_F(BarcodeBoundsTest, ARedirectWithinTheOriginIsFollowed)
{
    const Outcome out = lookup(service, QStringLiteral("30200001"));
    ASSERT_FALSE(out.error) << out.error->toStdString();
    ASSERT_TRUE(out.product);
    EXPECT_EQ(out.product->name, QStringLiteral("Oat Biscuits"));
    EXPECT_EQ(origin.requests().size(), 2);
}

// ---- reading bodies ----

namespace {
// An absent label and a label without a number both come back empty here, so a test that cares
// about the difference has to look at the keys or at the missing list.
std::optional<double> per100(const BarcodeProduct& p, const char* label)
{
    return p.per100g.value(QString::fromLatin1(label));
}
} // namespace

// Of a comma-separated brand list the first entry is taken and trimmed, so " Acme ,Other Co" gives
// "Acme". A number sent as text is read like a number, and an absent serving size becomes an empty
// string.
TEST(BarcodeParseTest, MixedProductReadsTrimmedNamesTextNumbersAndSodiumInMg)
{
    const auto product = BarcodeService::parse(QString::fromUtf8(
        R"({"status":1,"product":{"product_name":"  Crunchy Granola  ","brands":" Acme ,Other Co",
            "serving_quantity":"40","nutriments":{"energy-kcal_100g":420,"sodium_100g":0.25}}})"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Crunchy Granola"));
    EXPECT_EQ(product->brand, QStringLiteral("Acme"));
    EXPECT_EQ(product->servingSize, QString());
    EXPECT_EQ(product->servingQuantity, 40.0);
    EXPECT_EQ(per100(*product, "Calories"), 420.0);
    EXPECT_EQ(per100(*product, "Sodium"), 250.0);
    // All eight labels are present even though the body has just two nutrients, and their order,
    // which is not alphabetical, is part of the comparison.
    EXPECT_EQ(product->per100g.keys(), (QStringList{"Calories", "Protein", "Fat", "Carbohydrates", "Fibre", "Sugar",
                                                    "Sodium", "Saturated fat"}));
    // The eight labels without Calories and Sodium, in the same order.
    EXPECT_EQ(product->missing, (QStringList{"Protein", "Fat", "Carbohydrates", "Fibre", "Sugar", "Saturated fat"}));
}

// Text is accepted if it is a plain number once trimmed; a unit, a boolean or a list gives no
// value and no exception. The words "nan" and "inf" matter because number parsers commonly accept
// them, and they would put a non-finite value into the product.
TEST(BarcodeParseTest, NumberReadingTable)
{
    struct Case {
        const char* value; // JSON of "fat_100g"
        std::optional<double> fat;
    };
    const Case cases[] = {
        {"12.5", 12.5},
        {"3", 3.0},
        {"\" 7.25 \"", 7.25},
        {"\"7 g\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"null", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {"\"nan\"", std::nullopt},
        {"\"inf\"", std::nullopt},
    };
    for (const Case& c : cases) {
        // The table's value is pasted into the JSON as it stands, so the quotes written in a row
        // decide whether the reader meets a number or a text.
        const QString body = QStringLiteral(R"({"status":1,"product":{"nutriments":{"fat_100g":%1}}})")
                                 .arg(QString::fromLatin1(c.value));
        const auto product = BarcodeService::parse(body);
        ASSERT_TRUE(product) << c.value;
        EXPECT_EQ(per100(*product, "Fat"), c.fat) << c.value;
        // A label is listed as missing exactly when it has no value; the two must not drift apart.
        EXPECT_EQ(product->missing.contains(QStringLiteral("Fat")), !c.fat) << c.value;
    }
}

// A zero or negative quantity is treated as absent, whether sent as a number or as text, and the
// rest of the product is still returned.
TEST(BarcodeParseTest, ServingQuantityOnlyAboveZero)
{
    struct Case {
        const char* value;
        std::optional<double> quantity;
    };
    const Case cases[] = {{"0", std::nullopt},     {"-5", std::nullopt},      {"\"abc\"", std::nullopt},
                          {"\"0\"", std::nullopt}, {"\"nan\"", std::nullopt}, {"28.5", 28.5},
                          {"\" 15 \"", 15.0}};
    for (const Case& c : cases) {
        const auto product = BarcodeService::parse(
            QStringLiteral(R"({"status":1,"product":{"serving_quantity":%1}})").arg(QString::fromLatin1(c.value)));
        ASSERT_TRUE(product) << c.value;
        EXPECT_EQ(product->servingQuantity, c.quantity) << c.value;
    }
}

// 1700 kJ must not appear as 1700 calories, and the generic energy field is not used as a
// substitute either. With salt ignored too, none of the eight nutrients has a value.
TEST(BarcodeParseTest, EnergyOnlyInKilojoulesLeavesCaloriesMissing)
{
    const auto product = BarcodeService::parse(QStringLiteral(
        R"({"status":1,"product":{"nutriments":{"energy-kj_100g":1700,"energy_100g":1700,"salt_100g":1}}})"));
    ASSERT_TRUE(product);
    EXPECT_EQ(per100(*product, "Calories"), std::nullopt);
    EXPECT_EQ(per100(*product, "Sodium"), std::nullopt); // salt is not converted either
    EXPECT_EQ(product->missing.size(), 8);
}

// 1e306 g times 1000 would be 1e309, above the largest double of about 1.8e308, and -1e307
// overflows the same way to minus infinity. The check therefore has to hold for the converted
// value, for both signs and for numbers sent as text.
TEST(BarcodeParseTest, SodiumBeyondTheRangeOfMilligramsIsMissing)
{
    // Finite in grams, infinite once converted: a stored food must never get an infinity.
    for (const char* grams : {"1e306", "\"-1e307\""}) {
        const auto product =
            BarcodeService::parse(QStringLiteral(R"({"status":1,"product":{"nutriments":{"sodium_100g":%1}}})")
                                      .arg(QString::fromLatin1(grams)));
        ASSERT_TRUE(product) << grams;
        EXPECT_EQ(per100(*product, "Sodium"), std::nullopt) << grams;
        EXPECT_TRUE(product->missing.contains(QStringLiteral("Sodium"))) << grams;
    }
}

// A status of 1.0 counts as 1 and a numeric name is turned into text. Null is treated like an
// absent field, also for the nutrients, where other wrong types make the reader throw.
TEST(BarcodeParseTest, TextFieldsOfOtherTypesAndNull)
{
    const auto product = BarcodeService::parse(QStringLiteral(
        R"({"status":1.0,"product":{"product_name":12345,"brands":null,"serving_size":" 1 cup ","nutriments":null}})"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("12345"));
    EXPECT_EQ(product->brand, QString());
    EXPECT_EQ(product->servingSize, QStringLiteral("1 cup"));
    EXPECT_EQ(product->missing.size(), 8);
}

// These bodies are readable JSON, so the result is empty and nothing is thrown. A status of 0 wins
// over a product that is present, and the text "1" does not count as the number 1.
TEST(BarcodeParseTest, BodiesWithoutAProductGiveNothing)
{
    for (const char* body : {R"({"status":0,"product":{}})", R"({"status":"1","product":{}})", R"({"status":1})",
                             R"({"status":1,"product":"x"})", R"([1,2])", R"("text")"}) {
        EXPECT_FALSE(BarcodeService::parse(QString::fromLatin1(body))) << body;
    }
}

// Unlike a product of the wrong type, which counts as no product, a list or text in place of the
// nutrients is an error. The exception's type is left open here.
TEST(BarcodeParseTest, UnreadableBodiesThrow)
{
    for (const char* body :
         {"not json", R"({"status":1,"product":{"nutriments":[1]}})", R"({"status":1,"product":{"nutriments":"x"}})"}) {
        EXPECT_ANY_THROW(BarcodeService::parse(QString::fromLatin1(body))) << body;
    }
}

// An answer nested far deeper than any product is refused while it is read, wherever the
// nesting sits, and the lookup fails with its message; nesting within the stored documents'
// limit is still read.
TEST(BarcodeParseTest, AnswersNestedPastTheDocumentLimitAreRefused)
{
    // A depth of 2 gives "[[]]".
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    // Staying under the body limit matters: a larger body would be refused for its size, with
    // another message, before its nesting was read.
    const QByteArray deep = nested(1500000); // 3 MB, under the body limit
    const QByteArray product = R"("product":{"product_name":"Oats","nutriments":{"fat_100g":7}})";
    // The nesting sits in a field the reader has no use for, next to a complete product, then
    // inside a field it does read, then at the top level. The first shows that the depth is
    // checked even in data that would be ignored.
    const QByteArray bodies[] = {
        R"({"status":1,)" + product + R"(,"extra":)" + deep + "}",
        R"({"status":1,"product":{"product_name":)" + deep + "}}",
        deep,
    };
    for (const QByteArray& body : bodies) {
        // The start of the body is enough to tell the cases apart and keeps 3 MB out of a failure
        // message.
        EXPECT_THROW(BarcodeService::parse(QString::fromLatin1(body)), std::runtime_error)
            << body.left(40).toStdString();
        FakeHttpClient client;
        client.answer = {200, body, {}};
        // Through the service the exception turns into the same message as for any other
        // unreadable body.
        EXPECT_EQ(lookup(BarcodeService(client), QStringLiteral("12345678")).error,
                  QStringLiteral("We couldn't reach the food database. Check your connection and try again, or enter "
                                 "the food manually."));
    }
    // Sixty lists inside the outer object make 61 levels, which must not keep the product beside
    // them from being read.
    const auto withinLimit =
        BarcodeService::parse(QString::fromLatin1(R"({"status":1,)" + product + R"(,"extra":)" + nested(60) + "}"));
    ASSERT_TRUE(withinLimit);
    EXPECT_EQ(withinLimit->name, QStringLiteral("Oats"));
    EXPECT_EQ(per100(*withinLimit, "Fat"), 7.0);
}
