// The components as the application style draws them: buttons, chips and segments in each
// state, text fields with the focus, an error or disabled, the containers, and the smaller
// controls (tabs, sliders, progress). What is checked is what a person sees: the pixels of
// the painted widget, its size and where its text goes.
#include "support/contrast.h"
#include "support/ui_fixture.h"
#include "ui/common/control/segmented_choice.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <memory>

namespace {

// Sets the alpha from a whole percentage and replaces whatever alpha the colour had: at(c, 8) is c
// with an alpha of 0.08. The expected state layers and dimmed labels are built with this, then
// flattened by laidOver.
QColor at(const QColor& colour, int percent)
{
    QColor c = colour;
    c.setAlphaF(percent / 100.0);
    return c;
}

// Channels may differ by one where a layer was rounded to whole steps on its way.
::testing::AssertionResult near(const QColor& seen, const QColor& expected)
{
    // The widest gap among red, green and blue decides, so 10,20,30 is near 11,19,30 but not
    // 12,20,30. Alpha is left out: two colours that differ just in transparency count as near, so
    // compare flattened colours.
    const int d = std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
                            std::abs(seen.blue() - expected.blue())});
    if (d <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << argbName(seen).toStdString() << " is not "
                                         << argbName(expected).toStdString();
}

// show() puts one widget into a window of its own and shot() cuts that widget out of a fresh grab
// of the window. They share window_, so shot() needs a show() before it and works for a widget
// lying directly in the current window. Its geometry is used as image pixels, which takes a device
// pixel ratio of 1 for granted.
class ThemeStyleTest : public UiTest {
protected:
    // Read from the current theme on each call, so it follows an applyTheme() in the middle of a
    // test.
    QColor page() const { return TdTheme::current().pageBackground; }

    // A window on the page background holding `widget` at its own size.
    template <typename W>
    W* show(W* widget)
    {
        // Assigning the new window deletes the former one with the widget in it. A pointer got
        // from an earlier show() must not be used after this.
        window_ = std::make_unique<QWidget>();
        // Fills the window before its children paint, so transparent parts of the widget show the
        // page in a grab.
        window_->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(window_.get());
        row->setContentsMargins(10, 10, 10, 10);
        // The alignment and the stretch after it keep the layout from widening the widget to fill
        // the row. Without them the size checks would measure the window instead of the component.
        row->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
        row->addStretch();
        window_->resize(420, 200);
        window_->show();
        // Lets pending layout, style and focus events run, so callers can read the final geometry
        // at once.
        QApplication::processEvents();
        return widget;
    }

    // The widget as the window shows it, on the page behind it.
    QImage shot(const QWidget* widget) const { return window_->grab().toImage().copy(widget->geometry()); }

    // Owns the window, and through Qt's parent link the widget handed to show() too; tests never
    // delete what they create there.
    std::unique_ptr<QWidget> window_;
};

// A button as the style paints it in `state`, on the page background.
class ProbeButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Takes the button's real option (text, enabled, checked) and changes its state flags, so
    // hovering and pressing are drawn without moving a pointer. Flags are added before others are
    // removed: one named in both ends up cleared.
    QImage painted(QStyle::State add, QStyle::State remove = {}) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state |= add;
        option.state &= ~remove;
        // An image of the widget's size with a pixel ratio of 1, so widget coordinates address its
        // pixels directly.
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(TdTheme::current().pageBackground);
        QPainter painter(&image);
        // Passing the button itself lets the style read its properties as well as the option.
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        return image;
    }
};

// One row of expectations. Colours are pointers to members of the scheme, not values, so the same
// row is resolved again against each theme applied.
struct ButtonCase {
    const char* name;
    const char* component; // null: a button without one
    // Null leaves the text tone property unset, so the component's usual colours apply.
    const char* tone;
    // Also the expected height: the short label needs no more than the minimum.
    QSize minimum;
    // Decides three things: how far in the fill is probed, whether the top edge is checked for a
    // line, and whether a disabled button loses its fill.
    bool bordered;
    // The fill at rest and the colour of the state layers; the label's colour.
    QColor TdColorScheme::*fill; // null: transparent
    // Laid over the resting fill at 8 percent when hovered and 10 percent when pressed.
    QColor TdColorScheme::*layer;
    QColor TdColorScheme::*label;
};

// Paints each case in both themes, at rest, hovered, pressed and disabled, and compares single
// pixels with colours worked out from the scheme.
TEST_F(ThemeStyleTest, ButtonsHaveTheirSizesFillsAndLabelsInEachState)
{
    using S = TdColorScheme;
    const ButtonCase cases[] = {
        {"filled", nullptr, nullptr, {64, 48}, false, &S::primary, &S::onPrimary, &S::onPrimary},
        {"tonal",
         "tonalButton",
         nullptr,
         {64, 48},
         false,
         &S::secondaryContainer,
         &S::onSecondaryContainer,
         &S::onSecondaryContainer},
        {"destructive", "destructiveButton", nullptr, {64, 48}, false, &S::error, &S::onError, &S::onError},
        {"outlined", "outlinedButton", nullptr, {64, 48}, true, nullptr, &S::primary, &S::primary},
        {"outlined error", "outlinedButton", "error", {64, 48}, true, nullptr, &S::error, &S::error},
        {"text", "textButton", nullptr, {48, 44}, false, nullptr, &S::primary, &S::primary},
        {"chip", "chip", nullptr, {32, 32}, true, &S::surface, &S::onSurfaceVariant, &S::onSurfaceVariant},
    };
    for (const bool highContrast : {false, true}) {
        applyTheme(*qApp, buildTheme(highContrast));
        // Taken after applyTheme(), so the expectations use the scheme the button is drawn with.
        const TdColorScheme& s = TdTheme::colors();
        for (const ButtonCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (highContrast ? " (high contrast)" : ""));
            auto* button = show(new ProbeButton(QStringLiteral("Save")));
            // The name is set as a raw property rather than through setComponent(), so that a null
            // can stand for a button without a component.
            if (c.component)
                button->setProperty(TdTheme::componentProperty, c.component);
            if (c.tone)
                button->setProperty(TdTheme::textToneProperty, c.tone);
            // The properties were set after the button had been shown, so its look has to be
            // worked out again; the events that follow let the layout take up the new size.
            TdTheme::restyle(button);
            QApplication::processEvents();
            EXPECT_EQ(button->minimumSize(), c.minimum);
            EXPECT_EQ(button->height(), c.minimum.height());

            const int y = button->height() / 2;
            // Inside the padding, away from the label and the rounded corners.
            const QPoint inside(c.bordered ? 6 : 5, y);
            // A button without a fill shows the page, which then is also what its state layers lie
            // on.
            const QColor rest = c.fill ? s.*c.fill : page();
            const QImage normal = button->painted({});
            EXPECT_TRUE(near(normal.pixelColor(inside), rest));
            EXPECT_TRUE(
                near(button->painted(QStyle::State_MouseOver).pixelColor(inside), laidOver(at(s.*c.layer, 8), rest)));
            EXPECT_TRUE(
                near(button->painted(QStyle::State_Sunken).pixelColor(inside), laidOver(at(s.*c.layer, 10), rest)));
            if (c.bordered) {
                // The chip has a fainter line than the other bordered buttons.
                const QColor border = QLatin1String(c.name) == QLatin1String("chip") ? s.outlineVariant : s.outline;
                // The middle of the top row, clear of the rounded corners, where the line is at
                // full strength.
                EXPECT_EQ(argbName(normal.pixelColor(button->width() / 2, 0)), argbName(border));
            }
            // The label is drawn in its colour.
            EXPECT_EQ(argbName(inkIn(normal, button->rect().adjusted(8, 8, -8, -8)).ink), argbName(s.*c.label));

            // Disabled: no layer answers the pointer, the label recedes.
            button->setEnabled(false);
            // Hover is asked for on purpose: the pixel must still match the plain disabled fill,
            // with no layer added.
            const QImage disabled = button->painted(QStyle::State_MouseOver);
            // Filled buttons without a border turn to 12 percent of the on-surface colour over the
            // page. The chip has a fill but a border as well, so like the outlined and text
            // buttons it falls back to the bare page.
            const QColor dim = c.fill && !c.bordered ? laidOver(at(s.onSurface, 12), page()) : page();
            EXPECT_TRUE(near(disabled.pixelColor(inside), dim));
            // The dimmed label is translucent, so its expected colour is 38 percent on-surface
            // laid over the fill just computed, not over the page.
            const QColor ink = inkIn(disabled, button->rect().adjusted(8, 8, -8, -8)).ink;
            EXPECT_TRUE(near(ink, laidOver(at(s.onSurface, 38), dim)));
        }
    }
}

TEST_F(ThemeStyleTest, ACheckedChipIsFilledAndItsLayerLiesOnThatFill)
{
    auto* chip = show(new ProbeButton(QStringLiteral("Lunch")));
    // Has to come before setChecked(), which does nothing on a button that isn't checkable.
    chip->setCheckable(true);
    TdTheme::setComponent(chip, TdComponent::chip);
    chip->setChecked(true);
    const TdColorScheme& s = TdTheme::colors();
    const QPoint inside(6, chip->height() / 2);
    // The checked state comes in through the button's own option, so no extra flag is passed.
    const QImage checked = chip->painted({});
    EXPECT_EQ(argbName(checked.pixelColor(inside)), argbName(s.secondaryContainer));
    EXPECT_EQ(argbName(checked.pixelColor(chip->width() / 2, 0)), argbName(s.secondaryContainer)); // its border too
    EXPECT_TRUE(near(chip->painted(QStyle::State_MouseOver).pixelColor(inside),
                     laidOver(at(s.onSecondaryContainer, 8), s.secondaryContainer)));
    // Pressed while checked keeps the checked fill.
    EXPECT_EQ(argbName(chip->painted(QStyle::State_Sunken).pixelColor(inside)), argbName(s.secondaryContainer));
    EXPECT_EQ(argbName(inkIn(checked, chip->rect().adjusted(8, 6, -8, -6)).ink), argbName(s.onSecondaryContainer));
}

TEST_F(ThemeStyleTest, SegmentsShareOneLineBetweenThemAndRoundOnlyTheEnds)
{
    // The last argument selects the first segment, the one expected to be filled below.
    auto* choice =
        show(new SegmentedChoice({QStringLiteral("Metric"), QStringLiteral("Middle"), QStringLiteral("US")}, 0));
    const QImage image = shot(choice);
    const TdColorScheme& s = TdTheme::colors();
    // The geometries serve as coordinates in the shot unchanged, which holds as long as the
    // segments lie directly in the choice.
    QList<QRect> segments;
    for (int i = 0; i < 3; ++i)
        segments.append(choice->segment(i)->geometry());
    // Halfway down, where rounded corners can't be mistaken for a missing line.
    const int y = segments[0].center().y();
    // Each segment but the first starts right after the line that ends the one before.
    EXPECT_EQ(segments[1].left(), segments[0].right() + 1);
    EXPECT_EQ(argbName(image.pixelColor(segments[0].right(), y)), argbName(s.outline));
    EXPECT_NE(argbName(image.pixelColor(segments[1].left(), y)), argbName(s.outline));
    EXPECT_EQ(argbName(image.pixelColor(segments[1].right(), y)), argbName(s.outline));
    EXPECT_NE(argbName(image.pixelColor(segments[2].left(), y)), argbName(s.outline));
    for (const QRect& segment : segments)
        EXPECT_EQ(argbName(image.pixelColor(segment.center().x(), segment.top())), argbName(s.outline));
    // The chosen one is filled; only the outer corners are rounded.
    EXPECT_EQ(argbName(image.pixelColor(segments[0].left() + 5, y)), argbName(s.secondaryContainer));
    // At a rounded corner the corner pixel lies outside the line; at the square corner of the
    // middle segment the line runs right into it.
    EXPECT_NE(argbName(image.pixelColor(segments[0].topLeft())), argbName(s.outline));
    EXPECT_EQ(argbName(image.pixelColor(segments[1].topLeft())), argbName(s.outline));
    EXPECT_NE(argbName(image.pixelColor(segments[2].topRight())), argbName(s.outline));
    EXPECT_EQ(choice->segment(0)->height(), 32);
}

struct FieldCase {
    const char* name;
    // Makes a new field without a parent; show() takes it over.
    std::function<QWidget*()> make;
};

// Takes each kind of field through rest, focus, focus with an error, error alone and disabled, in
// that order on one widget. Each step starts from the state the one before left.
TEST_F(ThemeStyleTest, FieldsTurnTheirBorderPrimaryWithTheFocusAndRedWithAnErrorWhileTheTextStays)
{
    const FieldCase cases[] = {
        {"line", [] { return new QLineEdit(QStringLiteral("165")); }},
        {"drop-down",
         [] {
             auto* combo = new QComboBox;
             combo->addItems({QStringLiteral("grams"), QStringLiteral("servings")});
             combo->setFocusPolicy(Qt::StrongFocus);
             return combo;
         }},
        {"multi-line", [] { return new QPlainTextEdit(QStringLiteral("Notes")); }},
    };
    const TdColorScheme& s = TdTheme::colors();
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* field = show(c.make());
        field->setFixedWidth(240);
        field->clearFocus(); // the window gave it the focus when it was shown
        QApplication::processEvents();
        // Grabs anew on each call, so it reports the colour x pixels in from the left edge as
        // things stand at that moment.
        auto edge = [&](int x) { return shot(field).pixelColor(x, field->height() / 2); };
        // Gives a rectangle that moves with the text: the cursor of a line edit, the viewport of a
        // multi-line one, the edit area of a drop-down. The three aren't comparable with each
        // other, just with themselves before and after the focus.
        auto textPlace = [&] {
            if (auto* line = qobject_cast<QLineEdit*>(field))
                return line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            if (auto* multi = qobject_cast<QPlainTextEdit*>(field))
                return multi->viewport()->geometry();
            QStyleOptionComboBox option;
            // Copies the widget's state, focus included, so an edit area that depended on the
            // focus would come out different.
            option.initFrom(field);
            return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, field);
        };
        EXPECT_EQ(argbName(edge(0)), argbName(s.outlineVariant));
        // The second pixel is already surface, so the resting border is 1 wide.
        EXPECT_EQ(argbName(edge(1)), argbName(s.surface));
        const QRect unfocused = textPlace();

        field->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
        EXPECT_EQ(argbName(edge(0)), argbName(s.primary));
        // With the focus the border is 2 wide. The extra pixel has to come out of the padding, or
        // the text would jump; the comparison of textPlace() below checks that.
        EXPECT_EQ(argbName(edge(1)), argbName(s.primary));
        EXPECT_EQ(argbName(edge(2)), argbName(s.surface));
        EXPECT_EQ(textPlace(), unfocused);

        // Set while the field still has the focus: the error colour must win over primary, and the
        // border stays 2 wide.
        field->setProperty("hasError", true);
        TdTheme::restyle(field);
        EXPECT_EQ(argbName(edge(0)), argbName(s.error));
        EXPECT_EQ(argbName(edge(1)), argbName(s.error));
        field->clearFocus();
        QApplication::processEvents();
        // Without the focus the border is back to 1 wide but keeps the error colour.
        EXPECT_EQ(argbName(edge(0)), argbName(s.error));
        EXPECT_EQ(argbName(edge(1)), argbName(s.surface));

        // Cleared before disabling, so that the last check sees the disabled border without an
        // error.
        field->setProperty("hasError", false);
        TdTheme::restyle(field);
        // The expected edge has two layers. For a channel with the page at 245, the surface at 255
        // and on-surface at 0, half a surface gives 250, and 38 percent of on-surface over that
        // gives 155.
        field->setEnabled(false);
        // The surface reaches the middle of the border's pixel, the border lies over it.
        EXPECT_TRUE(near(edge(0), laidOver(at(s.onSurface, 38), laidOver(at(s.surface, 50), page()))));
    }
}

TEST_F(ThemeStyleTest, AFieldsTextIsInTheBodyFontOnTheSurfaceWithASelectionInPrimary)
{
    auto* field = show(new QLineEdit(QStringLiteral("Grilled salmon")));
    EXPECT_EQ(field->font().pixelSize(), TdTheme::text()[TdTextRole::bodyLarge].pixelSize);
    EXPECT_GE(field->height(), 48);
    EXPECT_EQ(argbName(field->palette().color(QPalette::Text)), argbName(TdTheme::colors().onSurface));
    EXPECT_EQ(argbName(field->palette().color(QPalette::Highlight)), argbName(at(TdTheme::colors().primary, 30)));
    // The text starts 16 in from the left edge: the border and the padding.
    const QImage image = shot(field);
    // Stays -1 if no ink is found, which then fails the lower bound below.
    int firstInk = -1;
    // Scans column by column from the left. The break leaves just the inner loop; the condition on
    // firstInk ends the outer one. Skipping columns 0 to 2 and 8 rows at top and bottom keeps the
    // border from passing for text, and the contrast of 3 ignores faint edges of letters.
    for (int x = 0; x < image.width() && firstInk < 0; ++x)
        for (int y = 8; y < image.height() - 8; ++y)
            if (contrastRatio(image.pixelColor(x, y), TdTheme::colors().surface) > 3 && x > 2) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, 16);
    // The 5 pixels of slack are for the blank space a letter has at its left side.
    EXPECT_LE(firstInk, 21);
}

// A spin box is a field too: its editor, which takes what its text needs, lies inside the
// border and padding, which the spin box adds around it.
TEST_F(ThemeStyleTest, ASpinBoxFieldHoldsItsTextInsideItsBorderAndPadding)
{
    auto* clock = show(new QSpinBox);
    // Without arrows the editor can take the whole width between the paddings.
    clock->setButtonSymbols(QAbstractSpinBox::NoButtons);
    TdTheme::setTextRole(clock, TdTextRole::headlineLarge);
    clock->setValue(8);
    QApplication::processEvents();
    // The spin box keeps its text in a line edit of its own, found here by type.
    auto* editor = clock->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->font().pixelSize(), TdTheme::text()[TdTextRole::headlineLarge].pixelSize);
    EXPECT_EQ(editor->geometry(), clock->rect().adjusted(16, 14, -16, -14));
    EXPECT_GE(editor->height(), editor->fontMetrics().height());
    // 28 is the 14 above and the 14 below the editor.
    EXPECT_EQ(clock->height(), editor->sizeHint().height() + 28);
    // Shown first in its window it has the focus, and the field's border says so.
    ASSERT_TRUE(clock->hasFocus());
    const QImage field = shot(clock);
    // Row 1 is the second pixel of the border: primary while the focused border is 2 wide, surface
    // once it is 1 wide again.
    EXPECT_EQ(argbName(field.pixelColor(clock->width() / 2, 1)), argbName(TdTheme::colors().primary));
    clock->clearFocus();
    EXPECT_EQ(argbName(shot(clock).pixelColor(clock->width() / 2, 1)), argbName(TdTheme::colors().surface));
}

TEST_F(ThemeStyleTest, TheListOfADropDownFieldHasRoomyRowsOnTheSurface)
{
    auto* combo = show(new QComboBox);
    combo->addItems({QStringLiteral("Produce"), QStringLiteral("Meat"), QStringLiteral("Frozen")});
    // Row heights come from the delegate, and this one asks the style for them.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    combo->showPopup();
    QApplication::processEvents();
    // The list lives in a popup window of its own, so its pixels are taken from list->window()
    // below and not through shot().
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->sizeHintForRow(0), 40);
    EXPECT_EQ(argbName(list->palette().color(QPalette::Base)), argbName(TdTheme::colors().surface));
    EXPECT_EQ(argbName(list->palette().color(QPalette::Highlight)), argbName(at(TdTheme::colors().onSurface, 8)));
    // A line of the outline variant around the rows, 4 above and below them inside it, and the
    // field's own padding of 13 around that.
    EXPECT_EQ(list->viewport()->geometry().top(), 1 + 4);
    // Three rows of 40 make 120, lines and room add 10, the padding adds 26: 156 in all.
    EXPECT_EQ(list->window()->height(), 3 * 40 + 2 * (1 + 4) + 2 * 13);
    const QImage popup = list->window()->grab().toImage();
    // The list starts below the popup's padding, so its top middle is translated into the popup's
    // coordinates before a pixel is read.
    const QPoint top = list->mapTo(list->window(), QPoint(list->width() / 2, 0));
    EXPECT_EQ(argbName(popup.pixelColor(top)), argbName(TdTheme::colors().outlineVariant));
    // Two pixels down is past the line and still within the 4 above the first row.
    EXPECT_EQ(argbName(popup.pixelColor(top + QPoint(0, 2))), argbName(TdTheme::colors().surface));
    // Closed before the window that holds the combo box goes away.
    combo->hidePopup();
}

TEST_F(ThemeStyleTest, ContainersPaintTheirSurfaceKeepTheirRoomAndFixTheirSizes)
{
    const TdColorScheme& s = TdTheme::colors();
    // The layout's own margins are zero, so any room around the label comes from the component.
    // The label gives the frame some content and ink to measure.
    const auto frame = [](TdComponent component) {
        auto* f = new QFrame;
        TdTheme::setComponent(f, component);
        auto* layout = new QHBoxLayout(f);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QStringLiteral("Entry deleted"), f);
        layout->addWidget(label);
        return f;
    };

    QFrame* snackBar = show(frame(TdComponent::snackBar));
    snackBar->setFixedWidth(300);
    QApplication::processEvents();
    // Left, top, right, bottom: the side where the text starts has twice the room of the other.
    EXPECT_EQ(snackBar->contentsMargins(), QMargins(16, 4, 8, 4));
    const QImage bar = shot(snackBar);
    // Row 2 lies in the top padding of 4, above the label.
    EXPECT_EQ(argbName(bar.pixelColor(150, 2)), argbName(s.inverseSurface));
    EXPECT_EQ(argbName(inkIn(bar, snackBar->contentsRect()).ink), argbName(s.inverseOnSurface));

    QFrame* appBar = show(frame(TdComponent::appBar));
    appBar->setFixedSize(300, 64);
    QApplication::processEvents();
    // Row 63 is the last of 64, where the line will appear; at rest it can't be told from the
    // page.
    EXPECT_EQ(argbName(shot(appBar).pixelColor(150, 63)), argbName(page()));
    appBar->setProperty("scrolledUnder", true);
    // A changed property doesn't alter the look by itself; the bar has to be styled again before
    // the next shot.
    TdTheme::restyle(appBar);
    const QImage scrolled = shot(appBar);
    EXPECT_EQ(argbName(scrolled.pixelColor(150, 63)), argbName(s.outlineVariant));
    EXPECT_TRUE(near(scrolled.pixelColor(150, 2), laidOver(at(s.onSurface, 3), page())));

    QFrame* divider = show(new QFrame);
    TdTheme::setComponent(divider, TdComponent::divider);
    // An empty frame has no width to ask for; its height is left to the component.
    divider->setMinimumWidth(100);
    QApplication::processEvents();
    EXPECT_EQ(divider->height(), 1);
    EXPECT_EQ(argbName(shot(divider).pixelColor(50, 0)), argbName(s.outlineVariant));

    QFrame* handle = show(new QFrame);
    TdTheme::setComponent(handle, TdComponent::dragHandle);
    QApplication::processEvents();
    // Nothing here gives the handle a size, so both figures come from the component.
    EXPECT_EQ(handle->size(), QSize(32, 4));

    QFrame* sheet = show(frame(TdComponent::sheet));
    // Rows run from 0 to 119, so the corner pixels probed below lie one in from the top left and
    // the bottom left.
    sheet->setFixedSize(300, 120);
    QApplication::processEvents();
    const QImage panel = shot(sheet);
    EXPECT_EQ(argbName(panel.pixelColor(150, 1)), argbName(s.surface));
    EXPECT_EQ(argbName(panel.pixelColor(1, 1)), argbName(page()));      // a rounded top corner
    EXPECT_EQ(argbName(panel.pixelColor(1, 118)), argbName(s.surface)); // square at the bottom
}

TEST_F(ThemeStyleTest, TabsSlidersAndProgressBarsShowTheirStateInPrimary)
{
    const TdColorScheme& s = TdTheme::colors();
    auto* tabs = show(new QTabBar);
    tabs->addTab(QStringLiteral("Favourites"));
    tabs->addTab(QStringLiteral("Recent"));
    // Turns off the base line the tab bar would draw along its edge, so the lines checked are
    // those of the tabs themselves.
    tabs->setDrawBase(false);
    QApplication::processEvents();
    const QImage bar = shot(tabs);
    // The first tab added becomes the current one.
    const QRect current = tabs->tabRect(0), other = tabs->tabRect(1);
    // 49 is the label's least height of 46 and the line of 3.
    EXPECT_GE(current.height(), 49);
    // Counts up from the tab's last row: 1, 2 and 3 are bottom, bottom - 1 and bottom - 2.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(argbName(bar.pixelColor(current.center().x(), current.bottom() + 1 - row)), argbName(s.primary))
            << row;
    EXPECT_EQ(argbName(bar.pixelColor(other.center().x(), other.bottom())), argbName(s.outlineVariant));
    EXPECT_NE(argbName(bar.pixelColor(other.center().x(), other.bottom() - 1)), argbName(s.outlineVariant));
    // Cutting 4 rows off the bottom leaves the line out, so that the ink found is the label's.
    EXPECT_EQ(argbName(inkIn(bar, current.adjusted(0, 0, 0, -4)).ink), argbName(s.primary));
    EXPECT_EQ(argbName(inkIn(bar, other.adjusted(0, 0, 0, -4)).ink), argbName(s.onSurfaceVariant));
    // A tab's height is its label's, at least 46, and its line: twice the text still fits.
    applyTheme(*qApp, buildTheme(false, 2.0));
    QApplication::processEvents();
    EXPECT_EQ(tabs->tabRect(0).height(), 49);
    // The theme belongs to the application, so the doubled text would otherwise carry over to the
    // slider and the progress bar.
    applyTheme(*qApp, buildTheme(false));

    auto* slider = show(new QSlider(Qt::Horizontal));
    slider->setFixedWidth(220);
    slider->setRange(0, 100);
    // Halfway along 220 puts the handle's middle at x = 110; 40 and 180 are both 70 away from it,
    // well onto the track.
    slider->setValue(50);
    QApplication::processEvents();
    EXPECT_EQ(slider->height(), 48);
    const QImage track = shot(slider);
    const int middle = slider->height() / 2;
    EXPECT_EQ(argbName(track.pixelColor(110, middle)), argbName(s.primary));                 // the handle
    EXPECT_EQ(argbName(track.pixelColor(40, middle)), argbName(s.primary));                  // the track before it
    EXPECT_EQ(argbName(track.pixelColor(180, middle)), argbName(s.surfaceContainerHighest)); // after it
    EXPECT_EQ(argbName(track.pixelColor(40, middle - 6)), argbName(page()));                 // the track is thin

    auto* progress = show(new QProgressBar);
    progress->setFixedWidth(200);
    // With the default range of 0 to 100 this fills 50 of the 200 pixels: x = 20 lies in the
    // filled part, x = 150 in the rest.
    progress->setValue(25);
    QApplication::processEvents();
    EXPECT_EQ(progress->height(), 4);
    EXPECT_FALSE(progress->isTextVisible());
    const QImage line = shot(progress);
    EXPECT_EQ(argbName(line.pixelColor(20, 2)), argbName(s.primary));
    // The unfilled part is a 14 percent tint over the page, blended while painting, hence near()
    // rather than an exact match.
    EXPECT_TRUE(near(line.pixelColor(150, 2), laidOver(at(s.primary, 14), page())));
}

} // namespace
