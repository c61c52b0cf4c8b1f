#pragma once
// Shared by the widget tests: the normal theme applied, and PNGs of views written under the
// build folder (<build>/screens/<name>.png) for a person to look at.
#include "support/test_paths.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
    void TearDown() override { applyTheme(*qApp, buildTheme(false)); }
};

inline QString screenPath(const QString& name)
{
    const QString dir = testBuildDir() + QStringLiteral("/screens");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Shows `view` at `size` (or its own size), lets the layouts settle and grabs it.
inline QString saveScreen(QWidget* view, const QString& name, QSize size = {})
{
    if (size.isValid())
        view->resize(size);
    view->show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QString path = screenPath(name);
    EXPECT_TRUE(view->grab().save(path)) << path.toStdString();
    return path;
}

// A plain page of `width` holding the views in a column, as a screen would show them.
class ScreenPage : public QWidget {
public:
    explicit ScreenPage(int width, int spacing = 12)
    {
        setAutoFillBackground(true);
        column_ = new QVBoxLayout(this);
        column_->setContentsMargins(16, 16, 16, 16);
        column_->setSpacing(spacing);
        setFixedWidth(width);
    }
    template <typename W>
    W* add(W* widget, Qt::Alignment alignment = {})
    {
        column_->addWidget(widget, 0, alignment);
        return widget;
    }
    QVBoxLayout* column() const { return column_; }
    // Lays the page out at its natural height for its width.
    void settle()
    {
        column_->activate();
        const int height = column_->totalHeightForWidth(width());
        resize(width(), height > 0 ? height : sizeHint().height());
        show();
    }

private:
    QVBoxLayout* column_;
};

// The page that `build` fills, saved at the normal and at twice the text size
// (<name>_1x, <name>_2x), for views whose text must fit at both. `check` looks at each page
// before it goes. The normal theme is back afterwards.
inline void saveAtTextScales(const QString& name, int width, const std::function<void(ScreenPage&)>& build,
                             const std::function<void(ScreenPage&, double)>& check = {})
{
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        ScreenPage page(width);
        build(page);
        page.settle();
        QApplication::processEvents();
        if (check)
            check(page, scale);
        saveScreen(&page, name + (scale == 1.0 ? QStringLiteral("_1x") : QStringLiteral("_2x")));
    }
    applyTheme(*qApp, buildTheme(false));
}
