#pragma once
// A pushed page that edits something. Saving checks every field (each shows its own
// message, not only the first wrong one); while one is wrong the page stays open with all
// that was typed. When all are right, submit() closes the page with its value, and the
// saved message, if any, shows as a toast. Enter in a one-line field saves like the main
// button, also while a number field's validator holds its text back; Esc and Back leave
// without a value. The page opens with the focus in its first field, and a PageBody scrolls
// to keep the view with the focus (a field with its label) in sight, however it got there.
//
//     class NoteEditor : public ResultPage<QString, FormPage> {
//         NoteEditor() : ResultPage(tr("Note")) { addField(field_); ... makeSaveButton(tr("Save")); }
//         bool submit() override { finish(field_->text()); return true; }
//     };

#include "ui/common/page/page.h"

#include <QPointer>

#include <functional>
#include <vector>

class QPushButton;

class FormPage : public Page {
    Q_OBJECT
public:
    explicit FormPage(const QString& title = {}, QWidget* parent = nullptr);

    // A field checked on save: anything with `bool validate()` that shows its own message.
    template <class Field>
    void addField(Field* field)
    {
        addCheck([field = QPointer<Field>(field)] { return !field || field->validate(); });
    }
    // A check of the whole form run on save after the fields; false refuses the save.
    void addCheck(std::function<bool()> check);

    // The main (filled) button, which saves; placed by the page.
    QPushButton* makeSaveButton(const QString& label, QWidget* parent = nullptr);
    QPushButton* saveButton() const { return saveButton_; }

    // The toast shown once the page has closed with its value; none when empty.
    void setSavedMessage(const QString& message) { savedMessage_ = message; }

    // Checks every field, then submits. True when the page closed with its value.
    bool save();

protected:
    // Closes the page with its value (ResultPage::finish) and returns true, or shows why it
    // cannot and returns false.
    virtual bool submit() = 0;

private:
    std::vector<std::function<bool()>> checks_;
    QPushButton* saveButton_ = nullptr;
    QString savedMessage_;
};
