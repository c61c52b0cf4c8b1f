#pragma once
// Shared by the widget tests: the normal theme applied, and PNGs of views written under the
// build folder (<build>/screens/<name>.png) for a person to look at.
#include "core/theme.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
    void TearDown() override { applyTheme(*qApp, buildTheme(false)); }
};

// Shows `view` at `size` (or its own size), lets the layouts settle and grabs it.
inline QString saveScreen(QWidget* view, const QString& name, QSize size = {})
{
    if (size.isValid())
        view->resize(size);
    view->show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QString dir = QStringLiteral(TANDELO_BINARY_DIR "/screens");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(view->grab().save(path)) << path.toStdString();
    return path;
}
