/*
 * Keeps three number fields for one height and shows those of the current units. The constructor
 * and a change of units fill them from cm; typing goes the other way, from the texts through
 * heightCm to changed(). An edit leaves the other fields as they were, so the owner has to pass
 * the current cm when it switches units.
 */
#include "ui/common/control/height_field.h"

#include "ui/common/control/num_field.h"
#include "ui/common/private/num_field_limits.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace MeasurementConversion;

namespace {
constexpr int kImperialGap = 12;
} // namespace

HeightField::HeightField(double cm, UnitSystem units, QWidget* parent)
    : QWidget(parent), units_(units), cm_(new NumField({}, this)), feet_(new NumField({})), inches_(new NumField({})),
      imperialRow_(new QWidget(this))
{
    cm_->setObjectName(QStringLiteral("heightCmField"));
    feet_->setObjectName(QStringLiteral("heightFeetField"));
    inches_->setObjectName(QStringLiteral("heightInchesField"));
    applyLimits(*cm_, heightCmLimits());
    applyLimits(*feet_, heightFeetLimits());
    applyLimits(*inches_, heightInchesLimits());

    // Two equal halves; both fields align at the top when only one shows a message.
    auto* row = new QHBoxLayout(imperialRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kImperialGap);
    // The layout hands both fields to imperialRow_, which did not exist yet when they were
    // created; hiding the row then hides both.
    row->addWidget(feet_, 1, Qt::AlignTop);
    row->addWidget(inches_, 1, Qt::AlignTop);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(cm_);
    column->addWidget(imperialRow_);

    fill(cm);
    showUnits();
    connect(cm_, &NumField::edited, this, [this](const QString& text) { Q_EMIT changed(heightCm(text)); });
    connect(feet_, &NumField::edited, this, &HeightField::imperialEdited);
    connect(inches_, &NumField::edited, this, &HeightField::imperialEdited);
}

void HeightField::setMeasurement(double cm, UnitSystem units)
{
    // Rewriting on every refresh would replace a half-typed number with its converted form. A new
    // cm in the same units is therefore ignored.
    if (units == units_)
        return;
    units_ = units;
    fill(cm);
    showUnits();
}

void HeightField::fill(double cm)
{
    const HeightTexts texts = heightTexts(cm);
    cm_->setText(texts.cm);
    feet_->setText(texts.feet);
    inches_->setText(texts.inches);
}

void HeightField::showUnits()
{
    const bool imperial = units_ == UnitSystem::imperial;
    cm_->setVisible(!imperial);
    imperialRow_->setVisible(imperial);
}

void HeightField::imperialEdited()
{
    Q_EMIT changed(heightCm(feet_->text(), inches_->text()));
}

bool HeightField::validate()
{
    if (units_ == UnitSystem::metric)
        return cm_->validate();
    // Both run before the && so that a bad feet value does not skip the check of the inches.
    const bool feetValid = feet_->validate();
    const bool inchesValid = inches_->validate();
    return feetValid && inchesValid;
}
