/*
 * Keeps a list of tags and shows it as chips under an entry field. The add button and Enter lead
 * to addFromField(), a chip's remove button to remove(); each works out the new list with a free
 * function, stores and shows it through setTags(), and then emits tagsEdited. tags_ is the list
 * that counts, and the chips are redrawn from it.
 */
#include "ui/common/control/tag_editor.h"

#include "ui/common/behaviour/announcement.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/removable_chips.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// With "Milk" in the list, " milk " gives nothing, while " Egg " gives "Milk", "Egg". The new tag
// keeps its typed letter case and goes last.
std::optional<QStringList> tagsWithAdded(const QStringList& tags, const QString& text)
{
    const QString tag = text.trimmed();
    if (tag.isEmpty() || tags.contains(tag, Qt::CaseInsensitive))
        return std::nullopt;
    QStringList next = tags;
    next.append(tag);
    return next;
}

// The comparison heeds letter case, unlike the one for adding: removing "a" from "a", "A", "a"
// leaves "A".
QStringList tagsWithRemoved(const QStringList& tags, const QString& tag)
{
    QStringList next;
    for (const QString& t : tags) {
        if (t != tag)
            next.append(t);
    }
    return next;
}

TagEditor::TagEditor(const QString& label, const QStringList& tags, const QString& hint, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tagEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("tagField"));
    field_->setPlaceholderText(hint);
    // The label is made after the field because it is given the field, yet it goes into the column
    // first and so stands above it.
    column->addWidget(makeFieldLabel(label, field_, this));

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(field_, 1);
    add_ = new IconButton(MaterialIcon::addCircle, tr("Add"), this);
    add_->setObjectName(QStringLiteral("tagAdd"));
    add_->setAccessibleName(tr("Add to %1").arg(label)); // a form may hold several lists
    add_->setColorSource([] { return TdTheme::colors().primary; });
    row->addWidget(add_);
    column->addLayout(row);

    chips_ = new RemovableChips({}, this);
    chips_->setObjectName(QStringLiteral("tagChips"));
    chips_->setContentsMargins(0, 2, 0, 0); // 8 under the field with the column's spacing
    connect(chips_, &RemovableChips::removeClicked, this, &TagEditor::remove);
    column->addWidget(chips_);

    connect(add_, &QAbstractButton::clicked, this, &TagEditor::addFromField);
    connect(field_, &QLineEdit::returnPressed, this, &TagEditor::addFromField);
    // Comes last because setTags() needs chips_; the starting tags are not reported.
    setTags(tags);
}

void TagEditor::setTags(const QStringList& tags)
{
    tags_ = tags;
    chips_->setTexts(tags_);
}

void TagEditor::addFromField()
{
    const QString text = field_->text();
    if (text.trimmed().isEmpty())
        return; // nothing to add; the field keeps what it holds
    const std::optional<QStringList> next = tagsWithAdded(tags_, text);
    // Cleared before the duplicate check, so a tag that is there already also leaves the field
    // empty. The text was copied above and is still needed for the announcement.
    field_->clear();
    if (!next)
        return; // there already
    setTags(*next);
    // The chip appears away from the field, which keeps the focus.
    announce(this, tr("Added %1.").arg(text.trimmed()));
    Q_EMIT tagsEdited(tags_);
}

void TagEditor::remove(const QString& tag)
{
    const QStringList next = tagsWithRemoved(tags_, tag);
    // A tag that is not in the list changes nothing, so there is no rebuild, focus move or signal.
    if (next == tags_)
        return;
    setTags(next);
    field_->setFocus(Qt::OtherFocusReason); // the chip that had the focus is gone
    // Sent after setTags(), so a listener that asks for tags() gets the new list.
    Q_EMIT tagsEdited(tags_);
}
