/*
 * Shows one day's exercise as three cards: the sessions, the energy balance and the steps. build
 * makes the cards without content, and showState then has each card's showDay write the day's
 * values from the app state into widgets that are kept. Only the sessions card changes shape,
 * between an empty state and a list, and it takes care to keep Tab order and focus while doing so.
 * Taps lead out to the exercise form or the steps prompt. After filling the cards, showState puts
 * the Tab order right and reports whether the day has sessions.
 */
#include "ui/exercise/exercise_day_view.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/kept_rows.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/exercise/exercise_form.h"
#include "ui/theme/theme.h"
#include "ui/trackers/steps_prompt.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kAvatarSize = 40;
constexpr int kRowInset = 12; // a ListRow's own side padding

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
        // The colour is read at each paint, so a repaint after a theme change uses the new one.
        QColor fill = TdTheme::td().exercise;
        fill.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(rect());
    }
};

QString entrySubtitle(const ExerciseEntry& entry, UnitSystem units)
{
    // Distance and heart rate are optional. The parts are collected first and joined at the end,
    // so a missing one leaves no stray dot between its neighbours.
    QStringList parts{Fmt::minutes(entry.minutes)};
    if (entry.km) {
        // Distances are stored in kilometres and converted only for display: 10 km come out as
        // about 6.2 miles.
        parts.append(units == UnitSystem::imperial
                         ? ExerciseDayView::tr("%1 mi").arg(Fmt::d1(*entry.km / UnitConstants::kmPerMile))
                         : ExerciseDayView::tr("%1 km").arg(Fmt::d1(*entry.km)));
    }
    parts.append(label(entry.intensity));
    if (entry.heartRate)
        parts.append(ExerciseDayView::tr("%1 bpm").arg(*entry.heartRate));
    return parts.join(QStringLiteral(" · "));
}

// One session of the day: its type, duration and the rest, and its energy estimate; a tap
// edits it.
class ExerciseRow : public ListRow {
public:
    explicit ExerciseRow(QWidget* parent) : ListRow({}, {}, parent)
    {
        setObjectName(QStringLiteral("exerciseRow"));
        setLeading(new ExerciseAvatar);
        auto* energy = new QWidget;
        auto* column = new QVBoxLayout(energy);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        kcal_ = textLabel({}, TdTextRole::titleSmall,
                          {.alignment = Qt::AlignRight, .objectName = QStringLiteral("exerciseRowKcal")}, energy);
        column->addWidget(kcal_);
        auto* word =
            textLabel(ExerciseDayView::tr("estimate"), TdTextRole::bodySmall, {.alignment = Qt::AlignRight}, energy);
        TdTheme::setTextTone(word, TdTextTone::muted);
        column->addWidget(word);
        setTrailing(energy);
        // The tap uses the entry the row holds at that moment, so a row given another session
        // edits that one. The row has no entry until the first showEntry, hence the check.
        connect(this, &ListRow::tapped, this, [this] {
            if (entry_)
                pushExerciseForm(this, entry_->date, entry_);
        });
    }

    void showEntry(const Shared<ExerciseEntry>& entry, UnitSystem units)
    {
        entry_ = entry;
        const QString kcal = ExerciseDayView::tr("%1 kcal").arg(Fmt::thousands(entry->kcal));
        kcal_->setText(kcal);
        // Title and subtitle go in before the accessible name, which is built on the name the row
        // has once both are set. Read earlier, it could still describe the previous entry.
        setTitle(entry->type);
        setSubtitle(entrySubtitle(*entry, units));
        // The row reads its title and subtitle; the estimate follows them.
        setAccessibleName(ExerciseDayView::tr("%1, %2 estimate").arg(accessibleName(), kcal));
    }

private:
    QLabel* kcal_;
    Shared<ExerciseEntry> entry_;
};

QString energyNote(const DayEnergy& energy)
{
    // The wording depends on the setting alone, not on whether the day has any exercise, so the
    // note also explains the rule on an empty day.
    if (energy.exerciseAdjustPct == 0) {
        return ExerciseDayView::tr("Exercise uses energy; it doesn't \"burn macros\". Estimates from formulas and "
                                   "wearables can be noticeably off, so exercise calories are not added to your food "
                                   "target. You can change this in Settings > Exercise Adjustment.");
    }
    return ExerciseDayView::tr("Exercise uses energy; it doesn't \"burn macros\". Estimates from formulas and "
                               "wearables can be noticeably off, so %1 of exercise calories are added to your food "
                               "target. You can change this in Settings > Exercise Adjustment.")
        .arg(Fmt::pct(energy.exerciseAdjustPct));
}

} // namespace

void pushExerciseForm(const QWidget* context, const QString& day, std::shared_ptr<ExerciseEntry> entry)
{
    // Does nothing when the context isn't inside a navigator. A row passes its entry to be edited,
    // while the empty state passes only the day, for a new session.
    if (Navigator* navigator = Navigator::of(context))
        navigator->push(new ExerciseForm(day, std::move(entry)));
}

// The day's sessions under their totals, or an empty state inviting the first one.
class ExerciseEntriesCard : public SectionCard {
public:
    // The card starts without content; the first showDay gives it one of its two shapes.
    explicit ExerciseEntriesCard(QWidget* parent) : SectionCard(nullptr, {}, parent)
    {
        setObjectName(QStringLiteral("exerciseEntries"));
    }

    void showDay(AppState& state, const QString& day)
    {
        // The order matters: the branch puts in the new content and fills it, and only then does
        // retire hide the old one. Retired earlier, the old content would have no filled list to
        // hand the focus to.
        const SharedList<ExerciseEntry> entries = state.exerciseFor(day);
        if (entries.isEmpty())
            showEmpty(day == state.today());
        else
            showEntries(state, day, entries);
        day_ = day;
        retire();
    }

private:
    void showEmpty(bool today)
    {
        const QString title = today ? ExerciseDayView::tr("No exercise logged today.")
                                    : ExerciseDayView::tr("No exercise logged this day.");
        // empty_ and list_ tell which shape the card has: at most one of them is set. Clearing the
        // other pointer makes the next change of shape build new content instead of writing to the
        // replaced one.
        if (!empty_) {
            empty_ = new EmptyState(MaterialIcon::directionsRun, title, {}, ExerciseDayView::tr("Add Exercise"), this);
            empty_->setObjectName(QStringLiteral("exerciseEmpty"));
            connect(empty_, &EmptyState::actionTriggered, this, [this] { pushExerciseForm(this, day_); });
            replaceChild(empty_, SectionCard::defaultPadding);
            list_ = nullptr;
        }
        // Set on a kept empty state too, because a day stops being today at midnight.
        empty_->setTitle(title);
    }

    void showEntries(AppState& state, const QString& day, const SharedList<ExerciseEntry>& entries)
    {
        // totals_ and rows_ live inside list_, so they are made together with it and used only
        // after this check.
        if (!list_) {
            list_ = new QWidget(this);
            auto* column = new QVBoxLayout(list_);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            // The title in the card's content, in line with the rows' avatars rather than the card's edge.
            totals_ = textLabel({}, TdTextRole::titleMedium,
                                {.wrap = true, .objectName = QStringLiteral("exerciseTotals")}, list_);
            markHeading(totals_);
            totals_->setContentsMargins(kRowInset, 0, kRowInset, 4);
            column->addWidget(totals_);
            auto* rows = new QWidget(list_);
            auto* rowColumn = new QVBoxLayout(rows);
            rowColumn->setContentsMargins(0, 0, 0, 0);
            rowColumn->setSpacing(0);
            column->addWidget(rows);
            rows_ = KeptRows<ExerciseRow>(rows);
            // The card's side padding is reduced by what each row adds itself. If the default were
            // 16, the card would keep 4 and the row's 12 would bring the avatar back to 16, in
            // line with the other cards' content.
            replaceChild(list_, {SectionCard::defaultPadding.left() - kRowInset, 16,
                                 SectionCard::defaultPadding.right() - kRowInset, 8});
            empty_ = nullptr;
        }
        // The energy comes from the same day figure the energy card shows as exercise, not from a
        // sum made here, so the two cards can't disagree.
        totals_->setText(
            ExerciseDayView::tr("%1 · %2 kcal estimated")
                .arg(Fmt::minutes(state.exerciseMinutes(day)), Fmt::thousands(state.dayEnergy(day).exerciseKcal)));
        const UnitSystem units = state.profile.units;
        // Rows are keyed by the entry's id, so an edited session keeps its row and is updated in
        // place. A new row is made blank, whichever entry it is for, and gets its content from
        // showEntry.
        rows_.show(
            int(entries.size()), [&entries](int i) { return entries[i]->id; },
            [this](int) { return new ExerciseRow(rows_.container()); },
            [&entries, units](ExerciseRow* row, int i) { row->showEntry(entries[i], units); });
    }

    // The content of the other shape, in the old one's place in Tab order. The old one goes
    // later (retire), once the new one is filled.
    void replaceChild(QWidget* content, const QMargins& padding)
    {
        // The old content has to be noted before setChild, after which child() is the new one. On
        // the first fill there is none, and retire then has nothing to do.
        retired_ = child();
        setPadding(padding);
        setChild(content);
        putTabStopsInPlace(this);
    }

    // Hides the content replaced. A control of it with the focus (the empty state's "Add
    // Exercise", back from the form it opened) first hands the focus to the new content:
    // hidden with it, it would pass it on to the next card.
    void retire()
    {
        if (!retired_)
            return;
        // Focus is moved only if it lies inside the old content. Anywhere else, or with no focus
        // at all, it is left alone, so a refresh doesn't pull the user into this card.
        const QWidget* focused = QApplication::focusWidget();
        if (focused && retired_->isAncestorOf(focused) && child()) {
            child()->show(); // the layout would show it only later
            focusFirstControl(child());
        }
        retired_->hide();
        retired_ = nullptr;
    }

    // A QPointer, because the old content may be deleted before retire gets to it; the pointer
    // then turns null instead of dangling.
    QPointer<QWidget> retired_;
    QString day_;
    EmptyState* empty_ = nullptr;
    QWidget* list_ = nullptr;
    QLabel* totals_ = nullptr;
    KeptRows<ExerciseRow> rows_;
};

// The day's energy: target, food, exercise, the net intake, the credit added to the food
// budget, and what the estimate means.
class ExerciseEnergyCard : public SectionCard {
public:
    explicit ExerciseEnergyCard(QWidget* parent) : SectionCard(nullptr, ExerciseDayView::tr("Daily energy"), parent)
    {
        setObjectName(QStringLiteral("exerciseEnergy"));
        auto* body = new QWidget(this);
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Each call appends its row to the column at once, so the order of the calls below, with
        // the divider between them, is the order on screen.
        const auto add = [column, body](const QString& name, const QString& label) {
            auto* row = new LabelValueRow(label, {}, body);
            row->setObjectName(name);
            column->addWidget(row);
            return row;
        };
        target_ = add(QStringLiteral("energyTarget"), ExerciseDayView::tr("Daily target"));
        food_ = add(QStringLiteral("energyFood"), ExerciseDayView::tr("Food"));
        exercise_ = add(QStringLiteral("energyExercise"), ExerciseDayView::tr("Exercise (estimated)"));
        auto* divider = new QFrame(body);
        divider->setObjectName(QStringLiteral("energyDivider"));
        TdTheme::setComponent(divider, TdComponent::divider);
        column->addSpacing(4);
        column->addWidget(divider);
        column->addSpacing(4);
        net_ = add(QStringLiteral("energyNet"), ExerciseDayView::tr("Estimated net energy intake"));
        TdTheme::setTextRole(net_->valueView(), TdTextRole::titleSmall);
        credit_ = add(QStringLiteral("energyCredit"), ExerciseDayView::tr("Added to food budget"));
        column->addSpacing(8);
        note_ = textLabel({}, TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("energyNote")}, body);
        TdTheme::setTextTone(note_, TdTextTone::muted);
        column->addWidget(note_);
        setChild(body);
    }

    void showDay(AppState& state, const QString& day)
    {
        // Read once, so that all rows and the note describe the same state of the day.
        const DayEnergy energy = state.dayEnergy(day);
        const auto kcal = [](double x) { return ExerciseDayView::tr("%1 kcal").arg(Fmt::thousands(x)); };
        target_->setValue(kcal(energy.targetKcal));
        food_->setValue(kcal(energy.eatenKcal));
        exercise_->setValue(kcal(energy.exerciseKcal));
        // The whole exercise estimate is subtracted here, whatever share of it is credited to the
        // food budget. With 1800 kcal eaten and 300 kcal of exercise this reads 1500 kcal; with
        // more exercise than food it goes below zero.
        net_->setValue(kcal(energy.eatenKcal - energy.exerciseKcal));
        credit_->setVisible(energy.exerciseCredit() > 0);
        // The second argument of tr is a note for translators and isn't shown.
        credit_->setValue(ExerciseDayView::tr("+%1", "an amount added").arg(kcal(energy.exerciseCredit())));
        note_->setText(energyNote(energy));
    }

private:
    LabelValueRow* target_;
    LabelValueRow* food_;
    LabelValueRow* exercise_;
    LabelValueRow* net_;
    LabelValueRow* credit_; // while exercise adds to the food budget
    QLabel* note_;
};

// The day's steps; a tap edits them.
class ExerciseStepsCard : public SectionCard {
public:
    explicit ExerciseStepsCard(QWidget* parent) : SectionCard(nullptr, {}, parent)
    {
        setObjectName(QStringLiteral("exerciseSteps"));
        auto* body = new QWidget(this);
        auto* row = new QHBoxLayout(body);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        row->addWidget(new IconView(
            MaterialIcon::directionsWalk, 24, [] { return TdTheme::colors().primary; }, body));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(textLabel(ExerciseDayView::tr("Steps"), TdTextRole::titleSmall, {}, body));
        value_ =
            textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("stepsValue")}, body);
        texts->addWidget(value_);
        row->addLayout(texts, 1);
        row->addWidget(new IconView(MaterialIcon::edit, 20, {}, body));
        setChild(body);
        setTappable(true);
        // The day is read at the tap, so the prompt opens for the day last given to showDay.
        connect(this, &SectionCard::tapped, this, [this] { editSteps(this, day_); });
    }

    void showDay(const AppState& state, const QString& day)
    {
        day_ = day;
        // The result is a pointer so that a day without a record differs from a day with 0 steps:
        // the first shows the hint, the second shows 0.
        const int* steps = state.steps.find(day);
        value_->setText(steps ? Fmt::thousands(*steps)
                              : ExerciseDayView::tr("Optional — add from your phone or watch"));
        // The value is part of the name because the whole card acts as one control, and its text
        // has to be announced with it.
        setAccessibleName(ExerciseDayView::tr("Steps, %1").arg(value_->text()));
    }

private:
    QString day_;
    QLabel* value_;
};

ExerciseDayView::ExerciseDayView(const QString& day, std::function<void(bool)> onEntries, QWidget* parent)
    : StateView(day, parent), onEntries_(std::move(onEntries))
{
    // Called here and not left to the base constructor, from which the virtual build and showState
    // would not yet reach this class. By now onEntries_ is set as well.
    rebuild();
}

QWidget* ExerciseDayView::build(AppState&)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The three pointers are what showState writes to, so build has to run before it. The cards
    // belong to the content widget and go with it.
    entries_ = new ExerciseEntriesCard(content);
    column->addWidget(entries_);
    energy_ = new ExerciseEnergyCard(content);
    column->addWidget(energy_);
    steps_ = new ExerciseStepsCard(content);
    column->addWidget(steps_);
    return content;
}

bool ExerciseDayView::showState(AppState& state)
{
    entries_->showDay(state, date());
    energy_->showDay(state, date());
    steps_->showDay(state, date());
    // Tab goes through the cards as they stand, whichever of them made its controls last (the
    // sessions or the empty state come and go with the day).
    putTabStopsInOrder(entries_->parentWidget(), {entries_, energy_, steps_});
    // The callback is optional. It is called at every showState, not only when the answer changes,
    // so the receiver must cope with hearing the same value again.
    if (onEntries_)
        onEntries_(!state.exerciseFor(date()).isEmpty());
    return true;
}
