/*
 * A number field: label, line edit, a unit laid over the edit's right end, and a message below.
 * Errors stay away until checking_ is set, by the user's first edit or by validate(); from then on
 * each change of text or limits runs recheck(). The rule itself is in numFieldMessage(), which
 * needs no widget.
 */
#include "ui/common/num_field.h"

#include "core/theme.h"
#include "core/units.h"
#include "ui/common/decimal_input.h"
#include "ui/common/field_label.h"
#include "ui/common/parse_number.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Gives no message when the text is acceptable. Blank text passes unless required, while other
// text that is no number fails either way. Both limits are inclusive: with min 1 and max 500, 1
// and 500 pass and 501 does not.
std::optional<QString> numFieldMessage(const QString& text, bool required, double min, std::optional<double> max)
{
    const std::optional<double> value = parseNumber(text);
    if (!value) {
        if (required || !text.trimmed().isEmpty())
            return QStringLiteral("Enter a number");
        return std::nullopt;
    }
    if (*value < min)
        return QStringLiteral("Must be at least ") + Fmt::d2(min);
    if (max && *value > *max)
        return QStringLiteral("Must be ") + Fmt::d2(*max) + QStringLiteral(" or less");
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
    label_ = makeFieldLabel(label, edit_, this);
    label_->setVisible(!label.isEmpty()); // a field of a row that names it itself
    column->addWidget(label_);
    column->addWidget(edit_);

    // A child of the edit and in no layout, so placeSuffix() must position it; clicks on it go
    // through to the edit.
    suffix_ = new QLabel(edit_);
    suffix_->setObjectName(QStringLiteral("numFieldSuffix"));
    suffix_->setAttribute(Qt::WA_TransparentForMouseEvents);
    TdTheme::setTextRole(suffix_, TdTextRole::bodyLarge);
    TdTheme::setTextTone(suffix_, TdTextTone::muted);
    suffix_->hide();
    edit_->installEventFilter(this);

    message_ = std::make_unique<FieldMessage>(edit_, this, QStringLiteral("numFieldCaption"));
    column->addWidget(message_->label());

    // QLineEdit emits textEdited before textChanged, so the first typed character is already
    // checked below. setText() emits textChanged alone, so filling the field from code does not
    // start the checking.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        checking_ = true;
        Q_EMIT edited(text);
    });
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        if (checking_)
            recheck();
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

// The height above the edit: a label 20 high plus the spacing of 6 gives 26. isHidden() is asked
// because isVisible() is false as long as the window is not shown.
int NumField::boxTop() const
{
    if (label_->isHidden())
        return 0;
    label_->ensurePolished();
    return label_->sizeHint().height() + layout()->spacing();
}

// The limits are not applied here: a number outside them is still returned, and validate() is what
// tells.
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

// A new unit has another width without any resize of the edit, so it is placed here too.
void NumField::setSuffix(const QString& suffix)
{
    suffix_->setText(suffix);
    message_->setDescription(suffix);
    placeSuffix();
}

void NumField::setCaption(const QString& caption)
{
    message_->setCaption(caption);
}

void NumField::setRequired(bool required)
{
    required_ = required;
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

// Checking stays on afterwards, so the message follows the user's corrections.
bool NumField::validate()
{
    checking_ = true;
    recheck();
    return message_->error().isEmpty();
}

QString NumField::errorText() const
{
    return message_->error();
}

// An empty string means no error; validate() relies on that.
void NumField::recheck()
{
    message_->setError(numFieldMessage(edit_->text(), required_, min_, max_).value_or(QString()));
}

bool NumField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeSuffix();
    return QWidget::eventFilter(watched, event);
}

void NumField::placeSuffix()
{
    // The unit sits at the end of the field, and the text keeps clear of it.
    const bool shown = !suffix_->text().isEmpty();
    suffix_->setVisible(shown);
    if (!shown) {
        edit_->setTextMargins(0, 0, 0, 0);
        return;
    }
    constexpr int inset = 16; // the field's own padding and border
    const QSize size = suffix_->sizeHint();
    // In an edit 200 by 48, a unit of 20 by 24 lands at x 164, y 12, and the text keeps 28 clear
    // at the right.
    suffix_->setGeometry(edit_->width() - inset - size.width(), (edit_->height() - size.height()) / 2, size.width(),
                         size.height());
    edit_->setTextMargins(0, 0, size.width() + 8, 0);
}

void NumField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (autofocus_) {
        autofocus_ = false; // once, as the page opens
        edit_->setFocus(Qt::OtherFocusReason);
    }
}
