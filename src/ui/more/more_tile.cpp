/*
 * Lays out one hub tile as a tappable card: an icon, a title above a muted description, and a
 * chevron. Its height is fixed and depends on the theme's text sizes alone, so tiles are equally
 * high however long their texts are.
 */
#include "ui/more/more_tile.h"

#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr QMargins kPadding{16, 8, 12, 8};
constexpr int kTextGap = 2;
constexpr int kBorderRoom = 4; // the card's border and rounding
} // namespace

// Room for one title line and two description lines, but at least 84. With lines of 20 and 2 × 16
// the sum is 8 + 54 + 8 + 4 = 74, so 84 is used; with 28 and 2 × 22 it is 94.
int MoreTile::tileHeight()
{
    const int texts =
        labelLinesHeight(TdTextRole::titleSmall, 1) + kTextGap + labelLinesHeight(TdTextRole::bodySmall, 2);
    return std::max(84, kPadding.top() + texts + kPadding.bottom() + kBorderRoom);
}

MoreTile::MoreTile(MaterialIcon icon, const QString& title, const QString& subtitle, QWidget* parent)
    : SectionCard(nullptr, {}, parent)
{
    setObjectName(QStringLiteral("moreTile"));
    setPadding(kPadding);
    setFixedHeight(tileHeight());
    // The line heights come from the theme, so a fixed height from the old one could cut off
    // larger text.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] { setFixedHeight(tileHeight()); });
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new IconView(icon, 28, [] { return TdTheme::colors().primary; }), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kTextGap);
    // The limits of one line here and two below match those counted in tileHeight(); change them
    // together.
    auto* name = new ElidedLabel(title, 1);
    name->setObjectName(QStringLiteral("moreTileTitle"));
    TdTheme::setTextRole(name, TdTextRole::titleSmall);
    texts->addWidget(name);
    auto* detail = new ElidedLabel(subtitle, 2);
    detail->setObjectName(QStringLiteral("moreTileSubtitle"));
    TdTheme::setTextRole(detail, TdTextRole::bodySmall);
    TdTheme::setTextTone(detail, TdTextTone::muted);
    texts->addWidget(detail);
    row->addLayout(texts, 1);
    row->addWidget(new IconView(MaterialIcon::chevronRight, 24), 0, Qt::AlignVCenter);
    setChild(content);
    setTappable(true);
    setAccessibleName(tr("%1, %2", "a tile's title and description").arg(title, subtitle));
}
