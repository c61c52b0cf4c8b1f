// What the window tells about the data on disk: a save that keeps failing (once, again only
// after a success and a new failure), and damaged data found at start-up.
#include "data/app_state/document_names.h"
#include "ui/app_window_fixture.h"

#include "data/app_state/app_state.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/shell/storage_notices.h"

#include "support/file_size_limit.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

class StorageNoticesTest : public AppWindowTest {
protected:
    QString shownMessage() const { return ToastHost::of(app.get())->currentMessage(); }
    void writeDataFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(tmp.path() + QStringLiteral("/data"));
        QFile f(tmp.path() + QStringLiteral("/data/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A change and the flush the save timer would run.
    void changeAndSave(const QString& note)
    {
        state->setNote(QStringLiteral("2025-03-05"), note);
        state->flush();
        settle();
    }
};

const QString diskFull = QStringLiteral(
    "Your data couldn't be saved: No space left on device. Your changes are kept and will be saved when possible.");

} // namespace

TEST(StorageNoticesText, NamesTheReasonOnceAsASentence)
{
    EXPECT_EQ(StorageNotices::saveFailedMessage(QStringLiteral("No space left on device")), diskFull);
    EXPECT_EQ(StorageNotices::saveFailedMessage(QStringLiteral("Permission denied. ")),
              QStringLiteral("Your data couldn't be saved: Permission denied. Your changes are kept and will be saved "
                             "when possible."));
    EXPECT_TRUE(StorageNotices::recoveryMessage({}).isEmpty());
}

TEST_F(StorageNoticesTest, ASaveThatKeepsFailingIsToldOnceUntilASaveSucceeds)
{
    openOnboarded({900, 700});
    ops->failAt = FailingFileOps::Step::write; // the disk is full

    changeAndSave(QStringLiteral("first"));
    EXPECT_EQ(shownMessage(), diskFull);
    saveScreen(app.get(), QStringLiteral("storage_save_failed"));
    ToastHost::of(app.get())->dismiss();
    // Failing again, and again: the user knows already.
    changeAndSave(QStringLiteral("second"));
    changeAndSave(QStringLiteral("third"));
    EXPECT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
    EXPECT_EQ(state->dirtyDocuments(), QStringList{"logs"});

    // Room again: the retry saves what the user did meanwhile.
    ops->failAt = FailingFileOps::Step::none;
    changeAndSave(QStringLiteral("fourth"));
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    EXPECT_EQ(store().read("logs").value_or(Json::object())["notes"]["2025-03-05"], "fourth");

    // A new failure after that success is told again; the next success takes the notice away.
    ops->failAt = FailingFileOps::Step::write;
    changeAndSave(QStringLiteral("fifth"));
    EXPECT_EQ(shownMessage(), diskFull);
    ops->failAt = FailingFileOps::Step::none;
    changeAndSave(QStringLiteral("sixth"));
    EXPECT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
}

TEST_F(StorageNoticesTest, ASaveNoticeStaysUntilDismissed)
{
    openOnboarded({900, 700});
    ops->failAt = FailingFileOps::Step::rename;
    changeAndSave(QStringLiteral("first"));
    auto* timer = ToastHost::of(app.get())->findChild<QTimer*>(QStringLiteral("toastTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()); // it does not close by itself
    EXPECT_TRUE(shownMessage().startsWith(QStringLiteral("Your data couldn't be saved: rename refused.")));
    auto* dismiss = ToastHost::of(app.get())->currentBar()->findChild<QWidget*>(QStringLiteral("toastDismiss"));
    ASSERT_NE(dismiss, nullptr);
    QTest::mouseClick(dismiss, Qt::LeftButton);
    EXPECT_TRUE(shownMessage().isEmpty());
}

#ifndef _WIN32
// A real file-size limit (ulimit -f) under the program's own start-up settings: the save
// past it fails as on a full disk, is told with the system's reason, leaves no temporary
// file and keeps the change for later, rather than ending the process.
TEST_F(StorageNoticesTest, ASavePastTheFileSizeLimitFailsAndIsTold)
{
    openOnboarded({900, 700});
    changeAndSave(QStringLiteral("short"));
    {
        const FileSizeLimit limit(4096);
        changeAndSave(QString(20000, QLatin1Char('x')));
    }
    EXPECT_EQ(shownMessage(), StorageNotices::saveFailedMessage(QStringLiteral("File too large")));
    EXPECT_EQ(state->dirtyDocuments(), QStringList{"logs"});
    EXPECT_EQ(store().read("logs").value_or(Json::object())["notes"]["2025-03-05"], "short");
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/data")).entryList({QStringLiteral("*.tmp")}).isEmpty());
    state->flush(); // the limit lifted, the kept change is saved
    EXPECT_EQ(store().read("logs").value_or(Json::object())["notes"]["2025-03-05"].get<std::string>().size(), 20000);
}
#endif

TEST_F(StorageNoticesTest, AnEarlierCopyUsedAtStartUpIsToldOnce)
{
    const QByteArray profile = R"({"profile":{"firstName":"Ana","onboarded":true}})";
    writeDataFile(QStringLiteral("profile.json.bak"), profile);
    writeDataFile(QStringLiteral("profile.json"), profile.left(30)); // cut short
    open({900, 700});
    EXPECT_EQ(app->home(), TandeloApp::Home::shell);
    EXPECT_EQ(shownMessage(), QStringLiteral("Your latest saved data couldn't be read, so an earlier copy was used. "
                                             "Your most recent changes may be missing."));
    saveScreen(app.get(), QStringLiteral("storage_earlier_copy"));

    // A reload later (after a restore) tells nothing new.
    ToastHost::of(app.get())->dismiss();
    state->reload();
    settle();
    EXPECT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
}

TEST_F(StorageNoticesTest, DamagedDataSetAsideIsToldWhenTheWindowSawTheLoad)
{
    writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
    writeDocument(DocumentName::diary, "[1,2,3]");
    open({900, 700}, /*load=*/false);
    EXPECT_TRUE(shownMessage().isEmpty());
    state->load();
    settle();
    EXPECT_EQ(shownMessage(),
              QStringLiteral("Some of your saved data couldn't be read and was set aside, so that part starts empty."));
}

TEST_F(StorageNoticesTest, TheSaveNoticeWrapsAtTheLargestTextScale)
{
    writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true,"textScale":2}})");
    open({600, 700});
    ops->failAt = FailingFileOps::Step::write;
    changeAndSave(QStringLiteral("first"));
    QFrame* bar = ToastHost::of(app.get())->currentBar();
    ASSERT_NE(bar, nullptr);
    auto* label = bar->findChild<QLabel*>(QStringLiteral("toastMessage"));
    ASSERT_NE(label, nullptr);
    // Every line of the message fits in the bar, which stays inside the window.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_TRUE(app->rect().contains(bar->mapTo(app.get(), bar->rect().bottomRight())));
    saveScreen(app.get(), QStringLiteral("storage_save_failed_2x"));
}

TEST_F(StorageNoticesTest, SoundDataAtStartUpTellsNothing)
{
    openOnboarded({900, 700});
    EXPECT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
}
