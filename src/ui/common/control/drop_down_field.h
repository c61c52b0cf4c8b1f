#pragma once
// A labelled drop-down field in the style of the text fields: the label above, the list's
// chosen label in the field (cut with an ellipsis when too long for it), and the message line
// under it (a caption, or an error in its place).
//
// A screen reader hears the box by the label, with the chosen label as its value; a change
// made with the keys while the box is closed is spoken.
//
// Items have a key and a label; the value is the chosen item's key. chosen() reports only the
// user's pick, so that a screen may make the field follow its own state with setValue()
// without hearing its own change back.

#include "ui/common/control/field_message.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QAccessibleInterface;
class QComboBox;
class QLabel;
class QObject;

// The accessible interface of a drop-down field's box, for the program's factory; null for
// any other object.
QAccessibleInterface* dropDownInterface(QObject* object);

class DropDownField : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString key;
        QString label;
    };

    explicit DropDownField(const QString& label, QWidget* parent = nullptr);

    // Keeps the value when an item of the new list has its key, else the first item is chosen.
    void setItems(const std::vector<Item>& items);
    // Items whose key is their label ("Breakfast", "Produce").
    void setItems(const QStringList& labels);
    // False, and nothing changes, when no item has the key.
    bool setValue(const QString& key);
    // The chosen key; empty while there are no items.
    QString value() const;

    void setLabel(const QString& label);
    void setCaption(const QString& caption);
    // An empty text clears the error.
    void setError(const QString& error);
    QString errorText() const;

    QComboBox* comboBox() const { return combo_; }

Q_SIGNALS:
    void chosen(const QString& key);

private:
    QLabel* label_;
    QComboBox* combo_;
    std::unique_ptr<FieldMessage> message_;
};
