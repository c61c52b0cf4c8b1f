// The tonal button, button glyphs and the extended floating action button.
#include "ui/common/control/extended_fab.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/empty_state.h"

#include "support/ui_fixture.h"
#include "ui/common/list_card/flow_layout.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class ButtonsTest : public UiTest {};

TEST_F(ButtonsTest, TonalButtonIsATonalPushButtonWithItsGlyph)
{
    std::unique_ptr<QPushButton> plain(makeTonalButton(QStringLiteral("Add Recipe")));
    std::unique_ptr<QPushButton> withIcon(makeTonalButton(QStringLiteral("Add Food"), MaterialIcon::add));
    EXPECT_EQ(withIcon->text(), QStringLiteral("Add Food"));
    EXPECT_EQ(withIcon->property(TdTheme::componentProperty).toString(), QStringLiteral("tonalButton"));
    EXPECT_TRUE(plain->icon().isNull());
    EXPECT_FALSE(withIcon->icon().isNull());
    EXPECT_FALSE(withIcon->autoDefault()); // Enter in a dialog's field must not press it
}

TEST_F(ButtonsTest, TonalButtonGlyphIsRedrawnForANewTheme)
{
    std::unique_ptr<QPushButton> button(makeTonalButton(QStringLiteral("Log Weight"), MaterialIcon::add));
    const qint64 before = button->icon().cacheKey();
    applyTheme(*qApp, buildTheme(true));
    EXPECT_NE(button->icon().cacheKey(), before);
    // The icon is the glyph, and beside it at most the 4 px that keep its ink 8 from the label.
    const auto expectGlyph = [&button](int size) {
        EXPECT_EQ(button->iconSize().height(), size);
        EXPECT_GE(button->iconSize().width(), size);
        EXPECT_LE(button->iconSize().width(), size + 4);
    };
    expectGlyph(18);
    applyTheme(*qApp, buildTheme(false, 2.0)); // the glyph grows with the label
    expectGlyph(36);
}

// A glyph that fills its box would all but touch the label; the icon keeps it clear, on the
// label's side also when the button is laid out right to left.
TEST_F(ButtonsTest, AWideGlyphKeepsClearOfTheLabelOnTheLabelsSide)
{
    std::unique_ptr<QPushButton> narrow(makeTonalButton(QStringLiteral("Add Food"), MaterialIcon::add));
    std::unique_ptr<QPushButton> wide(makeTonalButton(QStringLiteral("Add Recipe"), MaterialIcon::menuBook));
    EXPECT_GT(wide->iconSize().width(), narrow->iconSize().width());
    EXPECT_EQ(wide->iconSize().height(), narrow->iconSize().height());

    // The icon's edge next to the label is clear.
    const auto inkAt = [](const QPushButton& button, bool left) {
        const QImage image = button.icon().pixmap(button.iconSize()).toImage();
        const int x = left ? 0 : image.width() - 1;
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(inkAt(*wide, false));
    wide->setLayoutDirection(Qt::RightToLeft); // the glyph after the label
    EXPECT_FALSE(inkAt(*wide, true));
}

// An empty state's action carries its glyph as every button does: grown with the text and
// drawn again in the colours of a new theme.
TEST_F(ButtonsTest, EmptyStateActionGlyphFollowsTheTheme)
{
    EmptyState empty(MaterialIcon::inbox, QStringLiteral("No recipes yet"), {}, QStringLiteral("Add recipe"));
    QPushButton* action = empty.actionButton();
    ASSERT_TRUE(action);
    const qint64 before = action->icon().cacheKey();
    EXPECT_EQ(action->iconSize().height(), 18);
    applyTheme(*qApp, buildTheme(true));
    EXPECT_NE(action->icon().cacheKey(), before);
    applyTheme(*qApp, buildTheme(false, 2.0));
    EXPECT_EQ(action->iconSize().height(), 36);
}

TEST_F(ButtonsTest, ExtendedFabPressesOnClickEnterAndSpace)
{
    QWidget host;
    auto* fab = new ExtendedFab(MaterialIcon::add, QStringLiteral("Log Weight"));
    fab->anchorTo(&host);
    host.resize(400, 300);
    host.show();
    EXPECT_EQ(fab->accessibleName(), QStringLiteral("Log Weight"));
    EXPECT_EQ(fab->focusPolicy(), Qt::StrongFocus);

    QSignalSpy clicked(fab, &QAbstractButton::clicked);
    QTest::mouseClick(fab, Qt::LeftButton);
    fab->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fab, Qt::Key_Return);
    QTest::keyClick(fab, Qt::Key_Enter);
    QTest::keyClick(fab, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 4);
}

TEST_F(ButtonsTest, ExtendedFabStaysAtTheHostsCornerAboveLaterChildren)
{
    QWidget host;
    host.resize(400, 300);
    auto* fab = new ExtendedFab(MaterialIcon::add, QStringLiteral("Add Exercise"));
    fab->anchorTo(&host);
    host.show();
    auto bodyGap = [&] {
        // The shadow lies outside the margin; the painted body keeps 16 from both edges.
        return QPoint(host.width() - fab->geometry().right() - 1, host.height() - fab->geometry().bottom() - 1);
    };
    const QPoint gap = bodyGap();
    EXPECT_LE(gap.x(), ExtendedFab::margin);
    EXPECT_GE(gap.x(), ExtendedFab::margin - 4);
    EXPECT_LE(gap.y(), ExtendedFab::margin);

    host.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(bodyGap(), gap);

    auto* later = new QWidget(&host);
    later->setGeometry(host.rect());
    later->show();
    EXPECT_EQ(host.childAt(fab->geometry().center()), fab);
}

TEST_F(ButtonsTest, ExtendedFabGrowsWithTheText)
{
    ExtendedFab fab(MaterialIcon::add, QStringLiteral("Start Check-In"));
    const QSize normal = fab.sizeHint();
    EXPECT_GE(normal.height(), 56);
    applyTheme(*qApp, buildTheme(false, 2.0));
    EXPECT_GT(fab.sizeHint().width(), normal.width());
    EXPECT_GT(fab.sizeHint().height(), normal.height());
    EXPECT_EQ(fab.size(), fab.sizeHint());
}

TEST_F(ButtonsTest, Pictures)
{
    saveAtTextScales(
        QStringLiteral("buttons"), 420,
        [](ScreenPage& page) {
            auto* row = new QWidget;
            auto* layout = new FlowLayout(row, 8, 4);
            layout->addWidget(makeTonalButton(QStringLiteral("Add Food"), MaterialIcon::add));
            layout->addWidget(makeTonalButton(QStringLiteral("Log Weight")));
            page.add(row);
            auto* disabled = makeTonalButton(QStringLiteral("Build a Meal for Me"));
            disabled->setEnabled(false);
            page.add(disabled, Qt::AlignLeft);
            auto* stage = new QWidget;
            stage->setMinimumHeight(120);
            page.add(stage);
            (new ExtendedFab(MaterialIcon::add, QStringLiteral("Log Weight")))->anchorTo(stage);
        },
        [](ScreenPage& page, double scale) {
            for (auto* button : page.findChildren<QPushButton*>())
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString() << scale;
        });
}

TEST_F(ButtonsTest, HighContrastPicture)
{
    applyTheme(*qApp, buildTheme(true));
    ScreenPage page(360);
    page.add(makeTonalButton(QStringLiteral("Start Cook Mode"), MaterialIcon::add), Qt::AlignLeft);
    auto* stage = page.add(new QWidget);
    stage->setMinimumHeight(100);
    (new ExtendedFab(MaterialIcon::add, QStringLiteral("New recipe")))->anchorTo(stage);
    page.settle();
    saveScreen(&page, QStringLiteral("buttons_contrast"));
}

} // namespace
