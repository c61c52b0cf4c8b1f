#include "ui/more/more_tile.h"

#include "core/theme.h"
#include "ui/common/elided_label.h"
#include "ui/common/icon_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

MoreTile::MoreTile(MaterialIcon icon, const QString& title, const QString& subtitle, QWidget* parent)
    : SectionCard(nullptr, {}, parent)
{
    setObjectName(QStringLiteral("moreTile"));
    setPadding({16, 8, 12, 8});
    setFixedHeight(tileHeight);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new IconView(icon, 28, [] { return TdTheme::colors().primary; }), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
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
    setAccessibleName(title + QStringLiteral(", ") + subtitle);
}
