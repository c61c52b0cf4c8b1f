/*
 * Edits a list of tags as a text field with an add button above a wrapping row of removable chips.
 * Two free functions work out the next list from the current one without touching any widget.
 * Adding and removing both go through them, then through setTags(), which stores the list and
 * rebuilds the chips, and only then emit tagsEdited with the new list. setTags() itself emits
 * nothing, so a caller can load tags without hearing its own change back.
 */
#include "ui/common/tag_editor.h"

#include "core/theme.h"
#include "ui/common/clear_layout.h"
#include "ui/common/field_label.h"
#include "ui/common/flow_layout.h"
#include "ui/common/icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

std::optional<QStringList> tagsWithAdded(const QStringList& tags, const QString& text)
{
    // Surrounding spaces and letter case do not make a new tag: with "vegan" in the list, " Vegan
    // " gives nullopt, which tells the caller that nothing changed. The case of an accepted tag is
    // kept as typed.
    const QString tag = text.trimmed();
    if (tag.isEmpty() || tags.contains(tag, Qt::CaseInsensitive))
        return std::nullopt;
    QStringList next = tags;
    next.append(tag);
    return next;
}

QStringList tagsWithRemoved(const QStringList& tags, const QString& tag)
{
    QStringList next;
    for (const QString& t : tags) {
        // Compares exactly, case included, unlike the check on adding; an unknown tag yields an
        // equal list, which remove() takes as no change.
        if (t != tag)
            next.append(t);
    }
    return next;
}

namespace {

// One tag: its text in a pill with a small remove button.
class TagChip : public QWidget {
public:
    TagChip(const QString& tag, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("tagChip"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 2, 0);
        row->setSpacing(2);
        auto* label = new QLabel(tag, this);
        label->setTextFormat(Qt::PlainText);
        TdTheme::setTextRole(label, TdTextRole::labelLarge);
        row->addWidget(label);
        remove = new IconButton(MaterialIcon::cancel, QObject::tr("Remove %1").arg(tag), this);
        remove->setObjectName(QStringLiteral("tagRemove"));
        remove->setMetrics(30, 18);
        row->addWidget(remove);
        // 32 high, taller only when large text needs it.
        setMinimumHeight(32);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    IconButton* remove;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(TdTheme::colors().outlineVariant, 1));
        p.setBrush(TdTheme::colors().surface);
        // Half a pixel in on each side, so that the 1 px outline, centred on the edge, is not
        // clipped: a chip 32 high gets a pill 31 high with radius 15.5.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
};

} // namespace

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
    column->addWidget(makeFieldLabel(label, field_, this));

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(field_, 1);
    add_ = new IconButton(MaterialIcon::addCircle, tr("Add"), this);
    add_->setObjectName(QStringLiteral("tagAdd"));
    add_->setColorSource([] { return TdTheme::colors().primary; });
    row->addWidget(add_);
    column->addLayout(row);

    chips_ = new QWidget(this);
    chips_->setObjectName(QStringLiteral("tagChips"));
    flow_ = new FlowLayout(chips_, 8, 4);
    flow_->setContentsMargins(0, 2, 0, 0); // 8 under the field with the column's spacing
    column->addWidget(chips_);

    connect(add_, &QAbstractButton::clicked, this, &TagEditor::addFromField);
    connect(field_, &QLineEdit::returnPressed, this, &TagEditor::addFromField);
    setTags(tags);
}

void TagEditor::setTags(const QStringList& tags)
{
    tags_ = tags;
    rebuildChips();
}

void TagEditor::addFromField()
{
    const QString text = field_->text();
    if (text.trimmed().isEmpty())
        return; // nothing to add; the field keeps what it holds
    const std::optional<QStringList> next = tagsWithAdded(tags_, text);
    // Cleared for a duplicate too, since the tag asked for is already among the chips.
    field_->clear();
    if (!next)
        return; // there already
    setTags(*next);
    Q_EMIT tagsEdited(tags_);
}

void TagEditor::remove(const QString& tag)
{
    const QStringList next = tagsWithRemoved(tags_, tag);
    if (next == tags_)
        return;
    setTags(next);
    field_->setFocus(Qt::OtherFocusReason); // the chip that had the focus is gone
    Q_EMIT tagsEdited(tags_);
}

void TagEditor::rebuildChips()
{
    clearLayout(flow_);
    for (const QString& tag : tags_) {
        auto* chip = new TagChip(tag, chips_);
        // The tag is captured by value: the loop's reference points into tags_, which remove()
        // replaces.
        connect(chip->remove, &QAbstractButton::clicked, this, [this, tag] { remove(tag); });
        flow_->addWidget(chip);
    }
    // Hidden when empty, so that the column keeps no spacing for it.
    chips_->setVisible(!tags_.isEmpty());
}
