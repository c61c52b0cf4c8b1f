/*
 * Shows one day's water from the app state and changes it through addWater and removeWater. The
 * day view works in two steps: build() makes the widgets for the current units, and showState()
 * fills in the total, the goal and the records, or returns false when the units no longer match
 * those built. The press handlers write to the state and leave the shown total and records to
 * showState(). Amounts stay in millilitres throughout and are converted only for display and on
 * reading a typed answer.
 */
#include "ui/trackers/water_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/chart/macro_ring.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/kept_rows.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/state_view.h"
#include "ui/common/sheet_dialog/prompt_text.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kRingSize = 150;

// The answer is tied to `owner`, the page: the view may show another day meanwhile.
void askCustomAmount(QWidget* owner, const QString& day, UnitSystem units)
{
    PromptTextOptions options;
    options.label = units == UnitSystem::imperial ? WaterScreen::tr("Fluid ounces") : WaterScreen::tr("Millilitres");
    options.keyboardType = Qt::ImhFormattedNumbersOnly;
    // The day and the units are copied as the prompt opens, so the answer goes to the day it was
    // asked for and is read in the unit its label named, even if either changes before it arrives.
    // No answer and a refused answer both store nothing.
    promptText(owner, WaterScreen::tr("Custom amount"), options, [day, units](std::optional<QString> answer) {
        if (const std::optional<double> ml = answer ? customWaterMl(*answer, units) : std::nullopt)
            StateAccess::appRead().addWater(day, *ml);
    });
}

// One record of the day, with its remove button.
class WaterRecordRow : public ListRow {
public:
    explicit WaterRecordRow(QWidget* parent) : ListRow({}, {}, parent)
    {
        setObjectName(QStringLiteral("waterRecord"));
        setLeadingIcon(MaterialIcon::waterDrop, [] { return TdTheme::td().water; });
        setTappable(false);
        remove_ = new IconButton(MaterialIcon::close, WaterScreen::tr("Remove"));
        remove_->setObjectName(QStringLiteral("waterRemove"));
        connect(remove_, &QAbstractButton::clicked, this, [this] {
            // Read at the press instead of being captured, because showRecord may have given the
            // row a newer entry since; it is null until the first showRecord.
            if (entry_)
                StateAccess::appRead().removeWater(*entry_);
        });
        setTrailing(remove_);
    }

    void showRecord(const Shared<WaterEntry>& entry, UnitSystem units)
    {
        entry_ = entry;
        setTitle(Fmt::water(units, entry->ml));
        // Includes the amount so that the remove buttons of several records can be told apart by
        // name. It reads the title back, so the title has to be set first.
        remove_->setAccessibleName(WaterScreen::tr("Remove %1").arg(title()));
    }

private:
    Shared<WaterEntry> entry_;
    IconButton* remove_;
};

// Everything under the day bar, shown in place for the day: the ring and what is left, the
// quick amounts of the unit system (a change of units builds the view anew), and the day's
// records newest first.
class WaterDayView : public StateView {
public:
    // The first build is started here because build() is an override, which a call from the base
    // class's constructor would not reach. By now owner_ and the other members are initialised.
    explicit WaterDayView(const QString& day, QWidget* owner) : StateView(day), owner_(owner) { rebuild(); }

protected:
    QWidget* build(AppState& state) override
    {
        // Set before anything else is built: progressCard and quickButtons read it, and showState
        // compares against it to tell whether these widgets still fit.
        units_ = state.profile.units;
        auto* content = new QWidget(this);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(progressCard(content));
        column->addWidget(new SectionHeader(WaterScreen::tr("Quick add"), {}, content));
        column->addWidget(quickButtons(content));
        column->addWidget(new SectionHeader(WaterScreen::tr("Logged"), {}, content));
        none_ =
            textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("waterNone")}, content);
        TdTheme::setTextTone(none_, TdTextTone::muted);
        column->addWidget(none_);
        logged_ = new SectionCard(nullptr, {}, content);
        auto* rows = new QWidget(logged_);
        auto* rowColumn = new QVBoxLayout(rows);
        rowColumn->setContentsMargins(0, 0, 0, 0);
        rowColumn->setSpacing(0);
        logged_->setChild(rows);
        logged_->setObjectName(QStringLiteral("waterLogged"));
        logged_->setPadding({0, 4, 0, 4});
        column->addWidget(logged_);
        // Made anew with each build, because the rows live in a container that belongs to this
        // content; rows kept from an earlier build would belong to the earlier container.
        records_ = KeptRows<WaterRecordRow>(rows);
        return content;
    }

    bool showState(AppState& state) override
    {
        // The ring's unit and the quick amounts are fixed when built, so other units need new
        // widgets. Checked before anything is shown, so that no amount appears under the wrong
        // unit.
        if (state.profile.units != units_)
            return false;
        const QString day = date();
        const double ml = state.waterFor(day);
        const double goal = state.profile.waterGoalMl;
        // Millilitres in one displayed unit. Value and target are divided by the same number, so
        // the ring's proportion does not depend on the units: in metric 500 of 2000 stays as it
        // is, and a record of 8 oz, stored as 8 times mlPerFlOz, comes back as 8.
        const double per = units_ == UnitSystem::imperial ? UnitConstants::mlPerFlOz : 1.0;
        // Starts from the ring's present fields so that the label, unit, colour and size given in
        // progressCard are kept while the two numbers change.
        MacroRing::Fields fields = ring_->fields();
        fields.value = ml / per;
        fields.target = goal / per;
        ring_->setFields(std::move(fields));
        // Compared in millilitres, before any conversion or rounding. The amount to go is
        // therefore above zero whenever it is shown: 1500 of 2000 leaves 500, and exactly 2000
        // counts as reached.
        status_->setText(ml >= goal ? WaterScreen::tr("Daily water goal reached")
                                    : WaterScreen::tr("%1 to go").arg(Fmt::water(units_, goal - ml)));

        const SharedList<WaterEntry> records = state.waterEntries(day);
        none_->setText(day == state.today() ? WaterScreen::tr("No water logged today.")
                                            : WaterScreen::tr("No water logged this day."));
        none_->setVisible(records.isEmpty());
        logged_->setVisible(!records.isEmpty());
        // The list is read from its end: with three records, row 0 shows index 2 and row 2 shows
        // index 0. The id function and the fill function must reverse the index in the same way,
        // or a row kept for one record would be filled with another.
        const int count = int(records.size());
        // Newest first.
        records_.show(
            count, [&](int i) { return records[count - 1 - i]->id; },
            [this](int) { return new WaterRecordRow(records_.container()); },
            [&](WaterRecordRow* row, int i) { row->showRecord(records[count - 1 - i], units_); });
        return true;
    }

private:
    QWidget* progressCard(QWidget* parent)
    {
        auto* card = new SectionCard(nullptr, {}, parent);
        auto* body = new QWidget(card);
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        const bool imperial = units_ == UnitSystem::imperial;
        ring_ = new MacroRing({.label = WaterScreen::tr("Water"),
                               .unit = imperial ? QStringLiteral("oz") : QStringLiteral("mL"),
                               .color = &TdColors::water,
                               .size = kRingSize},
                              body);
        ring_->setObjectName(QStringLiteral("waterRing"));
        column->addWidget(ring_, 0, Qt::AlignHCenter);
        column->addSpacing(8);
        status_ =
            textLabel({}, TdTextRole::titleMedium,
                      {.wrap = true, .alignment = Qt::AlignHCenter, .objectName = QStringLiteral("waterStatus")}, body);
        column->addWidget(status_);
        card->setChild(body);
        card->setObjectName(QStringLiteral("waterProgress"));
        return card;
    }

    QWidget* quickButtons(QWidget* parent)
    {
        auto* buttons = new QWidget(parent);
        buttons->setObjectName(QStringLiteral("waterQuickAdd"));
        auto* flow = new FlowLayout(buttons, 8, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        const QList<WaterAmount> amounts = quickWaterAmounts(units_);
        for (int i = 0; i < amounts.size(); ++i) {
            QPushButton* button = makeTonalButton(amounts[i].label);
            button->setObjectName(QStringLiteral("waterQuick%1").arg(i));
            button->setAccessibleName(WaterScreen::tr("Add %1").arg(amounts[i].label)); // beside records of the amount
            // The day is read at the press: the view follows the day shown.
            connect(button, &QPushButton::clicked, this, [this, ml = amounts[i].ml] {
                // The amount can be copied into the handler because it belongs to this button for
                // good; other units bring other buttons.
                StateAccess::appRead().addWater(date(), ml);
                announce(this, WaterScreen::tr("Water added."));
            });
            flow->addWidget(button);
        }
        auto* custom = new QPushButton(WaterScreen::tr("Custom Amount"));
        custom->setObjectName(QStringLiteral("waterCustom"));
        custom->setAutoDefault(false);
        TdTheme::setComponent(custom, TdComponent::outlinedButton);
        connect(custom, &QPushButton::clicked, this, [this] { askCustomAmount(owner_, date(), units_); });
        flow->addWidget(custom);
        return buttons;
    }

    // The page, which outlasts a rebuild of this view's content and owns the prompt for a custom
    // amount.
    QWidget* owner_;
    UnitSystem units_ = UnitSystem::metric; // the quick amounts built
    // This pointer and the three after it are set during build() and belong to the content it
    // returns, so each build replaces them. showState() uses them unchecked and relies on a build
    // having come first.
    MacroRing* ring_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* none_ = nullptr;
    SectionCard* logged_ = nullptr;
    KeptRows<WaterRecordRow> records_;
};

} // namespace

QList<WaterAmount> quickWaterAmounts(UnitSystem units)
{
    if (units == UnitSystem::imperial) {
        QList<WaterAmount> amounts;
        // Label and amount come from the same whole number of ounces, so dividing the stored
        // millilitres by the same factor gives the labelled amount back.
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
    // Refuses zero and negative numbers, and a NaN too, since comparing it with 0 is false.
    if (!amount || !(*amount > 0))
        return std::nullopt;
    const double ml = units == UnitSystem::imperial ? *amount * UnitConstants::mlPerFlOz : *amount;
    // The limit is checked after conversion, so it is the same quantity of water in both unit
    // systems: a number accepted as millilitres may be too large as ounces.
    return NumberLimits::waterMl.contains(ml) ? std::optional<double>(ml) : std::nullopt;
}

WaterScreen::WaterScreen(QWidget* parent) : DayPage(tr("Water"), parent)
{
    setObjectName(QStringLiteral("waterScreen"));
    setDayView(new WaterDayView(shownDay(), this));
}
