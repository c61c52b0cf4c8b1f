#include "ui/home/remaining_card.h"

#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "domain/calc/remaining.h"
#include "ui/common/accessible_leaf.h"
#include "ui/common/button_glyph.h"
#include "ui/common/navigator.h"
#include "ui/common/painted_text.h"
#include "ui/common/section_card.h"
#include "ui/eat/what_can_i_eat_screen.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const TdTextStyle& numberStyle()
{
    return TdTheme::text()[TdTextRole::titleLarge];
}
const TdTextStyle& unitStyle()
{
    return TdTheme::text()[TdTextRole::bodySmall];
}
const TdTextStyle& labelStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}

constexpr qreal kLineGap = 2;

} // namespace

RemainingCellView::RemainingCellView(HomeTexts::RemainingCell cell, QWidget* parent)
    : QWidget(parent), cell_(std::move(cell))
{
    // The five cells share the row equally, whatever their texts.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    makeAccessibleLeaf(this, QAccessible::StaticText);
    setAccessibleName(cell_.spoken);
}

QStringList RemainingCellView::labelLines(qreal width) const
{
    // "Net Carbs" keeps to one line like its neighbours where the cell has room for it.
    const QString whole = cell_.labelLines.join(QLatin1Char(' '));
    if (cell_.labelLines.size() <= 1 || paintedTextWidth(labelStyle(), whole) <= width)
        return {whole};
    return cell_.labelLines;
}

int RemainingCellView::heightForWidth(int width) const
{
    // The number's box is one title-large line whatever the number, so the five line up.
    const qreal height = paintedLineHeight(numberStyle()) + paintedLineHeight(unitStyle()) + kLineGap +
                         labelLines(width).size() * paintedLineHeight(labelStyle());
    return int(std::ceil(height));
}

QSize RemainingCellView::sizeHint() const
{
    return QSize(48, heightForWidth(width()));
}

QSize RemainingCellView::minimumSizeHint() const
{
    return QSize(0, heightForWidth(width()));
}

void RemainingCellView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = width();
    drawFittedLine(p, QRectF(0, 0, w, paintedLineHeight(numberStyle())), cell_.number, numberStyle(),
                   TdTheme::colors().onSurface);
    qreal y = paintedLineHeight(numberStyle());
    const QColor unitColour = cell_.over ? TdTheme::td().warning : TdTheme::td().muted;
    drawFittedLine(p, QRectF(0, y, w, paintedLineHeight(unitStyle())), cell_.unitLine, unitStyle(), unitColour);
    y += paintedLineHeight(unitStyle()) + kLineGap;
    // The label's lines shrink together, so that "Net" and "Carbs" keep one size.
    const QStringList lines = labelLines(w);
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, paintedTextWidth(labelStyle(), line));
    const qreal scale = shrinkToFit(widest, w);
    for (const QString& line : lines) {
        const qreal lineWidth = paintedTextWidth(labelStyle(), line) * scale;
        drawTextLine(p, QPointF((w - lineWidth) / 2, y), line, labelStyle(), TdTheme::colors().onSurface, scale);
        y += paintedLineHeight(labelStyle()) * scale;
    }
}

RemainingCard::RemainingCard(const QString& date, QWidget* parent) : StateCard(date, parent)
{
    setObjectName(QStringLiteral("homeRemainingCard"));
    rebuild();
}

QWidget* RemainingCard::build(AppState& state)
{
    const Remaining r = state.remaining(date());
    const struct {
        const char* label;
        double value;
        const char* unit;
    } cells[] = {
        {"Calories", r.kcal, "kcal"},   {"Protein", r.protein, "g"}, {"Fat", r.fat, "g"},
        {"Net Carbs", r.netCarbs, "g"}, {"Fibre", r.fibre, "g"},
    };

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (const auto& c : cells) {
        const QString label = QString::fromLatin1(c.label);
        auto* view = new RemainingCellView(HomeTexts::remainingCell(label, c.value, QString::fromLatin1(c.unit)));
        view->setObjectName(QStringLiteral("left_") + label);
        row->addWidget(view, 1, Qt::AlignTop);
    }
    column->addLayout(row);
    column->addSpacing(16);

    auto* eat = new QPushButton(QStringLiteral("What Can I Eat?"));
    eat->setObjectName(QStringLiteral("whatCanIEat"));
    setButtonGlyph(eat, MaterialIcon::lightbulb, 20, &TdColorScheme::onPrimary);
    eat->setMinimumHeight(56);
    TdTheme::setTextRole(eat, TdTextRole::titleMedium);
    QObject::connect(eat, &QPushButton::clicked, eat, [eat] {
        if (Navigator* navigator = Navigator::of(eat))
            navigator->push(new WhatCanIEatScreen);
    });
    column->addWidget(eat);
    return new SectionCard(body, QStringLiteral("You Have Left Today"));
}
