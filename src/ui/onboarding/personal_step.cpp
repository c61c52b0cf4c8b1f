/*
 * Fills the column with fields for the personal answers, each starting from the flow's draft and
 * writing back to it on an edit. The unit and sex choices also ask the flow to redraw; the name,
 * age, height and weight are only stored. refresh() goes the other way and sets the two choices
 * and the two measurement fields from the draft, leaving the name and age as the user typed them.
 */
#include "ui/onboarding/personal_step.h"
#include "ui/common/control/radio_group.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PersonalStep::PersonalStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent), flow_(flow)
{
    OnboardingDraft& draft = flow_.draft();
    Profile& profile = draft.profile;
    addLead(tr("This information is used only to estimate your energy needs. It stays on your device."));

    name_ = new QLineEdit(draft.name);
    name_->setObjectName(QStringLiteral("firstName"));
    column()->addWidget(makeFieldLabel(tr("First name (optional)"), name_, this));
    column()->addWidget(name_);
    QLabel* nameNote = textLabel(tr("Used to greet you on the Home screen"), TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(nameNote, TdTextTone::muted);
    column()->addWidget(nameNote);
    // textEdited reports typing only, not setText(), so filling the field from code would not
    // reach the draft.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { flow_.draft().name = text; });

    addHeading(tr("Measurement system"));
    units_ = makeChipChoice<UnitSystem>(
        {UnitSystem::metric, UnitSystem::imperial}, profile.units,
        [](const UnitSystem& u) {
            return u == UnitSystem::metric ? tr("Metric (kg, cm)") : tr("Imperial (lb, ft/in)");
        },
        [this](const UnitSystem& u) {
            // Stored before redraw(), because refresh() reads the units from the draft to show the
            // height and weight.
            flow_.draft().profile.units = u;
            flow_.redraw();
        });
    units_->setObjectName(QStringLiteral("unitsChoice"));
    column()->addWidget(units_);

    column()->addSpacing(8);
    age_ = new NumField(tr("Age"));
    age_->setObjectName(QStringLiteral("ageField"));
    age_->setSuffix(tr("years"));
    age_->setRequired(true);
    age_->setMin(18);
    age_->setMax(100);
    // The age stays text in the draft and is copied as reported, without parsing here.
    age_->setText(draft.age);
    connect(age_, &NumField::edited, this, [this](const QString& text) { flow_.draft().age = text; });
    column()->addWidget(age_);

    addHeading(tr("Sex used for metabolic calculations"));
    QLabel* sexNote = textLabel(tr("The energy equation uses different constants for male and female."),
                                TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(sexNote, TdTextTone::muted);
    column()->addWidget(sexNote);
    sex_ = makeChipChoice<Sex>(
        {Sex::male, Sex::female}, profile.sex, [](const Sex& s) { return s == Sex::male ? tr("Male") : tr("Female"); },
        [this](const Sex& s) {
            flow_.draft().profile.sex = s;
            flow_.redraw();
        });
    sex_->setObjectName(QStringLiteral("sexChoice"));
    nameRadioGroup(sex_, tr("Sex used for metabolic calculations"));
    column()->addWidget(sex_);

    column()->addSpacing(8);
    height_ = new HeightField(profile.heightCm, profile.units);
    height_->setObjectName(QStringLiteral("heightField"));
    connect(height_, &HeightField::changed, this,
            [this](std::optional<double> cm) { flow_.draft().profile.heightCm = cm.value_or(0); });
    column()->addWidget(height_);
    weight_ = new WeightField(tr("Current weight"), profile.startWeightKg, profile.units);
    weight_->setObjectName(QStringLiteral("weightField"));
    connect(weight_, &WeightField::changed, this, [this](std::optional<double> kg) {
        Profile& p = flow_.draft().profile;
        // Always kilograms, whichever unit is shown; a missing value sets both weights to 0.
        p.startWeightKg = kg.value_or(0);
        p.currentWeightKg = p.startWeightKg; // the estimates read the current weight
    });
    column()->addWidget(weight_);
    // Uses units_, sex_, height_ and weight_, so it can run only after all four are made.
    refresh();
}

void PersonalStep::refresh()
{
    const Profile& profile = flow_.draft().profile;
    // The value is the position in the option list given to makeChipChoice(): metric 0, imperial
    // 1. Reordering that list means changing this line too; the same goes for the sex below.
    units_->setValue(profile.units == UnitSystem::metric ? 0 : 1);
    sex_->setValue(profile.sex == Sex::male ? 0 : 1);
    // Centimetres and kilograms are kept through a unit change: after a switch to imperial, a
    // height of 180 is passed again as 180 and only the unit differs.
    height_->setMeasurement(profile.heightCm, profile.units);
    weight_->setMeasurement(profile.startWeightKg, profile.units);
}
