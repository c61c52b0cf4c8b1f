/*
 * Asks for a time of day in a modal dialog with an hour field, a minute field and an AM/PM pair.
 * The given 24-hour time is converted to twelve-hour form to fill the controls, and converted back
 * only when the dialog has to answer. Enter in a field merely accepts the dialog; the function
 * handed to answerWhenClosed reads the controls.
 */
#include "ui/common/sheet_dialog/pick_time.h"

#include "ui/common/private/dialog_answer.h"
#include "ui/common/sheet_dialog/td_dialog.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A field of the clock: the number typed or stepped with the arrow keys (wrapping round),
// minutes with two digits; Enter takes what was typed and answers the dialog.
class ClockField : public QSpinBox {
public:
    ClockField(int minimum, int maximum, bool twoDigits, QWidget* parent) : QSpinBox(parent), twoDigits_(twoDigits)
    {
        setRange(minimum, maximum);
        // Stepping up from 12 gives 1 and from 59 gives 0. Nothing links the controls, so wrapping
        // neither carries into the hour nor switches AM and PM.
        setWrapping(true);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
        setAlignment(Qt::AlignCenter);
        // At least a square of the field's height; wider when the text is large.
        setMinimumWidth(96);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        TdTheme::setTextRole(this, TdTextRole::headlineLarge);
    }
    std::function<void()> onEnter;

protected:
    // Pads with zeros to width two only when asked: minute 5 reads 05, while hour 5 stays 5.
    QString textFromValue(int value) const override
    {
        return twoDigits_ ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Handled here and not passed on, so the dialog gets no second Enter to act on. The typed
        // text becomes the value first, because onEnter closes the dialog.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
            interpretText();
            event->accept();
            onEnter();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }

private:
    bool twoDigits_;
};

QPushButton* periodButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAccessibleName(text);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // never cut its text
    TdTheme::setComponent(button, TdComponent::chip);
    return button;
}

} // namespace

// Both 0 and 12 leave remainder 0 and show as 12: hour 0 is 12 AM, hour 12 is 12 PM, hour 13 is 1
// PM. An hour of 30 is clamped to 23 and shows as 11 PM.
TwelveHourTime toTwelveHour(TimeOfDay time)
{
    const int hour = std::clamp(time.hour, 0, 23);
    return {hour % 12 == 0 ? 12 : hour % 12, std::clamp(time.minute, 0, 59), hour >= 12};
}

TimeOfDay fromTwelveHour(TwelveHourTime time)
{
    // The remainder turns 12 into 0 before the PM offset is added: 12 AM gives 0, 12 PM gives 12,
    // 11 PM gives 23.
    const int hour = std::clamp(time.hour, 1, 12) % 12;
    return {hour + (time.pm ? 12 : 0), std::clamp(time.minute, 0, 59)};
}

QDialog* pickTime(const QWidget* context, TimeOfDay initial, std::function<void(std::optional<TimeOfDay>)> onResult,
                  const QString& title)
{
    auto* dialog =
        new TdDialog(context, title.isEmpty() ? QCoreApplication::translate("PickTime", "Select time") : title);
    dialog->setObjectName(QStringLiteral("timePickerDialog"));
    const TwelveHourTime shown = toTwelveHour(initial);

    auto* content = new QWidget(dialog);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* hour = new ClockField(1, 12, false, content);
    hour->setObjectName(QStringLiteral("timePickerHour"));
    hour->setAccessibleName(QCoreApplication::translate("PickTime", "Hour"));
    hour->setValue(shown.hour);
    auto* minute = new ClockField(0, 59, true, content);
    minute->setObjectName(QStringLiteral("timePickerMinute"));
    minute->setAccessibleName(QCoreApplication::translate("PickTime", "Minute"));
    minute->setValue(shown.minute);
    row->addStretch(1);
    row->addWidget(hour);
    row->addWidget(textLabel(QStringLiteral(":"), TdTextRole::headlineLarge, {.alignment = Qt::AlignCenter}, content));
    row->addWidget(minute);
    row->addSpacing(12);

    auto* periods = new QVBoxLayout;
    periods->setSpacing(4);
    QPushButton* am =
        periodButton(QCoreApplication::translate("PickTime", "AM"), QStringLiteral("timePickerAm"), content);
    QPushButton* pm =
        periodButton(QCoreApplication::translate("PickTime", "PM"), QStringLiteral("timePickerPm"), content);
    // The group is exclusive by default, so checking one button unchecks the other and pm alone
    // tells the period.
    auto* group = new QButtonGroup(content);
    group->addButton(am);
    group->addButton(pm);
    (shown.pm ? pm : am)->setChecked(true);
    periods->addWidget(am);
    periods->addWidget(pm);
    row->addLayout(periods);
    row->addStretch(1);
    dialog->setContent(content);

    addCancelAndOk(dialog, QStringLiteral("timePicker"));
    hour->onEnter = [dialog] { dialog->accept(); };
    minute->onEnter = hour->onEnter;

    answerWhenClosed<TimeOfDay>(
        dialog, context,
        [hour, minute, pm] {
            // OK does not go through keyPressEvent, so text still being edited is taken in here
            // too.
            hour->interpretText();
            minute->interpretText();
            return fromTwelveHour({hour->value(), minute->value(), pm->isChecked()});
        },
        std::move(onResult));
    // Applies the style before openModal measures the dialog, whose size comes from size hints.
    dialog->ensurePolished();
    dialog->openModal(hour);
    hour->selectAll();
    return dialog;
}
