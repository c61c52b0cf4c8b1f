#include "ui/exercise/exercise_screen.h"

#include "core/theme.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "ui/common/accessible_leaf.h"
#include "ui/common/empty_state.h"
#include "ui/common/extended_fab.h"
#include "ui/common/icon_view.h"
#include "ui/common/label_value_row.h"
#include "ui/common/list_row.h"
#include "ui/common/navigator.h"
#include "ui/common/section_card.h"
#include "ui/common/state_access.h"
#include "ui/common/state_card.h"
#include "ui/common/text_label.h"
#include "ui/exercise/exercise_form.h"
#include "ui/trackers/steps_prompt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kAvatarSize = 40;
constexpr int kRowInset = 12; // a ListRow's own side padding

void pushForm(const QWidget* context, const QString& day, Shared<ExerciseEntry> entry = nullptr)
{
    if (Navigator* navigator = Navigator::of(context))
        navigator->push(new ExerciseForm(day, std::move(entry)));
}

// The fitness glyph on a disc of the exercise colour at 12 %.
class ExerciseAvatar : public QWidget {
public:
    ExerciseAvatar()
    {
        setFixedSize(kAvatarSize, kAvatarSize);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new IconView(MaterialIcon::fitnessCenter, 22, [] { return TdTheme::td().exercise; }), 0,
                          Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = TdTheme::td().exercise;
        fill.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(rect());
    }
};

QString entrySubtitle(const ExerciseEntry& entry, UnitSystem units)
{
    QStringList parts{Fmt::minutes(entry.minutes)};
    if (entry.km) {
        parts.append(units == UnitSystem::imperial
                         ? Fmt::d1(*entry.km / UnitConstants::kmPerMile) + QStringLiteral(" mi")
                         : Fmt::d1(*entry.km) + QStringLiteral(" km"));
    }
    parts.append(label(entry.intensity));
    if (entry.heartRate)
        parts.append(QString::number(*entry.heartRate) + QStringLiteral(" bpm"));
    return parts.join(QStringLiteral(" · "));
}

QWidget* entryRow(const Shared<ExerciseEntry>& entry, UnitSystem units)
{
    auto* row = new ListRow(entry->type, entrySubtitle(*entry, units));
    row->setObjectName(QStringLiteral("exerciseRow"));
    row->setLeading(new ExerciseAvatar);
    auto* energy = new QWidget;
    auto* column = new QVBoxLayout(energy);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(textLabel(Fmt::thousands(entry->kcal) + QStringLiteral(" kcal"), TdTextRole::titleSmall,
                                {.alignment = Qt::AlignRight, .objectName = QStringLiteral("exerciseRowKcal")}));
    auto* word = textLabel(QStringLiteral("estimate"), TdTextRole::bodySmall, {.alignment = Qt::AlignRight});
    TdTheme::setTextTone(word, TdTextTone::muted);
    column->addWidget(word);
    row->setTrailing(energy);
    row->setAccessibleName(row->accessibleName() + QStringLiteral(", ") + Fmt::thousands(entry->kcal) +
                           QStringLiteral(" kcal estimate"));
    QObject::connect(row, &ListRow::tapped, row, [row, entry] { pushForm(row, entry->date, entry); });
    return row;
}

QWidget* entriesCard(AppState& state, const QString& day)
{
    const SharedList<ExerciseEntry> entries = state.exerciseFor(day);
    if (entries.isEmpty()) {
        auto* empty = new EmptyState(MaterialIcon::directionsRun,
                                     QStringLiteral("No exercise logged ") +
                                         (day == state.today() ? QStringLiteral("today") : QStringLiteral("this day")) +
                                         QStringLiteral("."),
                                     {}, QStringLiteral("Add Exercise"));
        empty->setObjectName(QStringLiteral("exerciseEmpty"));
        QObject::connect(empty, &EmptyState::actionTriggered, empty, [empty, day] { pushForm(empty, day); });
        auto* card = new SectionCard(empty);
        card->setObjectName(QStringLiteral("exerciseEntries"));
        return card;
    }
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The title in the card's content, in line with the rows' avatars rather than the card's edge.
    QLabel* title = textLabel(Fmt::minutes(state.exerciseMinutes(day)) + QStringLiteral(" · ") +
                                  Fmt::thousands(state.dayEnergy(day).exerciseKcal) + QStringLiteral(" kcal estimated"),
                              TdTextRole::titleMedium, {.wrap = true, .objectName = QStringLiteral("exerciseTotals")});
    markHeading(title);
    title->setContentsMargins(kRowInset, 0, kRowInset, 4);
    column->addWidget(title);
    for (const Shared<ExerciseEntry>& entry : entries)
        column->addWidget(entryRow(entry, state.profile.units));
    auto* card = new SectionCard(rows);
    card->setObjectName(QStringLiteral("exerciseEntries"));
    card->setPadding(
        {SectionCard::defaultPadding.left() - kRowInset, 16, SectionCard::defaultPadding.right() - kRowInset, 8});
    return card;
}

QString energyNote(const DayEnergy& energy)
{
    const QString share =
        energy.exerciseAdjustPct != 0
            ? Fmt::pct(energy.exerciseAdjustPct) + QStringLiteral(" of exercise calories are added to your food target")
            : QStringLiteral("exercise calories are not added to your food target");
    return QStringLiteral("Exercise uses energy; it doesn't \"burn macros\". Estimates from formulas and wearables can "
                          "be noticeably off, so ") +
           share + QStringLiteral(". You can change this in Settings > Exercise Adjustment.");
}

QWidget* energyCard(AppState& state, const QString& day)
{
    const DayEnergy energy = state.dayEnergy(day);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto kcal = [](double x) { return Fmt::thousands(x) + QStringLiteral(" kcal"); };
    const auto add = [column](const QString& name, const QString& label, const QString& value) {
        auto* row = new LabelValueRow(label, value);
        row->setObjectName(name);
        column->addWidget(row);
        return row;
    };
    add(QStringLiteral("energyTarget"), QStringLiteral("Daily target"), kcal(energy.targetKcal));
    add(QStringLiteral("energyFood"), QStringLiteral("Food"), kcal(energy.eatenKcal));
    add(QStringLiteral("energyExercise"), QStringLiteral("Exercise (estimated)"), kcal(energy.exerciseKcal));
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("energyDivider"));
    TdTheme::setComponent(divider, TdComponent::divider);
    column->addSpacing(4);
    column->addWidget(divider);
    column->addSpacing(4);
    LabelValueRow* net = add(QStringLiteral("energyNet"), QStringLiteral("Estimated net energy intake"),
                             kcal(energy.eatenKcal - energy.exerciseKcal));
    TdTheme::setTextRole(net->valueView(), TdTextRole::titleSmall);
    if (energy.exerciseCredit() > 0) {
        add(QStringLiteral("energyCredit"), QStringLiteral("Added to food budget"),
            QStringLiteral("+") + kcal(energy.exerciseCredit()));
    }
    column->addSpacing(8);
    auto* note = textLabel(energyNote(energy), TdTextRole::bodySmall,
                           {.wrap = true, .objectName = QStringLiteral("energyNote")});
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    auto* card = new SectionCard(body, QStringLiteral("Daily energy"));
    card->setObjectName(QStringLiteral("exerciseEnergy"));
    return card;
}

QWidget* stepsCard(const AppState& state, const QString& day)
{
    const int* steps = state.steps.find(day);
    const QString value = steps ? Fmt::thousands(*steps) : QStringLiteral("Optional — add from your phone or watch");
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new IconView(MaterialIcon::directionsWalk, 24, [] { return TdTheme::colors().primary; }));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(textLabel(QStringLiteral("Steps"), TdTextRole::titleSmall));
    texts->addWidget(
        textLabel(value, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("stepsValue")}));
    row->addLayout(texts, 1);
    row->addWidget(new IconView(MaterialIcon::edit, 20));
    auto* card = new SectionCard(body);
    card->setObjectName(QStringLiteral("exerciseSteps"));
    card->setTappable(true);
    card->setAccessibleName(QStringLiteral("Steps, ") + value);
    QObject::connect(card, &SectionCard::tapped, card, [card, day] { editSteps(card, day); });
    return card;
}

// Everything under the day bar, built afresh from the state for the shown day.
class ExerciseDayView : public StateCard {
public:
    ExerciseDayView(const QString& day, std::function<void(bool)> onEntries)
        : StateCard(day), onEntries_(std::move(onEntries))
    {
        rebuild();
    }

protected:
    QWidget* build(AppState& state) override
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(entriesCard(state, date()));
        column->addWidget(energyCard(state, date()));
        column->addWidget(stepsCard(state, date()));
        if (onEntries_)
            onEntries_(!state.exerciseFor(date()).isEmpty());
        return content;
    }

private:
    std::function<void(bool)> onEntries_;
};

} // namespace

ExerciseScreen::ExerciseScreen(QWidget* parent) : DayPage(tr("Exercise"), parent)
{
    setObjectName(QStringLiteral("exerciseScreen"));
    add_ = new ExtendedFab(MaterialIcon::add, tr("Add Exercise"), this);
    add_->setObjectName(QStringLiteral("exerciseAdd"));
    add_->anchorTo(this);
    connect(add_, &QAbstractButton::clicked, this, &ExerciseScreen::openForm);
    setDayView(new ExerciseDayView(shownDay(), [this](bool hasEntries) { add_->setVisible(hasEntries); }));
    add_->raise();
}

void ExerciseScreen::openForm()
{
    pushForm(this, shownDay());
}
