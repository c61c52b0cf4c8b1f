// Test entry point: every test runs headless, with the shipped fonts, in a process set up
// as the program's own start-up sets it up, and never touches the user's real data folder.
#include "data/store/oversized_writes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    letOversizedWritesFail();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationName(QStringLiteral("Tandelo"));
    for (const char* face : {"regular", "bold", "italic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/roboto-%1.ttf").arg(QLatin1String(face)));
    QApplication::setFont(QFont(QStringLiteral("Roboto")));

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
