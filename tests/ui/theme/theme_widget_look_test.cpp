// The fonts, palettes and sizes the theme gives widgets, and that it gives them again when
// the text size or the mode changes; and that the application styles its widgets without
// any style sheet.
#include "support/contrast.h"
#include "support/ui_fixture.h"
#include "ui/app_window_fixture.h"
#include "ui/common/page/navigator.h"
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/history/nutrition_details_screen.h"
#include "ui/planner/planner_screen.h"
#include "ui/search/search_screen.h"
#include "ui/settings/settings_screen.h"
#include "ui/shopping/shopping_screen.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_style.h"
#include "ui/theme/theme_switcher.h"
#include "ui/trackers/water_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <memory>

namespace {

class ThemeWidgetLookTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window_ = std::make_unique<QWidget>();
        window_->setAutoFillBackground(true);
        column_ = new QVBoxLayout(window_.get());
        window_->resize(400, 600);
    }
    template <typename W>
    W* add(W* widget)
    {
        column_->addWidget(widget);
        return widget;
    }
    void showWindow()
    {
        window_->show();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> window_;
    QVBoxLayout* column_ = nullptr;
};

QLabel* label(const QString& text, std::optional<TdTextRole> role = {}, std::optional<TdTextTone> tone = {})
{
    auto* l = new QLabel(text);
    if (role)
        TdTheme::setTextRole(l, *role);
    if (tone)
        TdTheme::setTextTone(l, *tone);
    return l;
}

TEST_F(ThemeWidgetLookTest, FontsByRoleAndComponentFollowTheTextSize)
{
    QLabel* title = add(label(QStringLiteral("Dinner"), TdTextRole::titleLarge));
    QLabel* bold = add(label(QStringLiteral("2,100 kcal"), TdTextRole::bodyMedium));
    TdTheme::setTextWeight(bold, QFont::Bold);
    auto* button = add(new QPushButton(QStringLiteral("Save")));
    auto* field = add(new QLineEdit);
    auto* combo = add(new QComboBox);
    auto* tabs = add(new QTabBar);
    tabs->addTab(QStringLiteral("Recent"));
    showWindow();

    struct Expected {
        QWidget* widget;
        int size;
        int weight;
    };
    const auto check = [&](double scale) {
        SCOPED_TRACE(scale);
        const Expected expected[] = {
            {title, 22, 700}, {bold, 14, 700}, {button, 15, 600}, {field, 16, 400}, {combo, 16, 400}, {tabs, 14, 600},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.widget->metaObject()->className());
            EXPECT_EQ(e.widget->font().pixelSize(), int(std::lround(e.size * scale)));
            EXPECT_EQ(e.widget->font().weight(), e.weight);
            EXPECT_EQ(e.widget->font().family(), QStringLiteral("Roboto"));
        }
    };
    check(1.0);
    const int titleHeight = title->sizeHint().height();

    TdThemeSwitcher switcher(*qApp);
    switcher.setHighContrast(false);
    switcher.setTextScale(2.0);
    check(2.0);
    EXPECT_GT(title->sizeHint().height(), titleHeight * 3 / 2);
    switcher.setTextScale(1.25);
    check(1.25);
    // A role changed afterwards is in the current size too.
    TdTheme::setTextRole(title, TdTextRole::bodySmall);
    EXPECT_EQ(title->font().pixelSize(), int(std::lround(13 * 1.25)));
}

// A window measured right after a change of text size, before the event loop has run (a kept
// dialog opened again), measures its text in the new size, with or without a role.
TEST_F(ThemeWidgetLookTest, AHiddenWindowHasTheNewTextSizeAtOnce)
{
    QLabel* plain = add(label(QStringLiteral("Breakfast")));
    QLabel* titled = add(label(QStringLiteral("Dinner"), TdTextRole::titleLarge));
    window_->ensurePolished();
    for (QWidget* widget : window_->findChildren<QWidget*>())
        widget->ensurePolished();
    const int plainHeight = plain->sizeHint().height();
    const int windowHeight = window_->minimumSizeHint().height();

    applyTheme(*qApp, buildTheme(true, 2.0));
    EXPECT_EQ(plain->font().pixelSize(), 28);
    EXPECT_EQ(titled->font().pixelSize(), 44);
    EXPECT_EQ(argbName(plain->palette().color(QPalette::WindowText)), argbName(buildTheme(true).colors.onSurface));
    EXPECT_GT(plain->sizeHint().height(), plainHeight * 3 / 2);
    EXPECT_GT(window_->minimumSizeHint().height(), windowHeight * 3 / 2);
}

// A view that paints its text in the current styles and is as tall as two title lines.
class PaintedTextProbe : public QWidget {
public:
    PaintedTextProbe()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    static int wanted() { return qRound(2 * TdTheme::text()[TdTextRole::titleLarge].lineHeightPixels()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return wanted(); }
    QSize sizeHint() const override { return {40, wanted()}; }
};

// A widget that measures the column it stands in when the style changes, as a calendar
// measures itself.
class MeasuringNeighbour : public QWidget {
protected:
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            (void)parentWidget()->minimumSizeHint();
    }
};

// Measured while the new theme is being installed, such views keep no height of the old text
// size: once it is current they are measured again.
TEST_F(ThemeWidgetLookTest, ViewsPaintingTheirTextAreMeasuredAgainInTheNewTextSize)
{
    QList<PaintedTextProbe*> probes;
    for (int i = 0; i < 20; ++i) {
        probes.append(add(new PaintedTextProbe));
        if (i % 4 == 0)
            add(new MeasuringNeighbour);
    }
    window_->resize(400, 1800);
    showWindow();
    const int before = probes.first()->height();
    ASSERT_EQ(before, PaintedTextProbe::wanted());

    applyTheme(*qApp, buildTheme(false, 2.0));
    QApplication::processEvents();
    ASSERT_GT(PaintedTextProbe::wanted(), before * 3 / 2);
    for (qsizetype i = 0; i < probes.size(); ++i)
        EXPECT_EQ(probes[i]->height(), PaintedTextProbe::wanted()) << i;
}

TEST_F(ThemeWidgetLookTest, TonesFollowTheHighContrastSwitchAndGoWithTheirProperty)
{
    struct ToneCase {
        TdTextTone tone;
        QColor TdColors::*own; // null: a colour of the scheme
        QColor TdColorScheme::*scheme;
    };
    const ToneCase cases[] = {
        {TdTextTone::muted, &TdColors::muted, nullptr},          {TdTextTone::warning, &TdColors::warning, nullptr},
        {TdTextTone::success, &TdColors::success, nullptr},      {TdTextTone::error, nullptr, &TdColorScheme::error},
        {TdTextTone::primary, nullptr, &TdColorScheme::primary},
    };
    QList<QLabel*> labels;
    for (const ToneCase& c : cases)
        labels.append(add(label(QStringLiteral("430 kcal left"), TdTextRole::titleLarge, c.tone)));
    QLabel* plain = add(label(QStringLiteral("plain")));
    showWindow();

    const auto expectTones = [&](const ThemeData& theme) {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(textToneName(cases[i].tone).toStdString());
            const QColor colour = cases[i].own ? theme.td.*cases[i].own : theme.colors.*cases[i].scheme;
            EXPECT_EQ(argbName(labels[i]->palette().color(QPalette::WindowText)), argbName(colour));
            // A disabled label keeps its tone.
            EXPECT_EQ(argbName(labels[i]->palette().color(QPalette::Disabled, QPalette::WindowText)), argbName(colour));
        }
        EXPECT_EQ(argbName(plain->palette().color(QPalette::WindowText)), argbName(theme.colors.onSurface));
    };
    TdThemeSwitcher switcher(*qApp);
    switcher.setHighContrast(false);
    expectTones(buildTheme(false));
    // Under the fading picture the labels already carry the new colours (the application's
    // own reach the others through the event loop).
    switcher.setHighContrast(true);
    ASSERT_TRUE(switcher.isAnimating());
    QApplication::processEvents();
    expectTones(buildTheme(true));
    switcher.seek(1.0);
    const QImage picture = window_->grab().toImage();
    EXPECT_EQ(argbName(inkIn(picture, labels[0]->geometry()).ink), argbName(TdColors::highContrast().muted));

    // Without its tone a label is in the text colour again, and follows the next change.
    labels[0]->setProperty(TdTheme::textToneProperty, QVariant());
    TdTheme::restyle(labels[0]);
    QApplication::processEvents();
    EXPECT_EQ(argbName(labels[0]->palette().color(QPalette::WindowText)), argbName(buildTheme(true).colors.onSurface));
    switcher.setHighContrast(false);
    switcher.seek(1.0);
    QApplication::processEvents();
    EXPECT_EQ(argbName(labels[0]->palette().color(QPalette::WindowText)), argbName(buildTheme(false).colors.onSurface));
}

TEST_F(ThemeWidgetLookTest, StruckLabelsAndTallButtonsKeepThatThroughAChangeOfTheme)
{
    QLabel* item = add(label(QStringLiteral("Olive oil"), TdTextRole::bodyLarge));
    auto* tall = add(new QPushButton(QStringLiteral("Next step")));
    TdTheme::setButtonHeight(tall, 60);
    auto* plain = add(new QPushButton(QStringLiteral("Back")));
    showWindow();
    EXPECT_FALSE(item->font().strikeOut());
    item->setProperty("struck", true);
    TdTheme::restyle(item);
    EXPECT_TRUE(item->font().strikeOut());
    EXPECT_EQ(tall->height(), 60);
    EXPECT_EQ(plain->height(), 48);

    applyTheme(*qApp, buildTheme(true, 1.5));
    QApplication::processEvents();
    EXPECT_TRUE(item->font().strikeOut());
    EXPECT_EQ(item->font().pixelSize(), 24);
    EXPECT_EQ(tall->height(), 60);
    item->setProperty("struck", false);
    TdTheme::restyle(item);
    EXPECT_FALSE(item->font().strikeOut());
}

class ThemeScreensTest : public AppWindowTest {};

// A widget with a style sheet of its own, or an application one, brings the style sheet's
// matching back for every widget under it.
TEST_F(ThemeScreensTest, NoWidgetOfTheBuiltScreensHasAStyleSheet)
{
    openOnboarded({1200, 800});
    for (int tab = 0; tab < Shell::tabCount; ++tab) {
        shell()->select(tab);
        settle();
    }
    Navigator* navigator = app->navigator();
    for (Page* page : std::initializer_list<Page*>{new SettingsScreen, new WhatCanIEatScreen, new SearchScreen,
                                                   new NutritionDetailsScreen, new PlannerScreen, new ShoppingScreen,
                                                   new WaterScreen}) {
        navigator->push(page);
        settle();
    }
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    const QList<QWidget*> widgets = app->findChildren<QWidget*>();
    ASSERT_GT(widgets.size(), 500);
    for (const QWidget* widget : widgets) {
        EXPECT_TRUE(widget->styleSheet().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        EXPECT_TRUE(qobject_cast<TdStyle*>(widget->style()))
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

} // namespace
