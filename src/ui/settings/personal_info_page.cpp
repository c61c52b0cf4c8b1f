/*
 * Builds the form over a draft Profile: the widgets write straight into that draft, and a check
 * run on it gives the message for a height or weight out of range. Changes of sex and birth date
 * also run onChanged, while name, height and weight change the draft silently. refresh() goes the
 * other way, from the draft to the birth date row and the sex choice. makePersonalInfoPage() hands
 * the form, its refresh and the check to an EditPage.
 */
#include "ui/settings/personal_info_page.h"
#include "ui/common/control/radio_group.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/models/profile.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/edit_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Today comes from the app state's clock, so the age shown and the dates offered rest on the same
// day.
QDate stateToday()
{
    return StateAccess::appRead().now().date();
}

QString startDayText(const QString& startDate)
{
    // An empty (or unreadable) start day: the profile has not been through setup.
    return Day::tryParse(startDate) ? Day::withYear(startDate) : PersonalFields::tr("setup");
}

QString sexLabel(const Sex& sex)
{
    return sex == Sex::male ? PersonalFields::tr("Male") : PersonalFields::tr("Female");
}

// Both bounds are allowed values: 100 and 250 cm pass, 99.9 cm does not. Height is tested first,
// so with both values out of range the height message is the one returned.
std::optional<QString> personalProblem(const Profile& draft)
{
    if (draft.heightCm < 100 || draft.heightCm > 250)
        return PersonalFields::tr("Please check your height.");
    if (draft.currentWeightKg < 30 || draft.currentWeightKg > 350)
        return PersonalFields::tr("Please check your weight.");
    return std::nullopt;
}

} // namespace

DayRange birthDateRange(const QDate& today)
{
    // On 15 June 2025 this gives 1 January 1925 to 15 June 2007.
    return {QDate(today.year() - 100, 1, 1), today.addYears(-18)};
}

PersonalFields::PersonalFields(Profile& profile, std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), profile_(profile), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("personalFields"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* nameBox = new QWidget(this);
    auto* nameColumn = new QVBoxLayout(nameBox);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(6);
    name_ = new QLineEdit(profile_.firstName, nameBox);
    name_->setObjectName(QStringLiteral("firstNameField"));
    // The draft gets the trimmed text while the field keeps what was typed, so a space between two
    // names can still be entered.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) { profile_.firstName = text.trimmed(); });
    nameColumn->addWidget(makeFieldLabel(tr("First name"), name_, nameBox));
    nameColumn->addWidget(name_);
    column->addWidget(nameBox);

    // Title and subtitle start empty; the refresh() at the end of the constructor fills them.
    birthDate_ = new ListRow({}, {}, this);
    birthDate_->setObjectName(QStringLiteral("birthDateRow"));
    birthDate_->setLeadingIcon(MaterialIcon::cake);
    birthDate_->setTrailingText(tr("Change"));
    connect(birthDate_, &ListRow::tapped, this, &PersonalFields::pickBirthDate);
    column->addWidget(birthDate_);

    auto* sexBox = new QWidget(this);
    auto* sexColumn = new QVBoxLayout(sexBox);
    sexColumn->setContentsMargins(0, 0, 0, 0);
    sexColumn->setSpacing(8);
    sexColumn->addWidget(
        textLabel(tr("Sex used for metabolic calculations"), TdTextRole::titleSmall, {.wrap = true}, sexBox));
    // The order of this list matters: refresh() selects by position, 0 for male and 1 for female.
    sex_ = makeChipChoice<Sex>(
        {Sex::male, Sex::female}, profile_.sex, sexLabel,
        [this](const Sex& sex) {
            profile_.sex = sex;
            // The callback may be empty, and calling an empty std::function throws.
            if (onChanged_)
                onChanged_();
        },
        sexBox);
    sex_->setObjectName(QStringLiteral("sexChoice"));
    nameRadioGroup(sex_, tr("Sex used for metabolic calculations"));
    sexColumn->addWidget(sex_);
    column->addWidget(sexBox);

    height_ = new HeightField(profile_.heightCm, profile_.units, this);
    height_->setObjectName(QStringLiteral("heightField"));
    // A missing value is stored as 0, which lies below the lower bound of 100, so
    // personalProblem() reports it instead of the previous height staying in the draft.
    connect(height_, &HeightField::changed, this,
            [this](std::optional<double> cm) { profile_.heightCm = cm.value_or(0); });
    column->addWidget(height_);

    // Worked out once, when the form is built; refresh() does not renew it.
    const QString caption =
        tr("Starting weight %1 on %2 is kept for comparison")
            .arg(Fmt::weight(profile_.units, profile_.startWeightKg), startDayText(profile_.startDate));
    weight_ = new WeightField(tr("Current weight"), profile_.currentWeightKg, profile_.units, caption, this);
    weight_->setObjectName(QStringLiteral("currentWeightField"));
    // As with the height, a missing value becomes 0 and fails the 30 kg minimum.
    connect(weight_, &WeightField::changed, this,
            [this](std::optional<double> kg) { profile_.currentWeightKg = kg.value_or(0); });
    column->addWidget(weight_);

    // Must come after birthDate_ and sex_ are created, since refresh() uses both.
    refresh();
}

void PersonalFields::refresh()
{
    birthDate_->setTitle(tr("Date of birth: %1").arg(Day::withYear(profile_.birthDate)));
    birthDate_->setSubtitle(tr("Age %1").arg(profile_.ageOn(stateToday())));
    sex_->setValue(profile_.sex == Sex::male ? 0 : 1);
}

void PersonalFields::pickBirthDate()
{
    // The answer is tied to the page (pickDay's rule), which owns the draft and this view.
    pickDayIn(this, profile_.birthDate, birthDateRange(stateToday()), [this](std::optional<QString> day) {
        if (!day)
            return;
        profile_.birthDate = *day;
        if (onChanged_)
            onChanged_();
    });
}

EditPage* makePersonalInfoPage()
{
    return withName(new EditPage(
                        PersonalFields::tr("Personal Information"),
                        [](Profile& draft, std::function<void()> onChanged) {
                            // The refresh function holds a plain pointer to the form, so it may be
                            // called only while the form exists.
                            auto* fields = new PersonalFields(draft, std::move(onChanged));
                            return EditPage::Content{fields, [fields] { fields->refresh(); }};
                        },
                        personalProblem, true),
                    "personalInfoPage");
}
