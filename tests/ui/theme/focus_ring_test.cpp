// The keyboard's focus ring: measured on grabs, it stands out 3:1 from what it is drawn on
// for every kind of control; it shows while the keyboard leads, also where a key gave the
// focus back (Esc closing a page), and goes with the next click.
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/segmented_choice.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/page/navigator.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/more/more_tile.h"
#include "ui/shell/nav_destination.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_focus.h"

#include "support/contrast.h"
#include "support/ui_fixture.h"
#include "ui/app_window_fixture.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>

namespace {

QPushButton* themedButton(const QString& label, TdComponent component)
{
    auto* button = new QPushButton(label);
    TdTheme::setComponent(button, component);
    return button;
}

ValueSlider* shareSlider(double share)
{
    auto* slider = new ValueSlider(5, 90, 17);
    slider->setFixedWidth(200);
    slider->setValue(share);
    return slider;
}

struct RingCase {
    const char* name;
    std::function<QWidget*()> make;
    int handleRing = 0; // the diameter of a ring drawn round a handle rather than the view
};

const RingCase kRings[] = {
    {"filled button", [] { return themedButton(QStringLiteral("Next"), TdComponent::filledButton); }},
    {"text button", [] { return themedButton(QStringLiteral("Edit"), TdComponent::textButton); }},
    {"outlined button", [] { return themedButton(QStringLiteral("Back"), TdComponent::outlinedButton); }},
    {"tonal button", [] { return makeTonalButton(QStringLiteral("Add Food")); }},
    {"chip", [] { return new ChipChoice({QStringLiteral("Lunch")}, std::nullopt); }},
    {"selected segment", [] { return new SegmentedChoice({QStringLiteral("7 d")}, 0); }},
    {"choice card", [] { return new ChoiceCard(QStringLiteral("Moderately active"), QStringLiteral("3 to 5 days")); }},
    {"icon button", [] { return new IconButton(MaterialIcon::close, QStringLiteral("Dismiss")); }},
    {"rail destination",
     [] { return new NavDestination(MaterialIcon::restaurant, MaterialIcon::restaurant, QStringLiteral("Meals")); }},
    // A meal's share: the handle at either end of its range, where a ring could be cut off.
    {"slider at its start", [] { return shareSlider(5); }, 28},
    {"slider at its end", [] { return shareSlider(90); }, 28},
};

// What the ring changed between two grabs of one view, pixel by pixel against the same pixel
// without it (a focus layer may tint the whole view as well): how many pixels changed, how
// many of them stand out 3:1 from what they are drawn on, and the commonest change.
struct RingPixels {
    int changed = 0;
    int standingOut = 0;
    QColor ink;
    QColor background;
};

RingPixels ringBetween(const QImage& plain, const QImage& ringed)
{
    RingPixels found;
    QMap<QPair<QRgb, QRgb>, int> changes;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb before = plain.pixel(x, y), after = ringed.pixel(x, y);
            if (before == after)
                continue;
            ++found.changed;
            if (contrastRatio(QColor::fromRgb(after), QColor::fromRgb(before)) >= 3.0)
                ++found.standingOut;
            ++changes[{after, before}];
        }
    int most = 0;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            found.ink = QColor::fromRgb(it.key().first);
            found.background = QColor::fromRgb(it.key().second);
        }
    return found;
}

class FocusRingContrastTest : public UiTest, public ::testing::WithParamInterface<std::tuple<RingCase, bool>> {};

TEST_P(FocusRingContrastTest, TheRingStandsOutThreeToOneFromWhatItIsDrawnOn)
{
    const auto& [ring, highContrast] = GetParam();
    applyTheme(*qApp, buildTheme(highContrast));
    QWidget window;
    window.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"));
    column->addWidget(before);
    QWidget* view = ring.make();
    column->addWidget(view, 0, Qt::AlignLeft);
    column->addStretch(1);
    window.resize(420, 260);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    // Reached by Tab: the keyboard leads.
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && (focused == view || view->isAncestorOf(focused))) << ring.name;
    ASSERT_TRUE(showsFocusRing(focused));
    QApplication::processEvents();
    // From the window: a transparent control is drawn over the page.
    const QRect area(focused->mapTo(&window, QPoint(0, 0)), focused->size());
    const QImage ringed = window.grab(area).toImage();

    // The same control after a click elsewhere: no ring, nothing else changed.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 4, window.height() - 4));
    focused->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(showsFocusRing(focused));
    QApplication::processEvents();
    const QImage plain = window.grab(area).toImage();

    // At least a line along half the view's edge, a quarter of a whole ring 2 wide; round a
    // handle, three quarters of a ring 2 wide.
    const RingPixels found = ringBetween(plain, ringed);
    const int least =
        ring.handleRing > 0 ? int(0.75 * M_PI * ring.handleRing * 2) : focused->width() + focused->height();
    EXPECT_GE(found.standingOut, least) << ring.name << (highContrast ? " (high contrast)" : "") << ": "
                                        << found.changed << " pixels changed, " << found.standingOut
                                        << " of them 3:1; commonest " << argbName(found.ink).toStdString() << " on "
                                        << argbName(found.background).toStdString();
    ringed.save(screenPath(QStringLiteral("focus_ring_") + QString::fromLatin1(ring.name).replace(' ', '_') +
                           (highContrast ? QStringLiteral("_hc") : QString())));
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusRingContrastTest,
                         ::testing::Combine(::testing::ValuesIn(kRings), ::testing::Bool()), [](const auto& info) {
                             QString name = QString::fromLatin1(std::get<0>(info.param).name);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString() + (std::get<1>(info.param) ? "HighContrast" : "");
                         });

class FocusRingShownTest : public AppWindowTest {};

// Opened by a click, the page shows no ring; closed by Esc, the focus comes back to its
// opener with the ring, since the keyboard brought it there; the next click takes the ring.
TEST_F(FocusRingShownTest, TheRingShowsWhereAKeyGaveTheFocusBackAndGoesWithAClick)
{
    openOnboarded();
    QApplication::setActiveWindow(app.get());
    ShellNav::to(app.get(), moreTab);
    settle();
    MoreTile* settings = nullptr;
    for (MoreTile* tile : app->findChildren<MoreTile*>(QStringLiteral("moreTile")))
        if (tile->accessibleName().startsWith(QStringLiteral("Settings,")))
            settings = tile;
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings, Qt::LeftButton);
    settle();
    ASSERT_EQ(app->navigator()->depth(), 1);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(showsFocusRing(QApplication::focusWidget())) << "a click opened the page";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    ASSERT_EQ(app->navigator()->depth(), 0);
    EXPECT_EQ(QApplication::focusWidget(), settings);
    EXPECT_TRUE(showsFocusRing(settings)) << "Esc gave the focus back";

    QTest::mouseClick(destination("rail", "More"), Qt::LeftButton);
    EXPECT_FALSE(showsFocusRing(QApplication::focusWidget()));
}

// A dialog opened by a key shows the ring on the button it focuses at once, as the keyboard
// leads; one opened by a click shows none until a key is pressed.
using DialogFocusRingTest = UiTest;

TEST_F(DialogFocusRingTest, ADialogOpenedByAKeyShowsTheRingOnItsFocusedButton)
{
    struct Opening {
        const char* how;
        std::function<void(QPushButton*)> open;
        bool ring;
    };
    const Opening openings[] = {
        {"Space on the button", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }, true},
        {"a click on the button", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }, false},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.how);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* ask = new QPushButton(QStringLiteral("Delete"));
        column->addWidget(ask);
        QPointer<QDialog> dialog;
        QObject::connect(ask, &QPushButton::clicked, &window, [&] {
            dialog = confirm(ask, QStringLiteral("Delete"), QStringLiteral("It goes for good."),
                             QStringLiteral("Delete this?"), {.destructive = true}, [](bool) {});
        });
        window.resize(480, 360);
        window.show();
        QApplication::setActiveWindow(&window);
        ask->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        opening.open(ask);
        QApplication::processEvents();
        ASSERT_TRUE(dialog);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && dialog->isAncestorOf(focused));
        EXPECT_EQ(showsFocusRing(focused), opening.ring) << focused->objectName().toStdString();
        dialog->reject();
        QApplication::processEvents();
    }
}

} // namespace
