// Test entry point: every test runs headless, with the shipped fonts, in a process set up
// as the program's own start-up sets it up, and never touches the user's real data folder
// or settings. Like the program, it exits only once every other thread has ended.
#include "data/services/process_threads.h"
#include "data/store/oversized_writes.h"
#include "ui/common/behaviour/accessible_interfaces.h"
#include "ui/common/text_icon/shipped_fonts.h"

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The settings (the window's place, the dialogs' folder) start empty for every test.
class EmptySettingsForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QSettings().clear(); }
};

} // namespace

int main(int argc, char** argv)
{
    // First, so that it runs after everything made below has gone: threads still on their
    // way out at exit can bring down the leak check.
    waitForOtherThreadsAtExit();
    letOversizedWritesFail();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // The settings of this run only, in a file even where the native ones are the registry.
    const QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationName(QStringLiteral("Tandelo"));
    addShippedFonts();
    QApplication::setFont(QFont(QStringLiteral("Roboto")));
    installAccessibleInterfaces(); // as the program installs them

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptySettingsForEachTest);
    return RUN_ALL_TESTS();
}
