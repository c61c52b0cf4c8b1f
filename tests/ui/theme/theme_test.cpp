// The theme: fixed colours and scheme roles of both modes, type scale, the style as widgets
// see it, and the animated change of mode.
#include "support/contrast.h"
#include "support/test_paths.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// QFont keeps letter spacing in 1/64 pixel steps.
constexpr double kSpacingStep = 1.0 / 64;

// Qt warnings raised while the object lives (the offscreen platform's own note aside).
class WarningCollector {
public:
    // The message handler is one process-wide function pointer, so installing returns whatever was
    // active before and the destructor puts it back. Collectors that overlap must therefore end in
    // reverse order of creation, or an outdated handler would stay installed.
    WarningCollector() { previous_ = qInstallMessageHandler(&WarningCollector::handle); }
    ~WarningCollector() { qInstallMessageHandler(previous_); }
    // The list is static because the handler is a plain function without an object to write to. It
    // outlives each collector and construction does not empty it, so a test has to clear it before
    // measuring.
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages are not passed on to the previous handler, so nothing is printed while a
        // collector lives. The exclusion matches by substring, which keeps it independent of the
        // rest of that message's wording.
        if (type >= QtWarningMsg && !message.contains(QLatin1String("propagateSizeHints")))
            warnings().append(message);
    }
    QtMessageHandler previous_;
};

// The theme is application-wide state, so tests that apply one go through this fixture.
class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
    // Resetting afterwards as well keeps a high-contrast or enlarged theme from leaking into a
    // test that does not use this fixture.
    void TearDown() override { applyTheme(*qApp, buildTheme(false)); }
};

// ---- colours ---------------------------------------------------------------------------

struct PaletteCase {
    const char* field;
    // A pointer to member lets one row read the same field from both palettes.
    QColor TdColors::*member;
    // Written as 0xAARRGGBB, so the leading FF is full opacity.
    quint32 normal;
    quint32 highContrast;
};

TEST(TdColorsTest, BothPalettesHoldTheFixedColours)
{
    const PaletteCase cases[] = {
        {"kcal", &TdColors::kcal, 0xFF187C44, 0xFF0B5D2E},
        {"protein", &TdColors::protein, 0xFF1976D2, 0xFF0D47A1},
        {"fat", &TdColors::fat, 0xFFC47800, 0xFF8A4B00},
        {"carbs", &TdColors::carbs, 0xFF2E7D32, 0xFF1B5E20},
        {"fibre", &TdColors::fibre, 0xFF6D4C9F, 0xFF4A2A7A},
        {"water", &TdColors::water, 0xFF0288D1, 0xFF01579B},
        {"exercise", &TdColors::exercise, 0xFFD84315, 0xFF9E2A00},
        {"success", &TdColors::success, 0xFF187C44, 0xFF0B5D2E},
        {"warning", &TdColors::warning, 0xFF9E5E00, 0xFF7A4500},
        {"muted", &TdColors::muted, 0xFF5F6B66, 0xFF26302B},
        {"border", &TdColors::border, 0xFFE1E8E3, 0xFF26302B},
    };
    for (const PaletteCase& c : cases) {
        // The loop shares its two expectations among all the rows, so the trace is what tells
        // which field failed.
        SCOPED_TRACE(c.field);
        // Comparing the names instead of the QColor objects makes a failure print readable hex
        // values.
        EXPECT_EQ(argbName(TdColors::normal().*c.member), argbName(QColor::fromRgba(c.normal)));
        EXPECT_EQ(argbName(TdColors::highContrast().*c.member), argbName(QColor::fromRgba(c.highContrast)));
    }
    // The themes carry exactly these palettes.
    EXPECT_EQ(buildTheme(false).td, TdColors::normal());
    EXPECT_EQ(buildTheme(true).td, TdColors::highContrast());
}

// The comparisons are on addresses: lerp must return a reference to one of its two arguments, not
// a blended copy that happens to be equal.
TEST(TdColorsTest, PaletteSwitchesOnlyAfterTheHalfwayPoint)
{
    const TdColors& from = TdColors::normal();
    const TdColors& to = TdColors::highContrast();
    // Exactly 0.5 still belongs to the starting palette, so the switch condition is "greater
    // than", not "at least".
    for (double t : {0.0, 0.25, 0.5})
        EXPECT_EQ(&TdColors::lerp(from, to, t), &from) << t;
    for (double t : {0.5000001, 0.75, 1.0})
        EXPECT_EQ(&TdColors::lerp(from, to, t), &to) << t;
}

// ---- colour scheme ---------------------------------------------------------------------

TEST(ColorSchemeTest, FixedRolesReplaceTheGeneratedOnesAndTheRestAreGenerated)
{
    struct Override {
        const char* role;
        QColor TdColorScheme::*member;
        quint32 normal;
        quint32 highContrast;
    };
    const Override overrides[] = {
        {"primary", &TdColorScheme::primary, 0xFF117336, 0xFF0B5D2E},
        {"onPrimary", &TdColorScheme::onPrimary, 0xFFFFFFFF, 0xFFFFFFFF},
        {"surface", &TdColorScheme::surface, 0xFFFFFFFF, 0xFFFFFFFF},
        {"onSurface", &TdColorScheme::onSurface, 0xFF16201B, 0xFF000000},
        {"onSurfaceVariant", &TdColorScheme::onSurfaceVariant, 0xFF4A5650, 0xFF1B241F},
        {"outline", &TdColorScheme::outline, 0xFF828F88, 0xFF000000},
        {"outlineVariant", &TdColorScheme::outlineVariant, 0xFFD5DED8, 0xFF26302B},
    };
    for (bool highContrast : {false, true}) {
        const TdColorScheme scheme = buildTheme(highContrast).colors;
        // The generated scheme is the reference for each role missing from the table above, so
        // each mode is checked against its own one.
        const TdColorScheme& generated = highContrast ? kTdGeneratedHighContrastScheme : kTdGeneratedScheme;
        // Walking the full role list, and not just the overrides, also catches a role that was
        // replaced without being listed here.
        for (const TdColorRole& role : kTdColorRoles) {
            SCOPED_TRACE(std::string(role.name) + (highContrast ? " (high contrast)" : " (normal)"));
            // Stays null for a role that has no fixed value; the expected colour then comes from
            // the generated scheme.
            const Override* fixed = nullptr;
            for (const Override& o : overrides)
                fixed = o.member == role.member ? &o : fixed;
            // For primary in normal mode a row is found and 0xFF117336 is expected; for tertiary
            // none is found, so the generated tertiary is expected.
            const QColor expected =
                fixed ? QColor::fromRgba(highContrast ? fixed->highContrast : fixed->normal) : generated.*role.member;
            EXPECT_EQ(argbName(scheme.*role.member), argbName(expected));
        }
    }
}

TEST(ColorSchemeTest, HighContrastSchemeIsGeneratedAtAHigherContrastLevel)
{
    // The generated roles that stay in use pair up with more contrast at the high level.
    struct Pair {
        const char* name;
        QColor TdColorScheme::*background;
        QColor TdColorScheme::*content;
    };
    // None of these roles is in the list of fixed overrides, so the ratios measure the generated
    // colours themselves.
    const Pair pairs[] = {
        {"primary container", &TdColorScheme::primaryContainer, &TdColorScheme::onPrimaryContainer},
        {"secondary container", &TdColorScheme::secondaryContainer, &TdColorScheme::onSecondaryContainer},
        {"tertiary", &TdColorScheme::tertiary, &TdColorScheme::onTertiary},
        {"error", &TdColorScheme::error, &TdColorScheme::onError},
        {"error container", &TdColorScheme::errorContainer, &TdColorScheme::onErrorContainer},
        {"inverse surface", &TdColorScheme::inverseSurface, &TdColorScheme::inverseOnSurface},
    };
    const TdColorScheme normal = buildTheme(false).colors;
    const TdColorScheme contrast = buildTheme(true).colors;
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const double before = contrastRatio(normal.*p.background, normal.*p.content);
        const double after = contrastRatio(contrast.*p.background, contrast.*p.content);
        // 4.5 and 7.0 are the WCAG minimum ratios for normal-size text at levels AA and AAA.
        EXPECT_GE(before, 4.5);
        EXPECT_GE(after, 7.0);
        // Needed besides the two limits: if normal mode already reached 7, both schemes could be
        // identical and still pass them.
        EXPECT_GT(after, before);
    }
}

// Reads go through the static TdTheme accessors after each applyTheme, which shows that the
// accessors follow the applied theme and do not keep earlier values.
TEST_F(ThemeTest, HighContrastSwitchChangesWhatViewsRead)
{
    EXPECT_EQ(argbName(TdTheme::td().muted), QStringLiteral("#FF5F6B66"));
    EXPECT_EQ(argbName(TdTheme::colors().primary), QStringLiteral("#FF117336"));
    EXPECT_EQ(argbName(TdTheme::current().pageBackground), QStringLiteral("#FFF6F9F7"));

    applyTheme(*qApp, buildTheme(true));
    EXPECT_EQ(argbName(TdTheme::td().muted), QStringLiteral("#FF26302B"));
    EXPECT_EQ(argbName(TdTheme::colors().primary), QStringLiteral("#FF0B5D2E"));
    EXPECT_EQ(argbName(TdTheme::current().pageBackground), QStringLiteral("#FFFFFFFF"));
    // The Qt palette has to move together with the TdTheme values, because standard widgets take
    // their colours from it. Window matches the page background and Highlight matches primary.
    EXPECT_EQ(argbName(QApplication::palette().color(QPalette::Window)), QStringLiteral("#FFFFFFFF"));
    EXPECT_EQ(argbName(QApplication::palette().color(QPalette::Highlight)), QStringLiteral("#FF0B5D2E"));
}

TEST(ThemeDataTest, CardsAreFlatterAndBorderedHeavierInHighContrast)
{
    const ThemeData normal = buildTheme(false);
    const ThemeData contrast = buildTheme(true);
    EXPECT_EQ(normal.cardElevation, 1);
    EXPECT_DOUBLE_EQ(normal.cardBorderWidth, 1.0);
    EXPECT_EQ(contrast.cardElevation, 0);
    EXPECT_DOUBLE_EQ(contrast.cardBorderWidth, 1.5);
}

TEST(ThemeDataTest, LerpBlendsSchemeColoursButSwitchesTheRestAfterHalfway)
{
    const ThemeData from = buildTheme(false);
    const ThemeData to = buildTheme(true);

    // At 0.5 the two kinds of value differ: td, the contrast flag and the border width are still
    // those of the start, while scheme colours and the page background are already mixed.
    const ThemeData half = lerpTheme(from, to, 0.5);
    EXPECT_EQ(half.td, from.td);
    EXPECT_FALSE(half.highContrast);
    EXPECT_DOUBLE_EQ(half.cardBorderWidth, 1.0);
    // Primary 0x117336 -> 0x0B5D2E: each channel halfway.
    EXPECT_NEAR(half.colors.primary.red(), (0x11 + 0x0B) / 2.0, 1);
    // Green is (115 + 93) / 2 = 104. The tolerance of 1 leaves the rounding of a channel open.
    EXPECT_NEAR(half.colors.primary.green(), (0x73 + 0x5D) / 2.0, 1);
    EXPECT_NEAR(half.colors.primary.blue(), (0x36 + 0x2E) / 2.0, 1);
    // The page background is blended like a scheme colour: (249 + 255) / 2 = 252.
    EXPECT_NEAR(half.pageBackground.green(), (0xF9 + 0xFF) / 2.0, 1);

    // Just past the middle all the switched values have changed together, so a reader does not see
    // the new palette with the old border width.
    const ThemeData later = lerpTheme(from, to, 0.51);
    EXPECT_EQ(later.td, to.td);
    EXPECT_TRUE(later.highContrast);
    EXPECT_DOUBLE_EQ(later.cardBorderWidth, 1.5);

    const ThemeData end = lerpTheme(from, to, 1.0);
    EXPECT_EQ(argbName(end.colors.primary), argbName(to.colors.primary));
    // The end point must be the target's exact palette, with no rounding left over from blending.
    EXPECT_EQ(end.palette, to.palette);
}

// ---- text styles -----------------------------------------------------------------------

TEST(TextStylesTest, TypeScaleCarriesTheApplicationsChanges)
{
    struct Case {
        TdTextRole role;
        int size;
        int weight;
        double letterSpacing;
        double lineHeight; // 0: the Material scale's own
    };
    const Case cases[] = {
        {TdTextRole::displayLarge, 57, 400, -0.25, 0}, {TdTextRole::headlineMedium, 28, 700, -0.2, 0},
        {TdTextRole::headlineSmall, 24, 700, 0, 0},    {TdTextRole::titleLarge, 22, 700, 0, 0},
        {TdTextRole::titleMedium, 16, 600, 0.15, 0},   {TdTextRole::titleSmall, 14, 600, 0.1, 0},
        {TdTextRole::bodyLarge, 16, 400, 0.5, 1.4},    {TdTextRole::bodyMedium, 14, 400, 0.25, 1.4},
        {TdTextRole::bodySmall, 13, 400, 0.4, 1.35},   {TdTextRole::labelLarge, 14, 600, 0.1, 0},
        {TdTextRole::labelMedium, 12, 500, 0.5, 0},    {TdTextRole::labelSmall, 12, 500, 0.5, 0},
    };
    const TdTextStyles styles = TdTextStyles::standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(textRoleName(c.role).toStdString());
        const TdTextStyle& s = styles[c.role];
        EXPECT_EQ(s.pixelSize, c.size);
        EXPECT_EQ(s.weight, c.weight);
        EXPECT_DOUBLE_EQ(s.letterSpacing, c.letterSpacing);
        // Rows with 0 skip the check, so a change to one of those line heights goes unnoticed
        // here, apart from title-large, which is checked below.
        if (c.lineHeight > 0) {
            EXPECT_DOUBLE_EQ(s.lineHeight, c.lineHeight);
        }
        const QFont font = s.font();
        EXPECT_EQ(font.family(), QStringLiteral("Roboto"));
        EXPECT_EQ(font.pixelSize(), c.size);
        EXPECT_EQ(font.weight(), c.weight);
        // An exact comparison would fail: 0.15 is 9.6 steps of 1/64, and storing it as 9 or 10
        // steps gives about 0.141 or 0.156, both within one step of the request.
        EXPECT_NEAR(font.letterSpacing(), c.letterSpacing, kSpacingStep);
    }
    // A box one title-large line high, as the dashboard's numbers need: 22 x 28/22.
    EXPECT_NEAR(styles[TdTextRole::titleLarge].lineHeightPixels(), 28.0, 1e-9);
    // Contrast mode must not alter the type scale, otherwise layouts would shift when the mode
    // changes.
    EXPECT_EQ(buildTheme(true).text, buildTheme(false).text);
}

TEST(TextStylesTest, RoleNamesRoundTrip)
{
    QStringList names;
    // The cast relies on the roles being numbered from 0 without gaps up to kTdTextRoleCount.
    for (int i = 0; i < kTdTextRoleCount; ++i) {
        const auto role = static_cast<TdTextRole>(i);
        names.append(textRoleName(role));
        // The lookup returns an optional, and an empty one never equals a role, so a name that is
        // not found fails here too.
        EXPECT_EQ(textRoleFromName(names.last()), role);
    }
    // removeDuplicates returns how many entries it dropped; 0 means that no two roles share a
    // name.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(textRoleName(TdTextRole::titleLarge), QStringLiteral("titleLarge"));
    // The lookup is case-sensitive, so a misspelt capital yields no role instead of a near match.
    EXPECT_FALSE(textRoleFromName(u"TitleLarge").has_value());
    EXPECT_FALSE(textRoleFromName(u"").has_value());
}

// ---- the style as widgets see it ------------------------------------------------------

// A small page with one of everything the theme styles.
std::unique_ptr<QWidget> makeSampleWindow()
{
    // Only the window is owned explicitly. Everything below becomes its child through the layouts,
    // so destroying the window destroys the whole page.
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("sampleWindow"));
    window->resize(560, 900);
    auto* page = new QVBoxLayout(window.get());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(12);

    auto* appBar = new QFrame;
    // The dynamic properties are set before the window is shown, so they are already in place when
    // the widgets are first polished.
    appBar->setProperty("component", "appBar");
    auto* appBarRow = new QHBoxLayout(appBar);
    appBarRow->setContentsMargins(16, 12, 16, 12);
    auto* title = new QLabel(QStringLiteral("Theme sample"));
    title->setProperty("textRole", "titleLarge");
    appBarRow->addWidget(title);
    page->addWidget(appBar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(12);
    page->addLayout(body);

    auto* buttons = new QHBoxLayout;
    // Passing null for the component leaves the property unset, which is how the plain push
    // button, the filled one, gets into the sample.
    auto addButton = [&](const QString& text, const char* component, bool enabled = true) {
        auto* b = new QPushButton(text);
        if (component)
            b->setProperty("component", component);
        b->setEnabled(enabled);
        buttons->addWidget(b);
        return b;
    };
    // The object name is the handle by which a test finds this button again; renaming it would
    // make findChild return null there.
    addButton(QStringLiteral("Save"), nullptr)->setObjectName(QStringLiteral("filled"));
    addButton(QStringLiteral("Edit"), "outlinedButton");
    addButton(QStringLiteral("Cancel"), "textButton");
    addButton(QStringLiteral("Delete"), "destructiveButton");
    addButton(QStringLiteral("Off"), nullptr, false);
    buttons->addStretch();
    body->addLayout(buttons);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("card"));
    card->setProperty("component", "card");
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 18);
    auto* cardTitle = new QLabel(QStringLiteral("Today's calories"));
    cardTitle->setProperty("textRole", "titleMedium");
    auto* cardValue = new QLabel(QStringLiteral("1,420 / 1,850 kcal"));
    cardValue->setProperty("textRole", "headlineSmall");
    auto* cardNote = new QLabel(QStringLiteral("430 kcal left"));
    // Two tests look this label up by name to check that the muted tone reaches a widget's
    // palette.
    cardNote->setObjectName(QStringLiteral("muted"));
    cardNote->setProperty("textRole", "bodyMedium");
    cardNote->setProperty("textTone", "muted");
    auto* progress = new QProgressBar;
    // The default range is 0 to 100, so this is 77 percent, matching the label: 1420 / 1850 is
    // about 0.768.
    progress->setValue(77);
    cardColumn->addWidget(cardTitle);
    cardColumn->addWidget(cardValue);
    cardColumn->addWidget(progress);
    cardColumn->addWidget(cardNote);
    body->addWidget(card);

    auto* chips = new QHBoxLayout;
    for (const char* text : {"Breakfast", "Lunch", "Dinner", "Snacks"}) {
        auto* chip = new QPushButton(QString::fromLatin1(text));
        chip->setProperty("component", "chip");
        chip->setCheckable(true);
        // One chip is checked and the others are not, so both looks are on the page.
        chip->setChecked(QLatin1String(text) == QLatin1String("Lunch"));
        chips->addWidget(chip);
    }
    chips->addStretch();
    body->addLayout(chips);

    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Food name"));
    auto* badField = new QLineEdit(QStringLiteral("12..5"));
    // Marks the field as invalid through a property; nothing here validates the text itself.
    badField->setProperty("hasError", true);
    auto* fields = new QHBoxLayout;
    fields->addWidget(field, 1);
    auto* unit = new QComboBox;
    unit->addItems({QStringLiteral("grams"), QStringLiteral("servings")});
    fields->addWidget(unit);
    body->addLayout(fields);
    body->addWidget(badField);

    auto* switches = new QHBoxLayout;
    for (bool on : {true, false}) {
        auto* toggle = new QCheckBox(on ? QStringLiteral("Reminders on") : QStringLiteral("High contrast"));
        toggle->setProperty("component", "switch");
        toggle->setChecked(on);
        switches->addWidget(toggle);
    }
    body->addLayout(switches);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    body->addWidget(slider);

    for (TdTextRole role : {TdTextRole::headlineMedium, TdTextRole::titleSmall, TdTextRole::bodyLarge,
                            TdTextRole::bodySmall, TdTextRole::labelLarge, TdTextRole::labelSmall}) {
        auto* sample = new QLabel(textRoleName(role) + QStringLiteral(" — Grilled salmon, 2 servings"));
        // The role names come from textRoleName, so the property values cannot drift from the
        // spelling that textRoleFromName accepts.
        sample->setProperty("textRole", textRoleName(role));
        body->addWidget(sample);
    }

    auto* snackBar = new QFrame;
    snackBar->setProperty("component", "snackBar");
    auto* snackRow = new QHBoxLayout(snackBar);
    snackRow->addWidget(new QLabel(QStringLiteral("Entry deleted")), 1);
    auto* undo = new QPushButton(QStringLiteral("Undo"));
    undo->setProperty("component", "snackBarAction");
    snackRow->addWidget(undo);
    body->addWidget(snackBar);
    // The stretch takes up the spare height, which keeps the divider and the navigation bar at the
    // bottom edge.
    page->addStretch();

    auto* divider = new QFrame;
    divider->setProperty("component", "divider");
    page->addWidget(divider);
    auto* navBar = new QFrame;
    navBar->setProperty("component", "navBar");
    auto* navRow = new QHBoxLayout(navBar);
    for (const char* text : {"Home", "Diary", "Recipes", "More"}) {
        auto* item = new QToolButton;
        item->setObjectName(QStringLiteral("nav%1").arg(QLatin1String(text)));
        item->setText(QString::fromLatin1(text));
        item->setProperty("component", "navBarItem");
        item->setCheckable(true);
        // Auto-exclusion works among buttons with the same parent. The row's layout belongs to
        // navBar, so the four items form one group and checking one unchecks the others.
        item->setAutoExclusive(true);
        item->setChecked(QLatin1String(text) == QLatin1String("Home"));
        // An expanding horizontal policy lets the four items share the width of the bar.
        item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        navRow->addWidget(item);
    }
    page->addWidget(navBar);
    // The window is handed over hidden; the caller decides when to show it, and with that when the
    // theme in force is first painted.
    return window;
}

TEST_F(ThemeTest, ThemeAppliesWithoutWarningsAndReachesTheWidgets)
{
    for (bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "normal");
        const ThemeData theme = buildTheme(highContrast);

        // Installed before applyTheme, so warnings from applying the theme are caught as well as
        // those from polishing and painting.
        WarningCollector collector;
        // Without this the second pass would start with whatever the first one had left in the
        // shared list.
        WarningCollector::warnings().clear();
        applyTheme(*qApp, theme);
        // Declared after the collector and so destroyed before it, while the handler is still
        // installed.
        auto window = makeSampleWindow();
        window->show();
        // Lets the pending show and layout events run, so that sizes and palettes below are the
        // final ones.
        QApplication::processEvents();
        (void)window->grab(); // paints every widget
        EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join('\n').toStdString();

        // The theme's colours and sizes reached the widgets.
        auto* muted = window->findChild<QLabel*>(QStringLiteral("muted"));
        // Reading the palette back from the widget proves that the tone was resolved for this
        // label, not merely that the theme holds the colour.
        EXPECT_EQ(argbName(muted->palette().color(QPalette::WindowText)), argbName(theme.td.muted));
        auto* filled = window->findChild<QPushButton*>(QStringLiteral("filled"));
        EXPECT_EQ(argbName(filled->palette().color(QPalette::ButtonText)), argbName(theme.colors.onPrimary));
        EXPECT_GE(filled->height(), 48);
    }
}

TEST_F(ThemeTest, TextRolesChooseTheLabelsFont)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Dinner"));
    label->setProperty("textRole", "titleLarge");
    auto* plain = new QLabel(QStringLiteral("plain"));
    auto* unknown = new QLabel(QStringLiteral("unknown"));
    // A name that matches no role must fall back like a missing one, so it is tested next to the
    // label that has no property.
    unknown->setProperty("textRole", "titleHuge");
    layout->addWidget(label);
    layout->addWidget(plain);
    layout->addWidget(unknown);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(label->font().pixelSize(), 22);
    EXPECT_EQ(label->font().weight(), 700);
    EXPECT_EQ(label->font().family(), QStringLiteral("Roboto"));
    // Without a known role a label keeps the application's body-medium font.
    for (QLabel* other : {plain, unknown}) {
        EXPECT_EQ(other->font().pixelSize(), 14);
        EXPECT_EQ(other->font().weight(), 400);
    }

    // Changing the role of a shown label takes effect through the setter.
    TdTheme::setTextRole(label, TdTextRole::bodySmall);
    // The checks follow the setter with no event processing in between, so the font has to be
    // updated before setTextRole returns.
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->font().weight(), 400);
    EXPECT_NEAR(label->font().letterSpacing(), 0.4, kSpacingStep);
    // The height is kept to show that a role change also renews the size hint; a stale cached hint
    // would leave a larger text clipped.
    const int smallHeight = label->sizeHint().height();
    TdTheme::setTextRole(label, TdTextRole::displaySmall);
    EXPECT_GT(label->sizeHint().height(), smallHeight);

    // And survives a change of theme, which re-polishes every widget.
    applyTheme(*qApp, buildTheme(true));
    // 36 is the displaySmall size set last. The role is what persists, and the font is worked out
    // from it again under the new theme.
    EXPECT_EQ(label->font().pixelSize(), 36);
}

TEST_F(ThemeTest, ARoleSetBeforeTheFirstPolishIsWhatItPolishesWith)
{
    // Set twice before the widget was ever polished: the last role is the one measured,
    // and it is in force without the label being shown.
    QLabel label(QStringLiteral("Dinner"));
    TdTheme::setTextRole(&label, TdTextRole::bodySmall);
    TdTheme::setTextRole(&label, TdTextRole::titleLarge);
    // Asking for the size hint polishes the label, so the font can be checked below although the
    // label is never shown.
    const QSize measured = label.sizeHint();
    EXPECT_EQ(label.font().pixelSize(), 22);
    EXPECT_EQ(label.font().weight(), 700);
    // A second label takes the property route; equal size hints show that before the first polish
    // both routes lead to the same font.
    QLabel same(QStringLiteral("Dinner"));
    same.setProperty("textRole", "titleLarge");
    EXPECT_EQ(same.sizeHint(), measured);
}

TEST_F(ThemeTest, ComponentsGetTheirLabelFonts)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Save"));
    auto* chip = new QPushButton(QStringLiteral("Lunch"));
    chip->setProperty("component", "chip");
    auto* home = new QToolButton;
    home->setProperty("component", "navBarItem");
    home->setCheckable(true);
    auto* field = new QLineEdit;
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(chip), static_cast<QWidget*>(home),
                       static_cast<QWidget*>(field)})
        layout->addWidget(w);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(button->font().pixelSize(), 15);
    EXPECT_EQ(button->font().weight(), 600);
    EXPECT_EQ(chip->font().pixelSize(), 14);
    EXPECT_EQ(field->font().pixelSize(), 16);
    // A navigation label is heavier while selected.
    EXPECT_EQ(home->font().pixelSize(), 12);
    EXPECT_EQ(home->font().weight(), 500);
    // The weight is expected to change with the checked state at once, since no events are
    // processed before the next line.
    home->setChecked(true);
    EXPECT_EQ(home->font().weight(), 700);
    home->setChecked(false);
    EXPECT_EQ(home->font().weight(), 500);

    // They grow with the text size like every other text.
    applyTheme(*qApp, buildTheme(false, 2.0));
    QApplication::processEvents();
    // At a text scale of 2.0 each size doubles: 15 to 30, 14 to 28, 12 to 24 and 16 to 32. The
    // same widgets are measured again, so existing widgets must follow the change.
    EXPECT_EQ(button->font().pixelSize(), 30);
    EXPECT_EQ(chip->font().pixelSize(), 28);
    EXPECT_EQ(home->font().pixelSize(), 24);
    EXPECT_EQ(field->font().pixelSize(), 32);
}

TEST_F(ThemeTest, HighContrastCardsHaveAHeavierBorderAndNoShadow)
{
    // The card fills its page exactly; its bottom rows show the shadow or the border.
    auto bottomRows = [](bool highContrast) {
        // Applied before the page is built, so the card is polished and laid out under the mode
        // being measured.
        applyTheme(*qApp, buildTheme(highContrast));
        QWidget page;
        page.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&page);
        // Without margins the card's bottom edge is the image's last row, which the row offsets
        // below depend on.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* card = new QFrame;
        card->setProperty("component", "card");
        layout->addWidget(card);
        page.resize(200, 100);
        page.show();
        QApplication::processEvents();
        const QImage image = page.grab().toImage();
        // The middle column stays clear of the card's corners and side borders.
        const int x = image.width() / 2, h = image.height();
        const qreal dpr = image.devicePixelRatio();
        // The offsets count image pixels, so they only equal logical pixels at a ratio of 1.
        EXPECT_DOUBLE_EQ(dpr, 1.0);
        // With 100 rows these are rows 99, 98 and 97, then row 50 as a sample of the card's
        // interior.
        return std::array<QColor, 4>{image.pixelColor(x, h - 1), image.pixelColor(x, h - 2), image.pixelColor(x, h - 3),
                                     image.pixelColor(x, h / 2)};
    };

    const auto contrast = bottomRows(true);
    const QColor border = TdColors::highContrast().border;
    // A 1.5 wide border: the last row wholly in it, the one above half covered.
    EXPECT_EQ(argbName(contrast[0]), argbName(border));
    EXPECT_NE(argbName(contrast[1]), argbName(border));
    // The border colour has a lightness of 43; mixed half and half with white that gives about
    // 149. The limit of 200 leaves room for differences in antialiasing while still ruling out
    // plain white.
    EXPECT_LT(contrast[1].lightness(), 200);
    EXPECT_EQ(argbName(contrast[2]), QStringLiteral("#FFFFFFFF"));
    EXPECT_EQ(argbName(contrast[3]), QStringLiteral("#FFFFFFFF"));

    const auto normal = bottomRows(false);
    // The last rows are shadow: darker than the page, but not the light border colour.
    const QColor page = buildTheme(false).pageBackground;
    // Both colours are compared by lightness alone, so the test does not depend on the exact
    // strength of the shadow.
    EXPECT_LT(normal[0].lightness(), page.lightness());
    EXPECT_NE(argbName(normal[0]), argbName(TdColors::normal().border));
    EXPECT_EQ(argbName(normal[3]), QStringLiteral("#FFFFFFFF"));
}

TEST_F(ThemeTest, SwitchIsDrawnAsATrackWithAThumb)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* toggle = new QCheckBox(QStringLiteral("Reminders"));
    toggle->setProperty("component", "switch");
    layout->addWidget(toggle);
    page.show();
    QApplication::processEvents();
    // The whole row must be at least 48 high although the indicator itself is only 32.
    EXPECT_GE(toggle->sizeHint().height(), 48);

    // Inside the track, left of the thumb: primary when on, the pale container when off.
    // The indicator is 52 x 32 at the start, centred vertically.
    auto trackColour = [&] {
        // grab renders the widget in its present state, so the colour can be read right after
        // setChecked without waiting for a paint event.
        const QImage image = toggle->grab().toImage();
        return image.pixelColor(6, image.height() / 2);
    };
    toggle->setChecked(true);
    EXPECT_EQ(argbName(trackColour()), argbName(TdTheme::colors().primary));
    toggle->setChecked(false);
    EXPECT_EQ(argbName(trackColour()), argbName(TdTheme::colors().surfaceContainerHighest));
}

// ---- the animated change ---------------------------------------------------------------

class SwitcherTest : public ThemeTest {
protected:
    // The base set-up comes first so that the window is built in normal mode. It has to be
    // visible, because a change with only hidden windows does not animate.
    void SetUp() override
    {
        ThemeTest::SetUp();
        window_ = makeSampleWindow();
        window_->show();
        QApplication::processEvents();
    }
    // Looked up afresh each time, since the overlay exists only during a fade; null means that
    // none is running. It goes through window_, so it must not be called once the window has been
    // destroyed.
    QWidget* overlay() const { return window_->findChild<QWidget*>(QStringLiteral("themeFadeOverlay")); }
    // As a member of the fixture it is destroyed after TearDown, so the window is normally still
    // alive when the theme is reset.
    std::unique_ptr<QWidget> window_;
};

TEST_F(SwitcherTest, ChangeOfModeCrossFadesAndSwitchesPaletteAfterHalfway)
{
    TdThemeSwitcher switcher(*qApp);
    switcher.setHighContrast(false); // the first mode applies at once
    EXPECT_FALSE(switcher.isAnimating());
    EXPECT_EQ(overlay(), nullptr);

    // Created after the first mode is set, so that signal is not counted.
    QSignalSpy changed(&TdTheme::notifier(), &TdThemeNotifier::changed);
    switcher.setHighContrast(true);
    ASSERT_TRUE(switcher.isAnimating());
    // ASSERT instead of EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->isVisible());
    // The application and its widgets already carry the new look under the fading picture.
    EXPECT_EQ(QApplication::palette(), buildTheme(true).palette);
    auto* muted = window_->findChild<QLabel*>(QStringLiteral("muted"));
    EXPECT_EQ(argbName(muted->palette().color(QPalette::WindowText)), argbName(TdColors::highContrast().muted));
    // During a fade two sources disagree on purpose: widget palettes hold the target mode, while
    // TdTheme::td() keeps the old palette until the middle has been passed.
    EXPECT_EQ(TdTheme::td(), TdColors::normal());

    // seek sets the position directly, so the test does not depend on timers or on how fast the
    // machine is.
    switcher.seek(0.25);
    EXPECT_EQ(TdTheme::td(), TdColors::normal());
    switcher.seek(0.5);
    EXPECT_EQ(TdTheme::td(), TdColors::normal());
    // Earlier steps may have emitted the signal as well, so only the difference across the
    // switching step is checked.
    const qsizetype beforeFlip = changed.count();
    switcher.seek(0.505);
    EXPECT_EQ(TdTheme::td(), TdColors::highContrast());
    EXPECT_EQ(changed.count(), beforeFlip + 1);
    EXPECT_TRUE(switcher.isAnimating());

    switcher.seek(1.0);
    EXPECT_FALSE(switcher.isAnimating());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(TdTheme::current().highContrast);
    EXPECT_EQ(argbName(TdTheme::colors().primary), QStringLiteral("#FF0B5D2E"));
}

TEST_F(SwitcherTest, SameModeDoesNothingAndHiddenWindowsSwitchAtOnce)
{
    TdThemeSwitcher switcher(*qApp);
    switcher.setHighContrast(false);
    // The repeat is the case under test: it asks for the mode already in force and must not start
    // a fade.
    switcher.setHighContrast(false);
    EXPECT_FALSE(switcher.isAnimating());

    // With its only window hidden there is nothing to fade, so the new mode must be complete when
    // setHighContrast returns.
    window_->hide();
    switcher.setHighContrast(true);
    EXPECT_FALSE(switcher.isAnimating());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(TdTheme::td(), TdColors::highContrast());
}

TEST_F(SwitcherTest, ChangeDuringAChangeCompletesTheFirst)
{
    TdThemeSwitcher switcher(*qApp);
    switcher.setHighContrast(false);
    switcher.setHighContrast(true);
    // At 0.2 the palette has not switched yet, so finding high contrast below can only come from
    // the first change having been completed.
    switcher.seek(0.2);
    switcher.setHighContrast(false);
    // The second change starts from the completed first one.
    ASSERT_TRUE(switcher.isAnimating());
    EXPECT_EQ(TdTheme::td(), TdColors::highContrast());
    // The first fade's overlay must be gone by now; a leftover would make this 2 and keep covering
    // the window.
    EXPECT_EQ(window_->findChildren<QWidget*>(QStringLiteral("themeFadeOverlay")).size(), 1);
    switcher.seek(1.0);
    EXPECT_EQ(TdTheme::td(), TdColors::normal());
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(SwitcherTest, ClosingAWindowDuringTheChangeIsHarmless)
{
    TdThemeSwitcher switcher(*qApp);
    switcher.setHighContrast(false);
    switcher.setHighContrast(true);
    // The overlay is a child of the window and is deleted with it in the middle of the fade. The
    // seeks that follow must finish the change without touching it.
    window_.reset();
    switcher.seek(0.7);
    switcher.seek(1.0);
    EXPECT_FALSE(switcher.isAnimating());
    EXPECT_TRUE(TdTheme::current().highContrast);
}

// ---- pictures for a person -------------------------------------------------------------

TEST_F(ThemeTest, SampleWindowPicturesOfBothModes)
{
    for (bool highContrast : {false, true}) {
        applyTheme(*qApp, buildTheme(highContrast));
        auto window = makeSampleWindow();
        window->show();
        QApplication::processEvents();
        const QPixmap picture = window->grab();
        // A null picture ends the test here, before an attempt to save it.
        ASSERT_FALSE(picture.isNull());
        // Gives theme-normal.png and theme-contrast.png in the build directory; the extension
        // selects the image format.
        const QString path = (testBuildDir() + QStringLiteral("/theme-%1.png"))
                                 .arg(highContrast ? QStringLiteral("contrast") : QStringLiteral("normal"));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
}

} // namespace
