#include "ui/home/daily_target_card.h"

#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "ui/common/macro_bar.h"
#include "ui/common/macro_ring.h"
#include "ui/common/section_card.h"
#include "ui/home/home_texts.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The four rings in one row, spread with the space between them and aligned at the top;
// their diameter follows the row's width. Placed by hand: a box layout would hold the row
// at least as wide as the rings are now, so it could never get narrower.
class RingRow : public QWidget {
public:
    explicit RingRow(QList<MacroRing*> rings) : rings_(std::move(rings))
    {
        setObjectName(QStringLiteral("ringRow"));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        for (MacroRing* ring : rings_)
            ring->setParent(this);
    }

    // As wide as the largest rings need with their gaps, and as high as they are there.
    QSize sizeHint() const override
    {
        const int width = int(std::ceil(4 * HomeTexts::maxRingDiameter + HomeTexts::ringGapsWidth));
        return QSize(width, heightForWidth(width));
    }
    QSize minimumSizeHint() const override { return QSize(int(4 * HomeTexts::minRingDiameter), heightForWidth(0)); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return ringHeight(HomeTexts::ringDiameter(width)); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

private:
    int ringHeight(double diameter) const
    {
        if (rings_.isEmpty())
            return 0;
        // A ring is its diameter plus the label and status lines above and below it.
        const MacroRing* first = rings_.first();
        return int(std::ceil(first->sizeHint().height() - first->fields().size + diameter));
    }

    void place()
    {
        const double diameter = HomeTexts::ringDiameter(width());
        for (MacroRing* ring : rings_) {
            MacroRing::Fields fields = ring->fields();
            fields.size = diameter;
            ring->setFields(fields);
        }
        const int count = int(rings_.size());
        const double free = std::max(0.0, width() - count * diameter);
        for (int i = 0; i < count; ++i) {
            const int x = int(std::lround(i * (diameter + (count > 1 ? free / (count - 1) : 0))));
            rings_[i]->move(x, 0);
        }
        if (height() != heightForWidth(width()))
            updateGeometry();
    }

    QList<MacroRing*> rings_;
};

MacroRing* ring(const QString& label, double value, double target, const QString& unit, ThemeColor color)
{
    auto* view = new MacroRing({.label = label,
                                .value = value,
                                .target = target,
                                .unit = unit,
                                .color = color,
                                .size = HomeTexts::maxRingDiameter});
    view->setObjectName(QStringLiteral("ring_") + label);
    return view;
}

MacroBar* bar(const QString& label, double value, double target, ThemeColor color)
{
    auto* view =
        new MacroBar({.label = label, .value = value, .target = target, .unit = QStringLiteral("g"), .color = color});
    view->setObjectName(QStringLiteral("bar_") + label);
    return view;
}

} // namespace

DailyTargetCard::DailyTargetCard(const QString& date, QWidget* parent) : StateCard(date, parent)
{
    setObjectName(QStringLiteral("homeDailyTargetCard"));
    rebuild();
}

QWidget* DailyTargetCard::build(AppState& state)
{
    const DayEnergy energy = state.dayEnergy(date());
    const Targets targets = state.targets();
    const Nutrients eaten = state.dayNutrients(date());
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new RingRow({
        ring(QStringLiteral("Calories"), energy.eatenKcal, energy.budget(), QStringLiteral("kcal"), &TdColors::kcal),
        ring(QStringLiteral("Protein"), eaten.protein(), targets.protein, QStringLiteral("g"), &TdColors::protein),
        ring(QStringLiteral("Fat"), eaten.fat(), targets.fat, QStringLiteral("g"), &TdColors::fat),
        ring(QStringLiteral("Net Carbs"), eaten.netCarbs(policy), targets.netCarbs, QStringLiteral("g"),
             &TdColors::carbs),
    }));
    column->addSpacing(12);
    column->addWidget(bar(QStringLiteral("Total Carbs"), eaten.carbs(), targets.carbs, &TdColors::carbs));
    column->addWidget(bar(QStringLiteral("Fibre"), eaten.fibre(), targets.fibre, &TdColors::fibre));
    if (const auto credit = HomeTexts::exerciseCreditLine(energy.exerciseKcal, energy.exerciseAdjustPct)) {
        column->addSpacing(8);
        auto* line = new QLabel(*credit);
        line->setObjectName(QStringLiteral("exerciseCredit"));
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        TdTheme::setTextRole(line, TdTextRole::bodySmall);
        TdTheme::setTextTone(line, TdTextTone::muted);
        column->addWidget(line);
    }
    return new SectionCard(body, QStringLiteral("Daily Target"));
}
