// Opening links through the platform seam, and the toast when that fails.
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/open_url.h"

#include "support/fake_url_opener.h"
#include "support/ui_fixture.h"

#include <QLabel>

#include <memory>

namespace {

// Sends links through openUrl() while a fake opener stands in for the desktop, so nothing is
// really launched. The fake records the links it was given and can be told to fail. A failure has
// to end in a toast on the host that openUrl() finds from the context label, and the completion
// callback is counted in both outcomes.
class OpenUrlTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        context = new QLabel(window.get());
        host = new ToastHost(window.get());
        window->show();
    }
    std::unique_ptr<QWidget> window;
    QLabel* context = nullptr;
    ToastHost* host = nullptr;
    // Constructed with the fixture, before SetUp() runs, so the fake is in place before any link
    // is opened.
    ScopedUrlOpener opener;
};

TEST_F(OpenUrlTest, OpensTheLinkQuietly)
{
    int done = 0;
    openUrl(context, QStringLiteral("https://world.openfoodfacts.org/"), [&] { ++done; });
    ASSERT_EQ(opener.fake().opened.size(), 1);
    EXPECT_EQ(opener.fake().opened[0], QUrl(QStringLiteral("https://world.openfoodfacts.org/")));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(host->currentBar());
}

TEST_F(OpenUrlTest, FailedOpenShowsTheLinkInAToast)
{
    opener.fake().succeed = false;
    int done = 0;
    openUrl(context, QStringLiteral("https://example.org/help"), [&] { ++done; });
    EXPECT_EQ(host->currentMessage(), QStringLiteral("Couldn't open the link. Please visit https://example.org/help"));
    // The callback also runs after a failure, and once only, so a caller can rely on it to go on.
    EXPECT_EQ(done, 1);
}

TEST_F(OpenUrlTest, TextThatIsNoLinkCountsAsAFailedOpen)
{
    for (const QString& text :
         {QStringLiteral("not a link"), QStringLiteral(""), QStringLiteral("http://exa mple.org")}) {
        openUrl(context, text);
        EXPECT_EQ(host->currentMessage(), openUrlFailedMessage(text)) << text.toStdString();
    }
    // The opener still reports success here, so an empty record proves that these texts were
    // turned down before reaching it.
    EXPECT_TRUE(opener.fake().opened.isEmpty());
}

TEST_F(OpenUrlTest, SeamComesBackAfterTheFake)
{
    // install() returns the opener it replaces, here the fake.
    auto replaced = UrlOpener::install(nullptr); // the desktop opener
    EXPECT_EQ(replaced.get(), &opener.fake());
    EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(&UrlOpener::current()), nullptr);
    // Puts the fake back, so the fixture ends with the same opener it began with.
    UrlOpener::install(replaced);
    EXPECT_EQ(&UrlOpener::current(), &opener.fake());
}

} // namespace
