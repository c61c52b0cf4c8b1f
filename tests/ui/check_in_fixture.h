#pragma once
// The check-in page pushed over the trackers' state (Wednesday 5 March 2025), with helpers
// that type into its fields, press its buttons and walk it to a step.
#include "domain/recalibration/recommendation.h"
#include "trackers_fixture.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/length_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/weight_field.h"

class CheckInTest : public TrackersTest {
protected:
    void SetUp() override
    {
        TrackersTest::SetUp();
        state->updateProfile([](Profile& p) {
            p.onboarded = true;
            p.startWeightKg = 80;
            p.currentWeightKg = 80;
            p.goal = Goal::lose;
            p.goalWeightKg = 70;
            p.checkInDays = 7;
        });
    }

    CheckInFlow* open(QSize size = {600, 900}) { return push(new CheckInFlow, size); }
    CheckInFlow* flow() const { return find<CheckInFlow>(QStringLiteral("checkInFlow")); }

    // The line edit of a number, weight or length field.
    QLineEdit* edit(const QString& name) const
    {
        QWidget* field = find(name);
        if (auto* weight = qobject_cast<WeightField*>(field))
            return weight->numField()->lineEdit();
        if (auto* length = qobject_cast<LengthField*>(field))
            return length->numField()->lineEdit();
        if (auto* number = qobject_cast<NumField*>(field))
            return number->lineEdit();
        return nullptr;
    }
    NumField* numField(const QString& name) const
    {
        QWidget* field = find(name);
        if (auto* weight = qobject_cast<WeightField*>(field))
            return weight->numField();
        if (auto* length = qobject_cast<LengthField*>(field))
            return length->numField();
        return qobject_cast<NumField*>(field);
    }
    // Types `text` over what the field holds, as the user would.
    void type(const QString& name, const QString& text)
    {
        QLineEdit* line = edit(name);
        ASSERT_TRUE(line) << name.toStdString();
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
        settle();
    }
    void next() { click(flow()->mainButton()); }
    QString warning() const { return flow() ? flow()->warning() : QStringLiteral("<closed>"); }
    int step() const { return flow() ? flow()->step() : -1; }
    void chooseAdherence(const char* value) { click(QStringLiteral("adherence_") + QLatin1String(value)); }
    // From step 0 with the values as they are to `to`, answering the plan step "mostly".
    void walkTo(int to)
    {
        while (step() < to) {
            if (step() == 2 && !flow()->answers().adherence)
                chooseAdherence("mostly");
            next();
        }
    }
    // The recommendation the review offers for the answers as they are now.
    Recommendation recommendationNow() const
    {
        return state->recommendFor(flow()->answers().copy, flow()->answers().adherence);
    }
    // Makes the targets in force those the check-in would suggest, so that it suggests no change.
    void targetsAsSuggested(std::optional<Adherence> adherence = Adherence::mostly)
    {
        state->setTargets(state->recommendFor(state->profile, adherence).targets);
        settle();
    }
};
