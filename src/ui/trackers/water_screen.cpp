#include "ui/trackers/water_screen.h"

#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "ui/common/flow_layout.h"
#include "ui/common/icon_button.h"
#include "ui/common/list_row.h"
#include "ui/common/macro_ring.h"
#include "ui/common/parse_number.h"
#include "ui/common/prompt_text.h"
#include "ui/common/section_card.h"
#include "ui/common/section_header.h"
#include "ui/common/state_access.h"
#include "ui/common/state_card.h"
#include "ui/common/text_label.h"
#include "ui/common/tonal_button.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kRingSize = 150;

QWidget* progressCard(const AppState& state, const QString& day)
{
    const UnitSystem units = state.profile.units;
    const double ml = state.waterFor(day);
    const double goal = state.profile.waterGoalMl;
    const bool imperial = units == UnitSystem::imperial;
    const double per = imperial ? UnitConstants::mlPerFlOz : 1.0;

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* ring = new MacroRing({.label = QStringLiteral("Water"),
                                .value = ml / per,
                                .target = goal / per,
                                .unit = imperial ? QStringLiteral("oz") : QStringLiteral("mL"),
                                .color = &TdColors::water,
                                .size = kRingSize});
    ring->setObjectName(QStringLiteral("waterRing"));
    column->addWidget(ring, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    const QString status = ml >= goal ? QStringLiteral("Daily water goal reached")
                                      : Fmt::water(units, goal - ml) + QStringLiteral(" to go");
    column->addWidget(
        textLabel(status, TdTextRole::titleMedium,
                  {.wrap = true, .alignment = Qt::AlignHCenter, .objectName = QStringLiteral("waterStatus")}));
    auto* card = new SectionCard(body);
    card->setObjectName(QStringLiteral("waterProgress"));
    return card;
}

QWidget* quickButtons(QWidget* owner, const AppState& state, const QString& day)
{
    const UnitSystem units = state.profile.units;
    auto* buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("waterQuickAdd"));
    auto* flow = new FlowLayout(buttons, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const QList<WaterAmount> amounts = quickWaterAmounts(units);
    for (int i = 0; i < amounts.size(); ++i) {
        QPushButton* button = makeTonalButton(amounts[i].label);
        button->setObjectName(QStringLiteral("waterQuick%1").arg(i));
        QObject::connect(button, &QPushButton::clicked, button,
                         [day, ml = amounts[i].ml] { StateAccess::appRead().addWater(day, ml); });
        flow->addWidget(button);
    }
    auto* custom = new QPushButton(QStringLiteral("Custom Amount"));
    custom->setObjectName(QStringLiteral("waterCustom"));
    custom->setAutoDefault(false);
    TdTheme::setComponent(custom, TdComponent::outlinedButton);
    QObject::connect(custom, &QPushButton::clicked, owner, [owner, day, units] {
        PromptTextOptions options;
        options.label = units == UnitSystem::imperial ? QStringLiteral("Fluid ounces") : QStringLiteral("Millilitres");
        options.keyboardType = Qt::ImhFormattedNumbersOnly;
        promptText(owner, QStringLiteral("Custom amount"), options, [day, units](std::optional<QString> answer) {
            if (const std::optional<double> ml = answer ? customWaterMl(*answer, units) : std::nullopt)
                StateAccess::appRead().addWater(day, *ml);
        });
    });
    flow->addWidget(custom);
    return buttons;
}

QWidget* recordRow(const Shared<WaterEntry>& entry, UnitSystem units)
{
    auto* row = new ListRow(Fmt::water(units, entry->ml));
    row->setObjectName(QStringLiteral("waterRecord"));
    row->setLeadingIcon(MaterialIcon::waterDrop, [] { return TdTheme::td().water; });
    row->setTappable(false);
    auto* remove = new IconButton(MaterialIcon::close, QStringLiteral("Remove"));
    remove->setObjectName(QStringLiteral("waterRemove"));
    QObject::connect(remove, &QAbstractButton::clicked, remove,
                     [entry] { StateAccess::appRead().removeWater(*entry); });
    row->setTrailing(remove);
    return row;
}

QWidget* loggedList(const AppState& state, const QString& day)
{
    const SharedList<WaterEntry> records = state.waterEntries(day);
    if (records.isEmpty()) {
        auto* none = textLabel(day == state.today() ? QStringLiteral("No water logged today.")
                                                    : QStringLiteral("No water logged this day."),
                               TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("waterNone")});
        TdTheme::setTextTone(none, TdTextTone::muted);
        return none;
    }
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (auto it = records.crbegin(); it != records.crend(); ++it) // newest first
        column->addWidget(recordRow(*it, state.profile.units));
    auto* card = new SectionCard(rows);
    card->setObjectName(QStringLiteral("waterLogged"));
    card->setPadding({0, 4, 0, 4});
    return card;
}

// Everything under the day bar, built afresh from the state for the shown day.
class WaterDayView : public StateCard {
public:
    explicit WaterDayView(const QString& day, QWidget* owner) : StateCard(day), owner_(owner) { rebuild(); }

protected:
    QWidget* build(AppState& state) override
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(progressCard(state, date()));
        column->addWidget(new SectionHeader(QStringLiteral("Quick add")));
        column->addWidget(quickButtons(owner_, state, date()));
        column->addWidget(new SectionHeader(QStringLiteral("Logged")));
        column->addWidget(loggedList(state, date()));
        return content;
    }

private:
    QWidget* owner_;
};

} // namespace

QList<WaterAmount> quickWaterAmounts(UnitSystem units)
{
    if (units == UnitSystem::imperial) {
        QList<WaterAmount> amounts;
        for (const int oz : {8, 12, 16, 24, 32})
            amounts.append({QString::number(oz) + QStringLiteral(" oz"), oz * UnitConstants::mlPerFlOz});
        return amounts;
    }
    return {{QStringLiteral("250 mL"), 250},
            {QStringLiteral("500 mL"), 500},
            {QStringLiteral("750 mL"), 750},
            {QStringLiteral("1 L"), 1000}};
}

std::optional<double> customWaterMl(const QString& answer, UnitSystem units)
{
    const std::optional<double> amount = parseNumber(answer);
    if (!amount || !(*amount > 0))
        return std::nullopt;
    const double ml = units == UnitSystem::imperial ? *amount * UnitConstants::mlPerFlOz : *amount;
    return NumberLimits::waterMl.contains(ml) ? std::optional<double>(ml) : std::nullopt;
}

WaterScreen::WaterScreen(QWidget* parent) : DayPage(tr("Water"), parent)
{
    setObjectName(QStringLiteral("waterScreen"));
    setDayView(new WaterDayView(shownDay(), this));
}
