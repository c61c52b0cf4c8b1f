#pragma once
// A decimal number field: a label above, the unit (suffix) inside the field at its end, and
// a caption line under it that an error message replaces. The number keeps its room in the
// field whatever the unit's length: a long unit is cut with an ellipsis, told whole in the
// field's tooltip, and the field asks for the width that shows it whole. The value is
// selected whenever the field gets the focus, so that typing replaces it. Only digits, "." and "," get in
// (decimalInput); "," reads as the decimal point (parseNumber).
//
// The field checks itself on every change once the user has edited it, and whenever
// validate() is called (the form's Save). The caller reads and writes the text through
// text()/setText() and learns of edits from edited().

#include "ui/common/control/field_message.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

// The field's message for `text`, or nothing when the text is valid. Bounds are inclusive.
std::optional<QString> numFieldMessage(const QString& text, bool required, double min, std::optional<double> max);

class NumField : public QWidget {
    Q_OBJECT
public:
    explicit NumField(const QString& label, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The number in the field, when it holds one.
    std::optional<double> value() const;
    QLineEdit* lineEdit() const { return edit_; }
    // How far below the field's top its box begins (under the label), to line views up
    // with the box.
    int boxTop() const;

    void setLabel(const QString& label);
    void setSuffix(const QString& suffix);
    QString suffix() const;
    void setCaption(const QString& caption);
    void setRequired(bool required);
    void setMin(double min);
    void setMax(std::optional<double> max);
    // Takes the focus when first shown.
    void setAutofocus(bool autofocus);

    QSize sizeHint() const override;

    // Shows the message of the current text; true when it is valid.
    bool validate();
    // The message showing, empty when none.
    QString errorText() const;

Q_SIGNALS:
    void edited(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeSuffix();
    // The width the typed number needs in the box, and at least that of a few digits.
    int numberRoom() const;
    void recheck();

    QLabel* label_;
    QLineEdit* edit_;
    QLabel* suffix_;
    QString suffixText_; // whole, also while the label shows it cut
    std::unique_ptr<FieldMessage> message_;
    bool required_ = false;
    double min_ = 0;
    std::optional<double> max_;
    bool autofocus_ = false;
    bool checking_ = false; // the user has edited, or the form validated
};
