/*
 * Builds the row of one food and works out a height with room for its texts. The constructor hands
 * the name and the macro line to ListRow, then puts stretches around them and a heart at the end;
 * heightForWidth measures with those same labels and that heart. A click on the heart only leaves
 * the row as a signal, so the favourites themselves are changed elsewhere.
 */
#include "ui/foods/food_search_row.h"

#include "core/theme.h"
#include "core/units.h"
#include "ui/common/elided_label.h"
#include "ui/common/icon_button.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The widest macro line of a food without a brand: the row's height allows for it.
const QString widestMacros = QStringLiteral("Per 100 g: 1,000 kcal \u00b7 P 100.0 \u00b7 F 100.0 \u00b7 Net 100.0 g");

// The fitted text carries a newline at each break, so one newline means two lines; two is also the
// limit passed in.
int linesOf(const QString& text, const QFont& font, int width)
{
    return int(ElidedLabel::fitted(text, font, width, 2).count(QLatin1Char('\n'))) + 1;
}

} // namespace

QString foodSearchSubtitle(const Food& food, SugarAlcoholPolicy policy)
{
    const Nutrients& n = food.basis;
    const QString dot = QStringLiteral(" \u00b7 ");
    QString text;
    if (food.brand && !food.brand->isEmpty())
        text = *food.brand + dot;
    return text + QStringLiteral("Per ") + food.basisLabel + QStringLiteral(": ") + Fmt::thousands(n.kcal()) +
           QStringLiteral(" kcal") + dot + QStringLiteral("P ") + Fmt::d1(n.protein()) + dot + QStringLiteral("F ") +
           Fmt::d1(n.fat()) + dot + QStringLiteral("Net ") + Fmt::d1(n.netCarbs(policy)) + QStringLiteral(" g");
}

// An id such as "cnf:12" is not the user's own; an id without that prefix is, even an empty one.
bool FoodSearchRow::isOwnFood(const Food& food)
{
    return !food.id.startsWith(QLatin1String("cnf:"));
}

// The base class is built before food_, so it can still read the name and the macro line from
// food. The body has to use food_, because food has been moved from by then.
FoodSearchRow::FoodSearchRow(std::shared_ptr<const Food> food, bool favourite, SugarAlcoholPolicy policy,
                             QWidget* parent)
    : ListRow(food->name, foodSearchSubtitle(*food, policy), parent), food_(std::move(food))
{
    setObjectName(QStringLiteral("foodRow"));
    setLongPressEnabled(isOwnFood(*food_));
    QSizePolicy sizing = sizePolicy();
    sizing.setHeightForWidth(true);
    setSizePolicy(sizing);
    // The name and the macro line stay together in the middle of the row's shared height.
    for (int i = 0; i < layout()->count(); ++i) {
        if (auto* texts = qobject_cast<QVBoxLayout*>(layout()->itemAt(i)->layout())) {
            texts->insertStretch(0, 1);
            texts->addStretch(1);
        }
    }
    heart_ = new IconButton(favourite ? MaterialIcon::favoriteFilled : MaterialIcon::favorite,
                            favourite ? tr("Remove from favourites") : tr("Add to favourites"));
    heart_->setObjectName(QStringLiteral("foodRowHeart"));
    if (favourite)
        heart_->setColorSource([] { return TdTheme::colors().primary; });
    connect(heart_, &QAbstractButton::clicked, this, &FoodSearchRow::favouriteToggled);
    setTrailing(heart_);
}

int FoodSearchRow::heightForWidth(int width) const
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // At a width of 360 with margins of 16 on both sides, a spacing of 12 and a heart 48 wide, 268
    // remain for the text. The floor of 1 covers widths too small for even the margins and the
    // heart.
    const int textWidth = std::max(1, width - margins.left() - margins.right() - spacing - heart_->sizeHint().width());
    const QFont subtitleFont = subtitleLabel()->font();
    const int subtitleLines =
        std::max(linesOf(subtitle(), subtitleFont, textWidth), linesOf(widestMacros, subtitleFont, textWidth));
    // With title lines of 20 and macro lines of 16 this gives 40 + 2 + 16 = 58, or 74 once the
    // macro line wraps.
    const int text = 2 * titleLabel()->fontMetrics().lineSpacing() + 2 +
                     subtitleLines * subtitleLabel()->fontMetrics().lineSpacing();
    return std::max({minHeight, ListRow::heightForWidth(width), margins.top() + text + margins.bottom()});
}

void FoodSearchRow::paintEvent(QPaintEvent* event)
{
    // The base paints first, or it could cover the divider; in a row 64 high the line lies at y
    // 63.
    ListRow::paintEvent(event);
    QPainter p(this);
    p.fillRect(QRect(0, height() - 1, width(), 1), TdTheme::colors().outlineVariant);
}
