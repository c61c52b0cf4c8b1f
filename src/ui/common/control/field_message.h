#pragma once
// The line under a field: its caption in the muted tone, replaced by an error message in the
// error tone while there is one. With an error the field's border turns to the error colour
// and the message becomes the field's accessible description; otherwise the description is
// the field's own (a unit, say). A new error is spoken once.

#include <QString>

class QLabel;
class QWidget;

class FieldMessage {
public:
    // The line is a child of `parent`, named `objectName`, for its user's layout.
    FieldMessage(QWidget* field, QWidget* parent, const QString& objectName);

    QLabel* label() const { return label_; }
    void setCaption(const QString& caption);
    void setError(const QString& error);
    const QString& error() const { return error_; }
    void setDescription(const QString& description);

private:
    void show();

    QWidget* field_;
    QLabel* label_;
    QString caption_;
    QString error_;
    QString description_;
};
