/*
 * Builds the pages for check-in interval, units, and text size with contrast. Each content
 * function wires its controls to write into the draft and then call onChanged, and returns a
 * refresh function that sets the controls from the draft again. None of the three passes a check
 * to its EditPage, as the controls offer choices, a slider or a switch instead of free text in
 * this code. The draft is held by reference and must outlive the controls.
 */
#include "ui/settings/routine_pages.h"

#include "core/units.h"
#include "domain/models/profile.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/editor_column.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

EditPage::Content checkInContent(Profile& draft, std::function<void()> onChanged)
{
    // The draft has one field for the interval, so the number for the custom choice is derived
    // from it: a stored 21 gives 21, a stored 7 gives 10. The callback's second argument is not
    // needed, because the first one already carries the chosen interval.
    auto* chooser = new CheckInFrequencyChooser(draft.checkInDays, customCheckInDays(draft.checkInDays),
                                                [&draft, onChanged](int days, int) {
                                                    draft.checkInDays = days;
                                                    onChanged();
                                                });
    return {chooser, [chooser, &draft] { chooser->setValue(draft.checkInDays, customCheckInDays(draft.checkInDays)); }};
}

EditPage::Content unitsContent(Profile& draft, std::function<void()> onChanged)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("unitsContent"));
    QVBoxLayout* column = editorColumn(view);
    // Makes the tap handler for one unit system. The inner function copies onChanged and the
    // units, since this helper ends with unitsContent(), while draft still refers to the page's
    // own object.
    auto choose = [&draft, onChanged](UnitSystem units) {
        return [&draft, onChanged, units] {
            draft.units = units;
            onChanged();
        };
    };
    ChoiceCard* metric =
        addRadioCard(column, QCoreApplication::translate("RoutinePages", "Metric"),
                     QCoreApplication::translate("RoutinePages", "Kilograms, centimetres, millilitres, kilometres"),
                     choose(UnitSystem::metric));
    metric->setObjectName(QStringLiteral("unitsMetric"));
    ChoiceCard* imperial =
        addRadioCard(column, QCoreApplication::translate("RoutinePages", "Imperial"),
                     QCoreApplication::translate("RoutinePages", "Pounds, feet and inches, fluid ounces, miles"),
                     choose(UnitSystem::imperial));
    imperial->setObjectName(QStringLiteral("unitsImperial"));
    column->addWidget(new Gap(8, view));
    QLabel* note =
        textLabel(QCoreApplication::translate("RoutinePages",
                                              "Your records are converted exactly; nothing is lost when you switch."),
                  TdTextRole::bodySmall, {.wrap = true}, view);
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    // Both cards are set from the draft, so choosing one also clears the other. Only the unit
    // setting changes here; the draft's weights and heights stay in their metric fields.
    auto refresh = [&draft, metric, imperial] {
        metric->setSelected(draft.units == UnitSystem::metric);
        imperial->setSelected(draft.units == UnitSystem::imperial);
    };
    refresh();
    return {view, refresh};
}

// The scale is a factor, so 1.2 is shown as 120 percent.
QString scalePct(double scale)
{
    return Fmt::pct(scale * 100);
}

EditPage::Content textSizeContent(Profile& draft, std::function<void()> onChanged)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("textSizeContent"));
    QVBoxLayout* column = editorColumn(view);
    // Left empty here because the text contains the current percent, which refresh below fills in.
    QLabel* heading = textLabel({}, TdTextRole::titleSmall, {.objectName = QStringLiteral("textSizeHeading")}, view);
    column->addWidget(heading);
    column->addWidget(new Gap(8, view));
    auto* slider = new ValueSlider(0.9, 1.6, 7, view);
    slider->setObjectName(QStringLiteral("textSizeSlider"));
    slider->setValueFormat(scalePct, 56);
    // Named for what it sets, with the percent the page shows in words; its value is told as
    // that percent.
    slider->setSpokenFormat([](double value) {
        // Rounded, not cut off: 1.15 * 100 comes out just below 115 in floating point and would
        // otherwise be spoken as 114.
        return QCoreApplication::translate("RoutinePages", "Text size, %1 percent").arg(std::lround(value * 100));
    });
    slider->setSpokenValueScale(100);
    // Set before the signal is connected, so showing the stored size cannot count as a change by
    // the user.
    slider->setValue(draft.textScale);
    QObject::connect(slider, &ValueSlider::moved, slider, [&draft, onChanged](double value) {
        // Stores whole tenths: 1.23 becomes 12.3, rounds to 12 and is kept as 1.2. This also
        // removes the small floating-point remainders a slider position can carry.
        draft.textScale = std::round(value * 10) / 10;
        onChanged();
    });
    column->addWidget(slider);
    column->addWidget(new Gap(4, view));
    QLabel* note =
        textLabel(QCoreApplication::translate("RoutinePages", "This is combined with your device's text size setting."),
                  TdTextRole::bodySmall, {.wrap = true}, view);
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    column->addWidget(new Gap(12, view));
    auto* contrast = new SwitchRow(QCoreApplication::translate("RoutinePages", "High contrast"),
                                   QCoreApplication::translate("RoutinePages", "Darker text, stronger borders"),
                                   draft.highContrast, view);
    contrast->setObjectName(QStringLiteral("highContrastRow"));
    // The row is also the context object, so the connection ends when the row is destroyed.
    QObject::connect(contrast, &SwitchRow::toggled, contrast, [&draft, onChanged](bool on) {
        draft.highContrast = on;
        onChanged();
    });
    column->addWidget(contrast);
    // Setting the slider from the draft puts it on the rounded tenth that was stored, in step with
    // the percent in the heading.
    auto refresh = [&draft, heading, slider, contrast] {
        heading->setText(QCoreApplication::translate("RoutinePages", "Text size: %1").arg(scalePct(draft.textScale)));
        slider->setValue(draft.textScale);
        contrast->setChecked(draft.highContrast);
    };
    // Needed before the page is shown, or the heading would have no text.
    refresh();
    return {view, refresh};
}

} // namespace

int customCheckInDays(int days)
{
    // A stored 21 stays 21, while a stored 14 is one of the fixed choices and yields the starting
    // value 10.
    return isCustomCheckInInterval(days) ? days : 10;
}

EditPage* makeCheckInFrequencyPage()
{
    return withName(new EditPage(QCoreApplication::translate("RoutinePages", "Check-In Frequency"), checkInContent),
                    "checkInFrequencyPage");
}

EditPage* makeUnitsPage()
{
    return withName(new EditPage(QCoreApplication::translate("RoutinePages", "Measurement Units"), unitsContent),
                    "unitsPage");
}

EditPage* makeTextSizePage()
{
    return withName(new EditPage(QCoreApplication::translate("RoutinePages", "Text Size & Contrast"), textSizeContent),
                    "textSizePage");
}
