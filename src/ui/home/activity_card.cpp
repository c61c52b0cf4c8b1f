#include "ui/home/activity_card.h"

#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "ui/common/button_glyph.h"
#include "ui/common/flow_layout.h"
#include "ui/common/icon_view.h"
#include "ui/common/navigator.h"
#include "ui/common/section_card.h"
#include "ui/common/shell_nav.h"
#include "ui/common/state_access.h"
#include "ui/common/tap_surface.h"
#include "ui/common/text_label.h"
#include "ui/common/toast.h"
#include "ui/home/home_texts.h"
#include "ui/trackers/steps_prompt.h"
#include "ui/trackers/water_screen.h"
#include "ui/trackers/weight_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTileRadius = 14;
const TextLabelOptions centred{.wrap = true, .alignment = Qt::AlignHCenter | Qt::AlignTop};

TapSurface* tile(const QString& name, MaterialIcon icon, IconView::ColorSource colour, const QString& label,
                 const QString& value)
{
    auto* surface = new TapSurface(kTileRadius);
    surface->setObjectName(name);
    surface->setAccessibleName(label + QStringLiteral(", ") + value);
    surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(4, 10, 4, 10);
    column->setSpacing(0);
    column->addWidget(new IconView(icon, 26, std::move(colour)), 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(textLabel(label, TdTextRole::labelLarge, centred));
    auto* valueLabel = textLabel(value, TdTextRole::bodyMedium, centred);
    valueLabel->setObjectName(name + QStringLiteral("Value"));
    column->addWidget(valueLabel);
    column->addStretch(1);
    return surface;
}

QPushButton* chip(const QString& name, MaterialIcon icon, const QString& label)
{
    auto* button = new QPushButton(label);
    button->setObjectName(name);
    TdTheme::setComponent(button, TdComponent::chip);
    setButtonGlyph(button, icon, 18, &TdColorScheme::primary);
    return button;
}

} // namespace

ActivityCard::ActivityCard(const QString& date, QWidget* parent) : StateCard(date, parent)
{
    setObjectName(QStringLiteral("homeActivityCard"));
    rebuild();
}

QWidget* ActivityCard::build(AppState& state)
{
    const QString day = date();
    const Profile& profile = state.profile;
    const int* steps = state.steps.find(day);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(4);
    auto* water = tile(
        QStringLiteral("waterTile"), MaterialIcon::waterDrop, [] { return TdTheme::td().water; },
        QStringLiteral("Water"), HomeTexts::waterTileValue(profile.units, state.waterFor(day), profile.waterGoalMl));
    QObject::connect(water, &TapSurface::tapped, water, [water] {
        if (Navigator* navigator = Navigator::of(water))
            navigator->push(new WaterScreen);
    });
    auto* exercise = tile(
        QStringLiteral("exerciseTile"), MaterialIcon::directionsRun, [] { return TdTheme::td().exercise; },
        QStringLiteral("Exercise"), HomeTexts::exerciseTileValue(state.exerciseMinutes(day), state.exerciseKcal(day)));
    QObject::connect(exercise, &TapSurface::tapped, exercise, [exercise] { ShellNav::to(exercise, exerciseTab); });
    auto* stepsTile = tile(
        QStringLiteral("stepsTile"), MaterialIcon::directionsWalk, [] { return TdTheme::colors().primary; },
        QStringLiteral("Steps"), HomeTexts::stepsTileValue(steps ? std::optional<int>(*steps) : std::nullopt));
    QObject::connect(stepsTile, &TapSurface::tapped, stepsTile, [stepsTile, day] { editSteps(stepsTile, day); });
    for (TapSurface* t : {water, exercise, stepsTile})
        tiles->addWidget(t, 1);
    column->addLayout(tiles);
    column->addSpacing(8);

    // The chip follows the unit system as it is now; a change of units rebuilds the card.
    const HomeTexts::WaterChip quick = HomeTexts::waterChip(profile.units);
    auto* chips = new QWidget;
    auto* flow = new FlowLayout(chips, 8, 8);
    flow->setContentsMargins(4, 0, 4, 4);
    auto* waterChip = chip(QStringLiteral("waterChip"), MaterialIcon::add, quick.label);
    QObject::connect(waterChip, &QPushButton::clicked, waterChip, [waterChip, day, ml = quick.ml] {
        StateAccess::appRead().addWater(day, ml);
        toast(waterChip, QStringLiteral("Water added."));
    });
    auto* weightChip = chip(QStringLiteral("logWeightChip"), MaterialIcon::monitorWeight, QStringLiteral("Log weight"));
    QObject::connect(weightChip, &QPushButton::clicked, weightChip, [weightChip] { showWeightForm(weightChip); });
    flow->addWidget(waterChip);
    flow->addWidget(weightChip);
    column->addWidget(chips);

    auto* card = new SectionCard(body);
    card->setPadding(QMargins(12, 12, 12, 12));
    return card;
}
