/*
 * Builds three tiles and two chips, then only rewrites their texts as the state changes. build()
 * makes the widgets, connects the taps and keeps pointers to the parts whose text can change;
 * showState() fills those from the day's figures and the unit system, so it needs build() to have
 * run. The steps tile and the water chip ask for the date when they are pressed, so they act on
 * the day then in force.
 */
#include "ui/home/activity_card.h"

#include "data/app_state/app_state.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/home/home_texts.h"
#include "ui/theme/theme.h"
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

// Makes one tile and gives its value line, still empty, back through `value`, so that Tile::show()
// can fill it later. The line's object name is derived from the tile's: "waterTile" gives
// "waterTileValue".
TapSurface* tileSurface(const QString& name, MaterialIcon icon, IconView::ColorSource colour, const QString& label,
                        QLabel*& value, QWidget* parent)
{
    auto* surface = new TapSurface(kTileRadius, parent);
    surface->setObjectName(name);
    // With the width hint ignored, the equal stretch in the row gives the tiles equal widths;
    // otherwise a tile with a longer text would claim more room.
    surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(4, 10, 4, 10);
    column->setSpacing(0);
    column->addWidget(new IconView(icon, 26, std::move(colour), surface), 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(textLabel(label, TdTextRole::labelLarge, centred, surface));
    value = textLabel({}, TdTextRole::bodyMedium, centred, surface);
    value->setObjectName(name + QStringLiteral("Value"));
    column->addWidget(value);
    // Takes up spare height, so that a tile with fewer text lines than its neighbours keeps its
    // icon and label at the top.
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

// rebuild() has to be called from this constructor: during the base class's own constructor a
// virtual call would not reach this class's build().
ActivityCard::ActivityCard(const QString& date, QWidget* parent) : StateView(date, parent)
{
    setObjectName(QStringLiteral("homeActivityCard"));
    rebuild();
}

// Sets the visible value and the accessible name together, so that they cannot differ. The
// two-argument arg() fills both places in one pass, so a "%1" inside the label would not be
// replaced by the value. Needs `label`, `surface` and `value` to be set.
void ActivityCard::Tile::show(const QString& text) const
{
    value->setText(text);
    surface->setAccessibleName(ActivityCard::tr("%1, %2", "a tile's label and value").arg(label, text));
}

QWidget* ActivityCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, {}, this);
    card->setPadding(QMargins(12, 12, 12, 12));
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(4);
    // The label is set before the surface is made, since tileSurface() takes it as an argument;
    // the same call fills in the value pointer. The other two tiles keep this order.
    water_.label = tr("Water");
    water_.surface = tileSurface(
        QStringLiteral("waterTile"), MaterialIcon::waterDrop, [] { return TdTheme::td().water; }, water_.label,
        water_.value, body);
    // Without a navigator around the card the tap does nothing, and no screen is created.
    QObject::connect(water_.surface, &TapSurface::tapped, this, [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new WaterScreen);
    });
    exercise_.label = tr("Exercise");
    exercise_.surface = tileSurface(
        QStringLiteral("exerciseTile"), MaterialIcon::directionsRun, [] { return TdTheme::td().exercise; },
        exercise_.label, exercise_.value, body);
    QObject::connect(exercise_.surface, &TapSurface::tapped, this, [this] { ShellNav::to(this, exerciseTab); });
    steps_.label = tr("Steps");
    steps_.surface = tileSurface(
        QStringLiteral("stepsTile"), MaterialIcon::directionsWalk, [] { return TdTheme::colors().primary; },
        steps_.label, steps_.value, body);
    // The day is read at the tap: the card follows the day shown.
    QObject::connect(steps_.surface, &TapSurface::tapped, this, [this] { editSteps(steps_.surface, date()); });
    for (const Tile* t : {&water_, &exercise_, &steps_})
        tiles->addWidget(t->surface, 1);
    column->addLayout(tiles);
    column->addSpacing(8);

    auto* chips = new QWidget(body);
    auto* flow = new FlowLayout(chips, 8, 8);
    flow->setContentsMargins(4, 0, 4, 4);
    // Made without a text because its label depends on the unit system; showState() sets it, also
    // after the units change.
    waterChip_ = chip(QStringLiteral("waterChip"), MaterialIcon::add, {});
    QObject::connect(waterChip_, &QPushButton::clicked, this, [this] {
        // The amount of the unit system in force, as the chip's label says.
        AppState& state = StateAccess::appRead();
        state.addWater(date(), HomeTexts::waterChip(state.profile.units).ml);
        toast(waterChip_, tr("Water added."));
    });
    // Its label does not depend on the state, so the chip needs no member for showState() to reach
    // it.
    auto* weightChip = chip(QStringLiteral("logWeightChip"), MaterialIcon::monitorWeight, tr("Log weight"));
    QObject::connect(weightChip, &QPushButton::clicked, weightChip, [weightChip] { showWeightForm(weightChip); });
    flow->addWidget(waterChip_);
    flow->addWidget(weightChip);
    column->addWidget(chips);
    card->setChild(body);
    return card;
}

// Rewrites every text that depends on the state and always returns true, as the same widgets serve
// any state. A null `steps` means no entry for the day and is passed on as nullopt, which keeps a
// stored 0 distinct from no entry.
bool ActivityCard::showState(AppState& state)
{
    const QString day = date();
    const Profile& profile = state.profile;
    const int* steps = state.steps.find(day);
    water_.show(HomeTexts::waterTileValue(profile.units, state.waterFor(day), profile.waterGoalMl));
    exercise_.show(HomeTexts::exerciseTileValue(state.exerciseMinutes(day), state.exerciseKcal(day)));
    steps_.show(HomeTexts::stepsTileValue(steps ? std::optional<int>(*steps) : std::nullopt));
    waterChip_->setText(HomeTexts::waterChip(profile.units).label);
    return true;
}
