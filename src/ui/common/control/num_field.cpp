/*
 * Builds a line edit with a label above, a message line below and the unit as a child label lying
 * over its end. The first edit or validate() sets checking_, and from then on changes of the text,
 * the bounds or the required flag renew the message; until then a text set by code is shown
 * without being judged. The room for the unit depends on the edit's width, the fonts and the typed
 * number, so a change in one of these leads back to placeSuffix.
 */
#include "ui/common/control/num_field.h"

#include "core/units.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/private/decimal_input.h"
#include "ui/common/private/select_on_focus.h"
#include "ui/common/text_icon/plain_tool_tip.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kBoxInset = 16;  // the field's own padding and border, at each end
constexpr int kSuffixGap = 8;  // between the number and the unit
constexpr int kCursorRoom = 2; // the cursor after the last digit

} // namespace

// A blank text is an error only when required, but a text that is not blank and does not parse is
// an error in an optional field too: a lone "-" gives "Enter a number". The bounds are tested only
// once there is a number.
std::optional<QString> numFieldMessage(const QString& text, bool required, double min, std::optional<double> max)
{
    const std::optional<double> value = parseNumber(text);
    if (!value) {
        if (required || !text.trimmed().isEmpty())
            return NumField::tr("Enter a number");
        return std::nullopt;
    }
    if (*value < min)
        return NumField::tr("Must be at least %1").arg(Fmt::d2(min));
    if (max && *value > *max)
        return NumField::tr("Must be %1 or less").arg(Fmt::d2(*max));
    return std::nullopt;
}

NumField::NumField(const QString& label, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("numFieldEdit"));
    edit_->setValidator(decimalInput());
    edit_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    selectAllOnFocus(edit_);
    label_ = makeFieldLabel(label, edit_, this);
    label_->setVisible(!label.isEmpty()); // a field of a row that names it itself
    column->addWidget(label_);
    column->addWidget(edit_);

    // The unit may be a food's measure or a product's serving size from the barcode database:
    // plain text, as every label.
    suffix_ = textLabel({}, TdTextRole::bodyLarge, {.objectName = QStringLiteral("numFieldSuffix")}, edit_);
    // The label lies over the edit, so clicks on the unit have to pass through to reach the edit.
    suffix_->setAttribute(Qt::WA_TransparentForMouseEvents);
    TdTheme::setTextTone(suffix_, TdTextTone::muted);
    suffix_->hide();
    // No layout manages the unit label, so it has to be placed again by hand when the edit is
    // resized or shown, or when either font changes.
    edit_->installEventFilter(this);
    suffix_->installEventFilter(this);

    message_ = std::make_unique<FieldMessage>(edit_, this, QStringLiteral("numFieldCaption"));
    column->addWidget(message_->label());

    // textEdited comes from the user's input and not from setText, so a caller that writes the
    // text gets no edited() back and does not start the checking.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        checking_ = true;
        Q_EMIT edited(text);
    });
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        if (checking_)
            recheck();
        if (!suffixText_.isEmpty())
            placeSuffix(); // a longer number takes room from the unit
    });
}

QString NumField::text() const
{
    return edit_->text();
}

void NumField::setText(const QString& text)
{
    edit_->setText(text);
}

int NumField::boxTop() const
{
    // isHidden() tells whether the label itself was hidden, so the answer is right before the
    // field is on screen, when isVisible() would still be false. With a label 20 high the box
    // begins at 20 + 6 = 26.
    if (label_->isHidden())
        return 0;
    label_->ensurePolished();
    return label_->sizeHint().height() + layout()->spacing();
}

std::optional<double> NumField::value() const
{
    return parseNumber(edit_->text());
}

void NumField::setLabel(const QString& label)
{
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
    edit_->setAccessibleName(label);
}

void NumField::setSuffix(const QString& suffix)
{
    suffixText_ = suffix;
    message_->setDescription(suffix);
    placeSuffix();
    // The size hint includes the unit's width, so the layout has to ask for it again.
    updateGeometry();
}

QString NumField::suffix() const
{
    return suffixText_;
}

QSize NumField::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    if (!suffixText_.isEmpty()) {
        suffix_->ensurePolished();
        // Measures the whole unit, not the cut text on the label; otherwise a field that once was
        // too narrow would never ask for more. With 60 for the number and 30 for the unit the hint
        // is at least 2 * 16 + 60 + 8 + 30 = 130.
        const int whole = suffix_->fontMetrics().horizontalAdvance(suffixText_);
        hint.setWidth(std::max(hint.width(), 2 * kBoxInset + numberRoom() + kSuffixGap + whole));
    }
    return hint;
}

int NumField::numberRoom() const
{
    // Before polishing, the metrics could be those of a font the theme is about to replace.
    edit_->ensurePolished();
    const QFontMetrics metrics = edit_->fontMetrics();
    // A few digits at least, so that the field never opens too narrow for what is typed next.
    const int digits = metrics.horizontalAdvance(QStringLiteral("0000.00"));
    return std::max(digits, metrics.horizontalAdvance(edit_->text())) + kCursorRoom;
}

void NumField::setCaption(const QString& caption)
{
    message_->setCaption(caption);
}

void NumField::setRequired(bool required)
{
    required_ = required;
    // A form can set this and the bounds while it is being built without an untouched field
    // showing an error.
    if (checking_)
        recheck();
}

void NumField::setMin(double min)
{
    min_ = min;
    if (checking_)
        recheck();
}

void NumField::setMax(std::optional<double> max)
{
    max_ = max;
    if (checking_)
        recheck();
}

void NumField::setAutofocus(bool autofocus)
{
    autofocus_ = autofocus;
}

bool NumField::validate()
{
    // Nothing turns this off again, so after a failed Save the message follows each later change,
    // including a setText by the caller.
    checking_ = true;
    recheck();
    return message_->error().isEmpty();
}

QString NumField::errorText() const
{
    return message_->error();
}

void NumField::recheck()
{
    // An empty string stands for no error; validate() and errorText() rely on that.
    message_->setError(numFieldMessage(edit_->text(), required_, min_, max_).value_or(QString()));
}

bool NumField::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == edit_ && (type == QEvent::Resize || type == QEvent::Show || type == QEvent::FontChange)) ||
        (watched == suffix_ && type == QEvent::FontChange)) {
        placeSuffix();
        if (type == QEvent::FontChange)
            updateGeometry();
    }
    // The event is only observed; the edit and the label still handle it themselves.
    return QWidget::eventFilter(watched, event);
}

void NumField::placeSuffix()
{
    // The unit sits at the end of the field and the text keeps clear of it; the number keeps
    // its room whatever the unit's length: a long unit is cut, and the field's tooltip tells
    // it whole.
    const bool shown = !suffixText_.isEmpty();
    suffix_->setVisible(shown);
    if (!shown) {
        suffix_->clear();
        edit_->setTextMargins(0, 0, 0, 0);
        edit_->setToolTip({});
        return;
    }
    suffix_->ensurePolished();
    const QFontMetrics metrics = suffix_->fontMetrics();
    // With an edit 200 wide and 60 for the number, 200 - 32 - 60 - 8 = 100 is left for the unit. A
    // unit cut to that full width sets a text margin of 108, and the number keeps 200 - 32 - 108 =
    // 60. In a very narrow field the room is 0, not negative.
    const int room = std::max(0, edit_->width() - 2 * kBoxInset - numberRoom() - kSuffixGap);
    const QString shownText = metrics.elidedText(suffixText_, Qt::ElideRight, room);
    suffix_->setText(shownText);
    // An empty tooltip clears the one left from when the unit was cut.
    setPlainToolTip(edit_, shownText == suffixText_ ? QString() : suffixText_);
    // The bound holds even if the shortened text still measures wider than the room, so the label
    // never reaches into the number's part.
    const int width = std::min(metrics.horizontalAdvance(shownText), room);
    const int height = suffix_->sizeHint().height();
    suffix_->setGeometry(edit_->width() - kBoxInset - width, (edit_->height() - height) / 2, width, height);
    edit_->setTextMargins(0, 0, width + kSuffixGap, 0);
}

void NumField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (autofocus_) {
        autofocus_ = false; // once, as the page opens
        edit_->setFocus(Qt::OtherFocusReason);
    }
}
