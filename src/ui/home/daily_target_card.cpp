#include "ui/home/daily_target_card.h"

#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "domain/calc/shown_figures.h"
#include "ui/common/chart/macro_bar.h"
#include "ui/common/chart/macro_ring.h"
#include "ui/common/list_card/section_card.h"
#include "ui/home/home_texts.h"
#include "ui/theme/theme.h"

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
    RingRow(QList<MacroRing*> rings, QWidget* parent) : QWidget(parent), rings_(std::move(rings))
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

MacroRing* ring(const QString& label, const QString& unit, ThemeColor color)
{
    auto* view = new MacroRing({.label = label, .unit = unit, .color = color, .size = HomeTexts::maxRingDiameter});
    view->setObjectName(QStringLiteral("ring_") + label);
    return view;
}

MacroBar* bar(const QString& label, ThemeColor color)
{
    auto* view = new MacroBar({.label = label, .unit = QStringLiteral("g"), .color = color});
    view->setObjectName(QStringLiteral("bar_") + label);
    return view;
}

// The figures of a ring or a bar; the rest (its size, set by its row) as it is.
template <class View>
void showFigures(View* view, double value, double target)
{
    auto fields = view->fields();
    fields.value = value;
    fields.target = target;
    view->setFields(std::move(fields));
}

} // namespace

DailyTargetCard::DailyTargetCard(const QString& date, QWidget* parent) : StateView(date, parent)
{
    setObjectName(QStringLiteral("homeDailyTargetCard"));
    rebuild();
}

QWidget* DailyTargetCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, tr("Daily Target"), this);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rings_ = {
        ring(tr("Calories"), QStringLiteral("kcal"), &TdColors::kcal),
        ring(tr("Protein"), QStringLiteral("g"), &TdColors::protein),
        ring(tr("Fat"), QStringLiteral("g"), &TdColors::fat),
        ring(tr("Net Carbs"), QStringLiteral("g"), &TdColors::carbs),
    };
    column->addWidget(new RingRow(rings_, body));
    column->addSpacing(12);
    carbs_ = bar(tr("Total Carbs"), &TdColors::carbs);
    column->addWidget(carbs_);
    fibre_ = bar(tr("Fibre"), &TdColors::fibre);
    column->addWidget(fibre_);
    // Shown while the calorie target includes an exercise credit.
    credit_ = new QLabel;
    credit_->setObjectName(QStringLiteral("exerciseCredit"));
    credit_->setTextFormat(Qt::PlainText);
    credit_->setWordWrap(true);
    credit_->setContentsMargins(0, 8, 0, 0);
    TdTheme::setTextRole(credit_, TdTextRole::bodySmall);
    TdTheme::setTextTone(credit_, TdTextTone::muted);
    column->addWidget(credit_);
    card->setChild(body);
    return card;
}

bool DailyTargetCard::showState(AppState& state)
{
    const DayEnergy energy = state.dayEnergy(date());
    const Targets targets = state.targets();
    // The meals' figures added up, as the meals card below shows them.
    const ShownFigures eaten = state.shownDay(date());
    showFigures(rings_[0], eaten.kcal, energy.budget());
    showFigures(rings_[1], eaten.protein, targets.protein);
    showFigures(rings_[2], eaten.fat, targets.fat);
    showFigures(rings_[3], eaten.netCarbs, targets.netCarbs);
    showFigures(carbs_, eaten.carbs, targets.carbs);
    showFigures(fibre_, eaten.fibre, targets.fibre);
    const std::optional<QString> credit = HomeTexts::exerciseCreditLine(energy.exerciseKcal, energy.exerciseAdjustPct);
    credit_->setText(credit.value_or(QString()));
    credit_->setVisible(credit.has_value());
    return true;
}
