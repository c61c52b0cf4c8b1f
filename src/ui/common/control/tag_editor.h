#pragma once
// Edits a list of short texts (tags): a field with an add button, and under it a wrap of
// chips, one per tag, each with a remove button. Adding takes the field's text without
// surrounding white space: a blank text adds nothing (and the field keeps it); a tag
// that exists already in any letter case is not added again, but the field is cleared.
// Removing drops every tag exactly equal to that chip's.
//
// Each change shows at once and is reported with the whole new list (tagsEdited);
// setTags() shows the caller's list without reporting it.

#include <QStringList>
#include <QWidget>

#include <optional>

class QLineEdit;
class RemovableChips;
class IconButton;

// The tags after adding `text`, or nothing when it adds no tag.
std::optional<QStringList> tagsWithAdded(const QStringList& tags, const QString& text);
// The tags after removing `tag`.
QStringList tagsWithRemoved(const QStringList& tags, const QString& tag);

class TagEditor : public QWidget {
    Q_OBJECT
public:
    explicit TagEditor(const QString& label, const QStringList& tags = {}, const QString& hint = {},
                       QWidget* parent = nullptr);

    QStringList tags() const { return tags_; }
    void setTags(const QStringList& tags);
    QLineEdit* field() const { return field_; }

    // What the add button and Enter do.
    void addFromField();
    void remove(const QString& tag);

Q_SIGNALS:
    void tagsEdited(const QStringList& tags);

private:
    QStringList tags_;
    QLineEdit* field_;
    IconButton* add_;
    RemovableChips* chips_;
};
