// The shipped icon font: every glyph the program names is in it and draws, the icons the
// screens ask for are all shipped, and a sheet of them all (<build>/screens/icons.png).
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/material_icon.h"

#include "support/ui_fixture.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Checks the icon font on two levels: glyph outlines taken from the raw font, and pixels painted
// at 48 px. The table of icon names drives most of it, as the tests walk it to find missing, blank
// or shared glyphs, to look up the names the screens need, and to lay out a picture of the whole
// set. outline() answers whether a glyph exists and how large it is, while ink() measures how
// heavily it is drawn, which tells a filled form from an outlined one.
class MaterialIconTest : public UiTest {
protected:
    // Made once for each test at the size ink() paints with, so outline measures are in pixels of
    // the same 48 px box.
    QRawFont raw = QRawFont::fromFont(materialIconFont(48));

    QPainterPath outline(MaterialIcon icon) const
    {
        // An icon has to come out as exactly one glyph. Index 0 is the font's missing-glyph entry,
        // so it counts as absent, and the empty path returned then has a box of size 0, which
        // fails the size check.
        const QList<quint32> glyphs = raw.glyphIndexesForString(materialIconText(icon));
        return glyphs.size() == 1 && glyphs[0] != 0 ? raw.pathForGlyph(glyphs[0]) : QPainterPath();
    }

    // How many pixels the icon covers when drawn at 48 px.
    static int ink(MaterialIcon icon)
    {
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this fill the count would include whatever
        // was in memory.
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Same font size as the image, so the icon fills the box it is centred in.
        p.setFont(materialIconFont(48));
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, materialIconText(icon));
        // Painting has to be finished before the pixels are read.
        p.end();
        // Each comparison adds 1 or 0, so soft edges count only when more than half covered: alpha
        // 200 adds one, alpha 90 adds nothing.
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                covered += qAlpha(image.pixel(x, y)) > 128;
        return covered;
    }
};

TEST_F(MaterialIconTest, TheShippedFontIsTheOneDrawn)
{
    // QFontInfo reports the family that was really matched, while QFont would only repeat the one
    // asked for; a silent fallback to another font shows up here.
    EXPECT_EQ(QFontInfo(materialIconFont(24)).family(), QStringLiteral("Tandelo Material Symbols"));
    ASSERT_TRUE(raw.isValid());
}

TEST_F(MaterialIconTest, EveryNamedGlyphIsInTheFontAndDrawsSomething)
{
    // Collects the code points seen so far; inserting one a second time reports false, which
    // reveals two names for the same glyph.
    std::set<char16_t> codepoints;
    for (const MaterialIconName& entry : kMaterialIconNames) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_TRUE(raw.supportsCharacter(QChar(char16_t(entry.icon))));
        // At 48 px every icon spans at least a fifth of its box (the three dots of "more" are flat).
        const QRectF box = outline(entry.icon).boundingRect();
        // Only the longer side counts, so a flat icon 30 wide and 6 high passes. A fifth of 48 is
        // 9.6, and the limit of 10 lies just above it.
        EXPECT_GT(std::max(box.width(), box.height()), 10);
        EXPECT_TRUE(codepoints.insert(char16_t(entry.icon)).second) << "two names share a glyph";
    }
}

TEST_F(MaterialIconTest, FilledFormsDifferFromTheOutlinedOnes)
{
    // The forms are compared by ink, since their outer boxes may be alike. An outlined icon
    // covering 500 pixels needs a filled partner with more than 700.
    for (const auto& [outlined, filled] : {std::pair{MaterialIcon::home, MaterialIcon::homeFilled},
                                           std::pair{MaterialIcon::favorite, MaterialIcon::favoriteFilled},
                                           std::pair{MaterialIcon::trophy, MaterialIcon::trophyFilled}}) {
        // The same shape, with much more ink once filled.
        EXPECT_GT(ink(filled), 1.4 * ink(outlined)) << int(outlined);
    }
}

// Every icon the screens name, under its Material Symbols name, with what it shows.
TEST_F(MaterialIconTest, EveryIconTheScreensNameIsShipped)
{
    // The first text of a pair is only for the failure message; the second is the name looked up.
    // One name may serve several uses, as "restaurant" does for meals, the picture placeholder and
    // the fork and knife, so repeats are fine here.
    const std::pair<const char*, const char*> needed[] = {
        // Shell tabs, outlined and selected.
        {"home", "home"},
        {"home selected", "home.fill"},
        {"meals", "restaurant"},
        {"recipes", "menu_book"},
        {"recipes selected", "menu_book.fill"},
        {"exercise", "fitness_center"},
        {"progress", "insights"},
        {"more", "more_horiz"},
        // Home.
        {"today's summary", "summarize"},
        {"what can I eat", "lightbulb"},
        {"water chip", "add"},
        {"log weight", "monitor_weight"},
        {"check-in due", "event_available"},
        {"next check-in", "event_note"},
        {"chevron", "chevron_right"},
        {"water", "water_drop"},
        {"exercise tile", "directions_run"},
        {"steps", "directions_walk"},
        {"nothing logged", "add_circle"},
        {"over target", "arrow_upward"},
        // Data sources and shared views.
        {"verified", "verified"},
        {"calculated", "calculate"},
        {"estimated", "query_stats"},
        {"user entered", "edit"},
        {"picture placeholder", "restaurant"},
        {"body figure", "accessibility_new"},
        {"warning banner", "warning"},
        {"information", "info"},
        {"tag add", "add_circle"},
        // Meals, foods and the food search.
        {"day summary", "summarize"},
        {"open book", "menu_book"},
        {"fork and knife", "restaurant"},
        {"previous day", "chevron_left"},
        {"next day", "chevron_right"},
        {"calendar", "calendar_today"},
        {"copy", "content_copy"},
        {"bin", "delete"},
        {"heart outline", "favorite"},
        {"filled heart", "favorite.fill"},
        {"restaurant menu", "restaurant_menu"},
        {"remove", "close"},
        {"weight scale", "monitor_weight"},
        {"search", "search"},
        {"clear", "cancel"},
        {"barcode", "barcode"},
        {"barcode scanner", "barcode_scanner"},
        {"crossed-out magnifier", "search_off"},
        {"running person", "directions_run"},
        {"walking", "directions_walk"},
        {"egg", "egg"},
        {"grain", "grain"},
        {"leaf", "eco"},
        {"pie chart", "pie_chart"},
        {"refresh", "refresh"},
        {"health and safety", "health_and_safety"},
        {"right chevron", "chevron_right"},
        // Onboarding, check-in and progress.
        {"check circle", "check_circle.fill"},
        {"dining", "dining"},
        {"restore", "history"},
        {"flag", "flag"},
        {"circular arrows", "autorenew"},
        {"tuning", "tune"},
        {"flame", "local_fire_department"},
        {"trophy outlined", "trophy"},
        {"trophy earned", "trophy.fill"},
        {"birthday", "cake"},
        // Recipes and cook mode.
        {"open in new", "open_in_new"},
        {"two-way arrows", "swap_horiz"},
        {"clock", "schedule"},
        {"timer", "timer"},
        {"people", "group"},
        {"signal bars", "signal_cellular_alt"},
        {"printer", "print"},
        {"share", "share"},
        {"cart", "shopping_cart"},
        {"add to cart", "add_shopping_cart"},
        {"play", "play_arrow"},
        {"thermometer", "thermostat"},
        {"kitchen", "kitchen"},
        {"storage box", "inventory_2"},
        {"reheat", "microwave"},
        {"list", "list"},
        {"ringing alarm", "alarm"},
        {"replay", "replay"},
        // More, planner, history, settings and help.
        {"light bulb", "lightbulb"},
        {"week calendar", "calendar_view_week"},
        {"month calendar", "calendar_month"},
        {"checklist", "checklist"},
        {"school", "school"},
        {"gear", "settings"},
        {"question mark", "help"},
        {"article", "article"},
        {"food", "lunch_dining"},
        {"meal", "set_meal"},
        {"back", "arrow_back"},
    };
    // A set gives each needed name a direct lookup. It holds views of the table's names, not
    // copies, which is enough for use inside this test.
    std::set<std::string_view> shipped;
    for (const MaterialIconName& entry : kMaterialIconNames)
        shipped.insert(entry.name);
    // The check runs one way: a needed name that is not shipped fails, while a shipped icon that
    // no entry needs passes.
    for (const auto& [what, name] : needed)
        EXPECT_TRUE(shipped.count(name)) << what << ": " << name << " is not in tools/icons/icons.txt";
}

TEST_F(MaterialIconTest, SheetOfAllIcons)
{
    // Lives on the stack and has no parent; the labels and icons become its children through the
    // layouts and are deleted with it.
    QWidget sheet;
    // Has the sheet paint its own background from the palette, so the icons in the picture do not
    // stand on an unpainted one.
    sheet.setAutoFillBackground(true);
    auto* grid = new QGridLayout(&sheet);
    constexpr int columns = 8;
    int i = 0;
    for (const MaterialIconName& entry : kMaterialIconNames) {
        // Created without a parent; addLayout() below hands the cell and its widgets over to the
        // grid.
        auto* cell = new QVBoxLayout;
        cell->addWidget(new IconView(entry.icon, 24), 0, Qt::AlignHCenter);
        // The length is passed along because a view of characters need not end in a zero.
        auto* name = new QLabel(QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size())));
        name->setProperty("textRole", QStringLiteral("labelSmall"));
        name->setAlignment(Qt::AlignHCenter);
        cell->addWidget(name);
        // Fills row by row: with 8 columns, icon 10 goes to row 1, column 2.
        grid->addLayout(cell, i / columns, i % columns);
        ++i;
    }
    saveScreen(&sheet, QStringLiteral("icons"));
}

} // namespace
