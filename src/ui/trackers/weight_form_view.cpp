/*
 * Holds the edits to a weight record until they are saved, leaving the entry it was given
 * unchanged. The constructor fills the fields from that entry or from the profile; after that the
 * weight and waist fields report each change into kg_ and waist_, while body fat and notes are
 * read from their fields only when saving. save() checks the weight, has record() assemble a new
 * entry, stores it and then emits saved(). refresh() brings the day row and the measurement fields
 * in line with the state and the picked day.
 */
#include "ui/trackers/weight_form_view.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/length_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/theme/theme.h"
#include "ui/trackers/day_change_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These bounds go to the input field only; record() reads the number against a different range.
constexpr double kBodyFatMin = 3;
constexpr double kBodyFatMax = 70;

} // namespace

WeightForm::WeightForm(std::shared_ptr<const WeightEntry> entry, QWidget* parent)
    : QWidget(parent), entry_(std::move(entry))
{
    setObjectName(QStringLiteral("weightForm"));
    // The callback uses dayRow_, weight_ and waistField_, which are created further down, so it
    // must not run before the constructor has made them.
    AppState& state = StateAccess::app(this, [this] { refresh(); });
    const UnitSystem units = state.profile.units;
    // The weight the form opens with, kept apart from kg_: for a new record kg_ stays empty until
    // the field reports a value, and this one stands in for it.
    filledKg_ = entry_ ? entry_->kg : state.profile.currentWeightKg;
    if (entry_) {
        kg_ = entry_->kg;
        waist_ = entry_->waist;
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    title_ = new QLabel(entry_ ? tr("Edit Weight") : tr("Log Weight"), this);
    title_->setObjectName(QStringLiteral("weightFormTitle"));
    title_->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(title_, TdTextRole::titleLarge);
    markHeading(title_);
    column->addWidget(title_);
    column->addSpacing(8);

    dayRow_ = new DayChangeRow(this);
    dayRow_->setObjectName(QStringLiteral("weightDay"));
    connect(dayRow_, &DayChangeRow::clicked, this, &WeightForm::changeDay);
    column->addWidget(dayRow_);
    column->addSpacing(12);

    weight_ = new WeightField(tr("Weight"), filledKg_, units, {}, this);
    weight_->setObjectName(QStringLiteral("weightKg"));
    connect(weight_, &WeightField::changed, this, [this](std::optional<double> kg) { kg_ = kg; });
    column->addWidget(weight_);
    column->addSpacing(16);

    waistField_ = new LengthField(tr("Waist (optional)"), waist_, units, this);
    waistField_->setObjectName(QStringLiteral("weightWaist"));
    connect(waistField_, &LengthField::changed, this, [this](std::optional<double> cm) { waist_ = cm; });
    column->addWidget(waistField_);
    column->addSpacing(16);

    bodyFat_ = new NumField(tr("Body fat (optional)"), this);
    bodyFat_->setObjectName(QStringLiteral("weightBodyFat"));
    bodyFat_->setSuffix(QStringLiteral("%"));
    bodyFat_->setRequired(false);
    bodyFat_->setMin(kBodyFatMin);
    bodyFat_->setMax(kBodyFatMax);
    // No member follows this field's changes; record() parses its text at save.
    if (entry_ && entry_->bodyFat)
        bodyFat_->setText(Fmt::d1(*entry_->bodyFat));
    column->addWidget(bodyFat_);
    column->addSpacing(16);

    notes_ = new QLineEdit(this);
    notes_->setObjectName(QStringLiteral("weightNotes"));
    if (entry_ && entry_->notes)
        notes_->setText(*entry_->notes);
    column->addWidget(makeFieldLabel(tr("Notes (optional)"), notes_, this));
    column->addSpacing(6);
    column->addWidget(notes_);

    save_ = new QPushButton(tr("Save"), this);
    save_->setObjectName(QStringLiteral("weightSave"));
    TdTheme::setComponent(save_, TdComponent::filledButton);
    save_->setAutoDefault(true); // Enter presses it once it has the focus
    save_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    submitOnEnter(this, [this] { save(); });

    // Gives the day row its first text, which nothing above has set.
    refresh();
}

QString WeightForm::title() const
{
    return title_->text();
}

QString WeightForm::day() const
{
    // A picked day wins over the entry's own, and today comes last. Today is asked for at each
    // call and not stored, so a new record with no day picked follows the state's date while the
    // form is open.
    if (pickedDay_)
        return *pickedDay_;
    if (entry_)
        return entry_->date;
    return StateAccess::appRead().today();
}

void WeightForm::refresh()
{
    const AppState& state = StateAccess::appRead();
    // A stored record's day that is no day key is shown as it is rather than failing.
    const QString key = day();
    dayRow_->setDayText(Day::tryParse(key) ? Day::relative(key, state.today()) : key);
    // Only a change of units rewrites the texts; what is being typed stays.
    const UnitSystem units = state.profile.units;
    // The same fallback as in weightToSave(), so the weight shown and the weight saved agree.
    weight_->setMeasurement(kg_ ? kg_ : filledKg_, units);
    waistField_->setMeasurement(waist_, units);
}

void WeightForm::changeDay()
{
    pickDayOnStateClock(this, day(), [this](const QString& picked) {
        // Picking a day changes only this form and not the state, so the row has to be refreshed
        // by hand.
        pickedDay_ = picked;
        refresh();
    });
}

std::optional<double> WeightForm::weightToSave() const
{
    // With a profile weight of 80 and nothing typed, 80 is saved; once the field reports 79.5,
    // that is saved instead. The result is empty only if both are.
    return kg_ ? kg_ : filledKg_;
}

WeightEntry WeightForm::record(double kg) const
{
    WeightEntry out;
    // A record without an id could never be told apart from another such one.
    out.id = entry_ && !entry_->id.isEmpty() ? entry_->id : newId();
    out.date = day();
    out.kg = kg;
    out.waist = waist_;
    // Kept as typed even outside the field's range, but never past what a percentage can be.
    out.bodyFat = parseNumberIn(bodyFat_->text(), NumberLimits::percent);
    const QString notes = notes_->text().trimmed();
    // Notes made only of spaces are empty after trimming and leave the record without notes.
    if (!notes.isEmpty())
        out.notes = notes;
    return out;
}

bool WeightForm::save()
{
    const std::optional<double> kg = weightToSave();
    // Written so that a NaN fails too.
    if (!kg || !(*kg >= minKg && *kg <= maxKg)) {
        toast(this, tr("Please enter a valid weight."));
        return false;
    }
    // Stored before the signal, because a listener may close the form on saved(). After a refused
    // weight neither happens, and the fields keep what was typed.
    StateAccess::appRead().saveWeight(std::make_shared<WeightEntry>(record(*kg)));
    Q_EMIT saved();
    return true;
}
