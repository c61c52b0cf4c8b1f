/*
 * Builds the page for one exercise session and keeps its parts in step. The chosen type,
 * intensity, weight and day live in members, while duration, distance, heart rate and notes stay
 * as text in their fields until they are read. A new type, intensity or day goes through
 * refresh(), which redraws what depends on the app state and ends in refreshEstimate(); typing a
 * duration, distance or weight calls refreshEstimate() alone. submit() reads the same members and
 * fields into a fresh entry, so what is saved comes from the calculation the card shows. A null
 * entry_ means a new session.
 */
#include "ui/exercise/exercise_form.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "domain/calc/exercise_calculator.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/sheet_dialog/prompt_text.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"
#include "ui/trackers/day_change_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Counts the recent types looked at for the quick choices, including those already shown as
// favourites.
constexpr int kRecentChoices = 4;
const QString kDefaultType = QStringLiteral("Walking");
// Shown in the type field when type_ is not in the list; type_ itself keeps its own name.
const QString kOtherType = QStringLiteral("Other");
// The order of the chips, and so the index that refresh() hands to intensityChips_.
const std::vector<Intensity> kIntensities{Intensity::light, Intensity::moderate, Intensity::vigorous};

// Compares with the calculator's own table, so a type the user added is not built in, unless it
// bears the exact name of a row there.
bool isBuiltIn(const QString& type)
{
    for (const ExerciseType& row : ExerciseCalculator::types())
        if (row.name == type)
            return true;
    return false;
}

bool showsDistance(const QString& type)
{
    // A type outside the table has no distanceBased flag to go by, so it is offered the field. The
    // order of the test also keeps typeFor() from being asked about such a name.
    return !isBuiltIn(type) || ExerciseCalculator::typeFor(type).distanceBased;
}

// The favourites that are listed, then the first few listed recent types, each once.
QStringList quickChoiceNames(const AppState& state)
{
    // A favourite or recent name can outlast its type. Only names still in this list become chips,
    // so that a chip never offers a type the type field lacks.
    const QStringList listed = state.exerciseTypeNames();
    QStringList names;
    for (const QString& name : state.favExercises)
        if (listed.contains(name) && !names.contains(name))
            names.append(name);
    int recent = 0;
    for (const QString& name : state.recentExercises) {
        if (recent == kRecentChoices)
            break;
        if (!listed.contains(name))
            continue;
        // Counted before the check for duplicates, so a recent type that is also a favourite uses
        // up a place. With favourites Yoga and Running and recents Running, Walking, Cycling,
        // Rowing and Swimming, all listed, the result is Yoga, Running, Walking, Cycling, Rowing;
        // Swimming would be the fifth recent and is left out.
        ++recent;
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// Puts two fields side by side and takes them over as children of the row. Both have stretch 1 and
// share the width; when one is hidden, as the distance can be, the layout gives its room to the
// other.
QWidget* pairRow(QWidget* parent, QWidget* first, QWidget* second)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    first->setParent(row);
    second->setParent(row);
    layout->addWidget(first, 1, Qt::AlignTop);
    layout->addWidget(second, 1, Qt::AlignTop);
    return row;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    return textLabel(text, TdTextRole::titleSmall, {.wrap = true}, parent);
}

} // namespace

// Used by both the card and submit(), so that the two cannot drift apart. Missing minutes count as
// 0 for the energy, but go to the MET lookup as missing, since there is no pace without them.
ExerciseEstimate estimateExercise(const QString& type, Intensity intensity, std::optional<double> km,
                                  std::optional<double> minutes, double weightKg)
{
    ExerciseEstimate out;
    out.met = ExerciseCalculator::metFor(type, intensity, km, minutes);
    out.kcal = ExerciseCalculator::kcal(out.met, weightKg, minutes.value_or(0));
    // The MET value alone does not tell where it came from, so the pace is asked for again, just
    // to word the explanation.
    out.fromPace = ExerciseCalculator::metFromPace(type, km, minutes).has_value();
    return out;
}

ExerciseForm::ExerciseForm(const QString& date, std::shared_ptr<const ExerciseEntry> entry, QWidget* parent)
    : FormPage(entry ? tr("Edit Exercise") : tr("Add Exercise"), parent), entry_(std::move(entry)), date_(date)
{
    setObjectName(QStringLiteral("exerciseForm"));
    // The callback touches nearly every widget made below, so the constructor itself calls
    // refresh() only at its very end.
    AppState& state = StateAccess::app(this, [this] { refresh(); });
    const UnitSystem units = state.profile.units;
    if (entry_) {
        type_ = entry_->type;
        intensity_ = entry_->intensity;
        // An edited session keeps the weight it was logged with, not today's from the profile;
        // otherwise opening and saving an old session would change its energy.
        weightKg_ = entry_->kg;
        // The entry's own day wins over the `date` passed in.
        date_ = entry_->date;
    } else {
        type_ = state.recentExercises.isEmpty() ? kDefaultType : state.recentExercises.first();
        weightKg_ = state.profile.currentWeightKg;
    }

    favourite_ = new IconButton(MaterialIcon::favorite, {}, this);
    favourite_->setObjectName(QStringLiteral("exerciseFavourite"));
    // Reads type_ at the click, so the heart acts on the type chosen by then, not the one the page
    // opened with. The icon and its tip are left to refresh().
    connect(favourite_, &QAbstractButton::clicked, this, [this] { StateAccess::appRead().toggleFavExercise(type_); });
    addBarWidget(favourite_);
    if (entry_) {
        auto* remove = new IconButton(MaterialIcon::delete_, tr("Delete"), this);
        remove->setObjectName(QStringLiteral("exerciseDelete"));
        connect(remove, &QAbstractButton::clicked, this, &ExerciseForm::remove);
        addBarWidget(remove);
    }

    // Made with its parent at once, so that Tab walks the fields in the order made here.
    auto* body = new PageBody(this);
    body->column()->setSpacing(16);
    QWidget* column = body->columnWidget();

    auto* quick = new QWidget(column);
    quick->setObjectName(QStringLiteral("exerciseQuickChoices"));
    auto* quickColumn = new QVBoxLayout(quick);
    quickColumn->setContentsMargins(0, 0, 0, 0);
    quickColumn->setSpacing(8);
    quickColumn->addWidget(heading(tr("Favourites and recent"), quick));
    quickHolder_ = new QVBoxLayout;
    quickHolder_->setContentsMargins(0, 0, 0, 0);
    quickColumn->addLayout(quickHolder_);
    quickHeading_ = quick;
    body->addWidget(quick);

    auto* typeBlock = new QWidget(column);
    auto* typeColumn = new QVBoxLayout(typeBlock);
    typeColumn->setContentsMargins(0, 0, 0, 0);
    typeColumn->setSpacing(4);
    typeField_ = new DropDownField(tr("Exercise type"), typeBlock);
    typeField_->setObjectName(QStringLiteral("exerciseType"));
    connect(typeField_, &DropDownField::chosen, this, &ExerciseForm::setType);
    typeColumn->addWidget(typeField_);
    auto* custom = new QPushButton(tr("Add a custom exercise"), typeBlock);
    custom->setObjectName(QStringLiteral("exerciseAddCustom"));
    custom->setAutoDefault(false);
    TdTheme::setComponent(custom, TdComponent::textButton);
    setButtonGlyph(custom, MaterialIcon::add, 18, &TdColorScheme::primary);
    connect(custom, &QPushButton::clicked, this, &ExerciseForm::addCustomType);
    typeColumn->addWidget(custom, 0, Qt::AlignLeft);
    body->addWidget(typeBlock);

    duration_ = new NumField(tr("Duration"));
    duration_->setObjectName(QStringLiteral("exerciseDuration"));
    duration_->setSuffix(QStringLiteral("min"));
    duration_->setRequired(true);
    duration_->setMin(1);
    // 1440 minutes are 24 hours, the longest a session within one day can be.
    duration_->setMax(1440);
    duration_->setText(entry_ ? Fmt::d1(entry_->minutes) : QStringLiteral("30"));
    distance_ = new NumField(tr("Distance (optional)"));
    distance_->setObjectName(QStringLiteral("exerciseDistance"));
    distance_->setRequired(false);
    distance_->setMin(0);
    distance_->setMax(NumberLimits::exerciseDistance.max);
    // Entries hold kilometres, and only the text is in the user's unit: 8.05 km reads as about 5
    // miles. km() turns it back.
    if (entry_ && entry_->km)
        distance_->setText(
            Fmt::d2(units == UnitSystem::imperial ? *entry_->km / UnitConstants::kmPerMile : *entry_->km));
    // Only these two of the number fields feed the estimate. The heart rate further down is left
    // unconnected because it is merely recorded.
    for (NumField* field : {duration_, distance_}) {
        connect(field, &NumField::edited, this, &ExerciseForm::refreshEstimate);
        addField(field);
    }
    body->addWidget(pairRow(column, duration_, distance_));

    auto* intensity = new QWidget(column);
    auto* intensityColumn = new QVBoxLayout(intensity);
    intensityColumn->setContentsMargins(0, 0, 0, 0);
    intensityColumn->setSpacing(8);
    intensityColumn->addWidget(heading(tr("Intensity"), intensity));
    intensityChips_ = makeChipChoice<Intensity>(
        kIntensities, intensity_, [](const Intensity& i) { return label(i); },
        [this](const Intensity& i) {
            intensity_ = i;
            refresh();
        },
        intensity);
    intensityChips_->setObjectName(QStringLiteral("exerciseIntensity"));
    intensityColumn->addWidget(intensityChips_);
    body->addWidget(intensity);

    heartRate_ = new NumField(tr("Avg heart rate (optional)"));
    heartRate_->setObjectName(QStringLiteral("exerciseHeartRate"));
    heartRate_->setSuffix(QStringLiteral("bpm"));
    heartRate_->setRequired(false);
    heartRate_->setMin(40);
    heartRate_->setMax(230);
    if (entry_ && entry_->heartRate)
        heartRate_->setText(QString::number(*entry_->heartRate));
    addField(heartRate_);
    weight_ = new WeightField(tr("Your weight"), weightKg_, units);
    weight_->setObjectName(QStringLiteral("exerciseWeight"));
    connect(weight_, &WeightField::changed, this, [this](std::optional<double> kg) {
        // An empty or unreadable weight keeps the last one.
        if (kg && std::isfinite(*kg)) {
            weightKg_ = *kg;
            // Not refresh(), which would call setMeasurement() on the very field the user is
            // typing in.
            refreshEstimate();
        }
    });
    addField(weight_);
    body->addWidget(pairRow(column, heartRate_, weight_));

    auto* notesBlock = new QWidget(column);
    auto* notesColumn = new QVBoxLayout(notesBlock);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->setSpacing(6);
    notes_ = new QLineEdit(notesBlock);
    notes_->setObjectName(QStringLiteral("exerciseNotes"));
    if (entry_ && entry_->notes)
        notes_->setText(*entry_->notes);
    notesColumn->addWidget(makeFieldLabel(tr("Notes (optional)"), notes_, notesBlock));
    notesColumn->addWidget(notes_);
    body->addWidget(notesBlock);

    dayRow_ = new DayChangeRow(column);
    dayRow_->setObjectName(QStringLiteral("exerciseDay"));
    connect(dayRow_, &DayChangeRow::clicked, this, &ExerciseForm::changeDay);
    body->addWidget(dayRow_);

    auto* estimate = new QWidget;
    auto* estimateColumn = new QVBoxLayout(estimate);
    estimateColumn->setContentsMargins(0, 0, 0, 0);
    estimateColumn->setSpacing(4);
    estimateColumn->addWidget(heading(tr("Estimated Calories Burned"), estimate));
    kcal_ = textLabel({}, TdTextRole::headlineSmall, {.objectName = QStringLiteral("exerciseKcal")}, estimate);
    estimateColumn->addWidget(kcal_);
    explanation_ = textLabel({}, TdTextRole::bodySmall,
                             {.wrap = true, .objectName = QStringLiteral("exerciseExplanation")}, estimate);
    TdTheme::setTextTone(explanation_, TdTextTone::muted);
    estimateColumn->addWidget(explanation_);
    auto* card = new SectionCard(estimate, {}, column);
    card->setObjectName(QStringLiteral("exerciseEstimate"));
    body->addWidget(card);

    QPushButton* save = makeSaveButton(tr("Save exercise"), column);
    save->setObjectName(QStringLiteral("exerciseSave"));
    save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    body->addWidget(save);
    setSavedMessage(tr("Exercise saved."));

    setBody(body);
    // Fills in what was left blank above: the favourite's icon and tip, the type list, the quick
    // chips, the distance unit, the day and the estimate.
    refresh();
}

// Gives whatever number the text holds, without applying the field's range of 1 to 1440. Text that
// is no number gives nothing, which submit() turns away.
std::optional<double> ExerciseForm::minutes() const
{
    return parseNumber(duration_->text());
}

std::optional<double> ExerciseForm::km() const
{
    // The limits apply to the number as typed, before any conversion, just as the field's own
    // maximum does.
    const std::optional<double> typed = parseNumberIn(distance_->text(), NumberLimits::exerciseDistance);
    // Zero means no distance rather than a distance of 0 km, so that no pace is worked out from
    // it. Written as a negated test, this would also turn away a NaN.
    if (!typed || !(*typed > 0))
        return std::nullopt;
    // With imperial units a typed 3 becomes about 4.83 km.
    return StateAccess::appRead().profile.units == UnitSystem::imperial ? *typed * UnitConstants::kmPerMile : *typed;
}

// Brings the page in line with the app state and the members. It leaves the typed duration,
// distance, heart rate and notes alone, so a change of state while the form is open does not wipe
// them.
void ExerciseForm::refresh()
{
    const AppState& state = StateAccess::appRead();
    const bool favourite = state.favExercises.contains(type_);
    favourite_->setIcon(favourite ? MaterialIcon::favoriteFilled : MaterialIcon::favorite);
    const QString tip = favourite ? tr("Remove from favourites") : tr("Favourite this exercise");
    favourite_->setToolTip(tip);
    favourite_->setAccessibleName(tip);

    refreshQuickChoices(quickChoiceNames(state));
    const QStringList names = state.exerciseTypeNames();
    typeField_->setItems(names);
    // An old session may have a type that is no longer listed. The field then shows Other, but
    // type_ is unchanged, and saving writes the original name back.
    typeField_->setValue(names.contains(type_) ? type_ : kOtherType);

    const UnitSystem units = state.profile.units;
    distance_->setSuffix(units == UnitSystem::imperial ? QStringLiteral("mi") : QStringLiteral("km"));
    distance_->setVisible(showsDistance(type_));
    // The chips go by position in kIntensities: vigorous, for instance, is index 2.
    intensityChips_->setValue(
        int(std::find(kIntensities.begin(), kIntensities.end(), intensity_) - kIntensities.begin()));
    weight_->setMeasurement(weightKg_, units);
    // A date that cannot be parsed is shown as it stands, since Day::relative() has nothing to
    // work with.
    dayRow_->setDayText(Day::tryParse(date_) ? Day::relative(date_, state.today()) : date_);
    refreshEstimate();
}

void ExerciseForm::refreshQuickChoices(const QStringList& names)
{
    quickHeading_->setVisible(!names.isEmpty());
    // The chips are made anew only when their names change, or the first time. Otherwise the same
    // widget stays and only its selection moves, which keeps the keyboard focus where it was.
    if (names != quickNames_ || !quickChips_) {
        quickNames_ = names;
        if (quickChips_) {
            quickHolder_->removeWidget(quickChips_);
            // Hidden at once because deleteLater() waits for the event loop. Deleting directly
            // would be wrong here: a click on a chip can lead to this line through setType() and
            // refresh(), with the old widget still sending its signal.
            quickChips_->hide();
            quickChips_->deleteLater();
        }
        quickChips_ = new ChipChoice(names, std::nullopt, ChipFlow::wrap, quickHeading_);
        quickChips_->setObjectName(QStringLiteral("exerciseQuickChips"));
        // The index is looked up in quickNames_, which is replaced together with the chips. An
        // index out of range gives an empty name, and setType() ignores that.
        connect(quickChips_, &ChipChoice::chosen, this, [this](int i) { setType(quickNames_.value(i)); });
        quickHolder_->addWidget(quickChips_);
        // Qt puts a newly made widget last in the tab order, which after a rebuild would place the
        // chips behind the Save button.
        putTabStopsInPlace(quickHeading_);
    }
    const qsizetype selected = quickNames_.indexOf(type_);
    // No chip is selected when the type is not a quick choice: indexOf() gives -1, which becomes
    // nullopt.
    quickChips_->setValue(selected < 0 ? std::nullopt : std::optional<int>(int(selected)));
}

void ExerciseForm::refreshEstimate()
{
    const UnitSystem units = StateAccess::appRead().profile.units;
    // Read once, so that the energy and the explanation below speak of the same duration.
    const std::optional<double> duration = minutes();
    const ExerciseEstimate estimate = estimateExercise(type_, intensity_, km(), duration, weightKg_);
    kcal_->setText(tr("%1 kcal").arg(Fmt::thousands(estimate.kcal)));
    const QString basis =
        estimate.fromPace ? tr("based on your pace") : tr("%1 intensity").arg(label(intensity_).toLower());
    explanation_->setText(
        tr("An estimate from %1 METs (%2) × %3 × %4. Actual energy use varies from person to "
           "person. Heart rate is saved for your records and does not change the estimate.")
            .arg(Fmt::d1(estimate.met), basis, Fmt::weight(units, weightKg_), Fmt::minutes(duration)));
}

// The one way to a new type for the type field, the quick chips and the custom prompt. An empty
// name is dropped, so type_ is not blanked by it.
void ExerciseForm::setType(const QString& type)
{
    if (type.isEmpty())
        return;
    type_ = type;
    refresh();
}

void ExerciseForm::addCustomType()
{
    PromptTextOptions options;
    options.label = tr("Name");
    // The answer arrives later, when the page may already be closed. The QPointer is null by then,
    // and nothing is touched.
    QPointer<ExerciseForm> self = this;
    promptText(this, tr("Custom exercise"), options, [self](std::optional<QString> answer) {
        if (!self || !answer || answer->trimmed().isEmpty())
            return;
        StateAccess::appRead().addCustomExerciseType(*answer);
        // Selects the new type at once, trimmed so that stray spaces do not end up in the saved
        // session.
        self->setType(answer->trimmed());
    });
}

void ExerciseForm::changeDay()
{
    QPointer<ExerciseForm> self = this;
    pickDayOnStateClock(this, date_, [self](const QString& picked) {
        if (!self)
            return;
        // Changes only the form; the session itself moves to the picked day when it is saved.
        self->date_ = picked;
        self->refresh();
    });
}

bool ExerciseForm::submit()
{
    const std::optional<double> duration = minutes();
    // Without a readable duration nothing is saved and the page stays open.
    if (!duration)
        return false;
    // The edited entry is const and may be shared with others, so the changes go into a new object
    // that keeps its id.
    auto out = std::make_shared<ExerciseEntry>();
    // A session without an id could never be told apart from another such one.
    out->id = entry_ && !entry_->id.isEmpty() ? entry_->id : newId();
    out->date = date_;
    out->type = type_;
    out->minutes = *duration;
    out->intensity = intensity_;
    out->kg = weightKg_;
    out->km = km();
    const ExerciseEstimate estimate = estimateExercise(type_, intensity_, out->km, duration, weightKg_);
    out->met = estimate.met;
    out->kcal = estimate.kcal;
    if (const std::optional<double> hr = parseNumber(heartRate_->text()))
        out->heartRate = int(std::lround(*hr));
    const QString notes = notes_->text().trimmed();
    // Notes of nothing but spaces are left unset instead of being saved as an empty text.
    if (!notes.isEmpty())
        out->notes = notes;
    StateAccess::appRead().saveExercise(out);
    back();
    return true;
}

void ExerciseForm::remove()
{
    // A new session has nothing to delete yet.
    if (!entry_)
        return;
    // Fetched before back(), since this page is closing and the message has to appear on the
    // window that remains.
    QPointer<QWidget> window = this->window();
    StateAccess::appRead().deleteExercise(*entry_);
    back();
    if (window)
        toast(window, tr("Exercise removed."));
}
