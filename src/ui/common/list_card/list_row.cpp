#include "ui/common/list_card/list_row.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kCornerRadius = 12;
constexpr int kTextLines = 2;

} // namespace

ListRow::ListRow(const QString& title, const QString& subtitle, QWidget* parent) : TapSurface(kCornerRadius, parent)
{
    setMinimumHeight(minHeight);
    trailingIcon_ = nullptr; // made on first use
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(12, 8, 12, 8);
    layout_->setSpacing(16);

    auto* texts = new QVBoxLayout;
    texts_ = texts;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    title_ = new ElidedLabel(title, kTextLines, this);
    title_->setObjectName(QStringLiteral("listRowTitle"));
    TdTheme::setTextRole(title_, TdTextRole::bodyLarge);
    subtitle_ = new ElidedLabel(subtitle, kTextLines, this);
    subtitle_->setObjectName(QStringLiteral("listRowSubtitle"));
    TdTheme::setTextRole(subtitle_, TdTextRole::bodyMedium);
    TdTheme::setTextTone(subtitle_, TdTextTone::muted);
    subtitle_->setVisible(!subtitle.isEmpty());
    // The texts' own widths count in the row's size hint (the texts still take the width the
    // row leaves them, by the stretch): at the narrow width of a hint without them, every
    // layout pass would measure each text cut to that width, for a width no row gets.
    for (ElidedLabel* label : {title_, subtitle_}) {
        QSizePolicy policy = label->sizePolicy(); // keeps its height for width
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        label->setSizePolicy(policy);
    }
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    layout_->addLayout(texts, 1);

    trailingText_ = textLabel(
        {}, TdTextRole::bodyMedium,
        {.alignment = Qt::AlignRight | Qt::AlignVCenter, .objectName = QStringLiteral("listRowTrailingText")}, this);
    TdTheme::setTextTone(trailingText_, TdTextTone::muted);
    trailingText_->hide();
    layout_->addWidget(trailingText_);

    updateSpokenName();
}

void ListRow::setTitle(const QString& title)
{
    title_->setFullText(title);
    updateSpokenName();
}

QString ListRow::title() const
{
    return title_->fullText();
}

void ListRow::setSubtitle(const QString& subtitle)
{
    subtitle_->setFullText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
    updateSpokenName();
}

QString ListRow::subtitle() const
{
    return subtitle_->fullText();
}

QLabel* ListRow::titleLabel() const
{
    return title_;
}

QLabel* ListRow::subtitleLabel() const
{
    return subtitle_;
}

void ListRow::setSubtitleLines(int lines)
{
    subtitle_->setMaxLines(lines);
}

void ListRow::setDetail(QWidget* view)
{
    delete detail_.data();
    detail_ = view;
    if (view)
        texts_->addWidget(view);
    updateSpokenName();
}

void ListRow::setLeadingIcon(MaterialIcon icon, IconView::ColorSource color)
{
    auto* view = new IconView(icon, iconSize, std::move(color));
    view->setObjectName(QStringLiteral("listRowLeadingIcon"));
    setLeading(view);
}

void ListRow::setLeading(QWidget* view)
{
    replace(leading_, view, 0);
    exposeIfControl(view);
}

void ListRow::setTrailingText(const QString& text)
{
    trailingText_->setText(text);
    trailingText_->setVisible(!text.isEmpty());
    updateSpokenName();
}

void ListRow::setTrailing(QWidget* control)
{
    replace(trailing_, control, trailingIcon_ ? layout_->indexOf(trailingIcon_) : layout_->count());
    exposeIfControl(control);
}

void ListRow::exposeIfControl(QWidget* view)
{
    // The row is one node; a control of its own (a remove button) stays reachable in it. One
    // that takes no focus (a switch the row toggles) is part of the row.
    if (view && view->focusPolicy() != Qt::NoFocus)
        exposeInLeaf(view);
}

void ListRow::setTrailingIcon(std::optional<MaterialIcon> icon)
{
    // Most rows of a long list have none.
    if (!trailingIcon_ && icon) {
        trailingIcon_ = new IconView(*icon, iconSize, {}, this);
        trailingIcon_->setObjectName(QStringLiteral("listRowTrailingIcon"));
        layout_->addWidget(trailingIcon_, 0, Qt::AlignVCenter);
    }
    if (!trailingIcon_)
        return;
    if (icon)
        trailingIcon_->setIcon(*icon);
    trailingIcon_->setVisible(icon.has_value());
}

void ListRow::setChevron(bool shown)
{
    setTrailingIcon(shown ? std::optional(MaterialIcon::chevronRight) : std::nullopt);
}

bool ListRow::hasChevron() const
{
    return trailingIcon_ && !trailingIcon_->isHidden() && trailingIcon_->icon() == MaterialIcon::chevronRight;
}

void ListRow::setTappable(bool tappable)
{
    TapSurface::setTappable(tappable);
    makeAccessibleLeaf(this, tappable ? QAccessible::Button : QAccessible::ListItem);
}

void ListRow::replace(QPointer<QWidget>& slot, QWidget* view, int index)
{
    delete slot.data();
    slot = view;
    if (view)
        layout_->insertWidget(index, view, 0, Qt::AlignVCenter);
}

void ListRow::updateSpokenName()
{
    QStringList parts{title_->fullText()};
    auto* detailLabel = qobject_cast<QLabel*>(detail_.data());
    // A detail that shows abbreviations (a macro line) is spoken by its name, in words.
    const QString detailText = !detailLabel                               ? QString()
                               : !detailLabel->accessibleName().isEmpty() ? detailLabel->accessibleName()
                                                                          : detailLabel->text();
    for (const QString& part : {subtitle_->fullText(), detailText, trailingText_->text()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    setAccessibleName(parts.join(QStringLiteral(", ")));
}
