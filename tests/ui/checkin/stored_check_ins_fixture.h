/*
 * Builds check-ins in memory, puts them into the test's state and reads back what the pages
 * display. A test makes a list with checkIn() or everyDecision(), passes it to store(), then reads
 * rows(), detailRow() or detailLabels() from the page it has pushed. Those readers search the
 * widgets anew at each call, so they follow a page that rebuilds itself.
 */
#pragma once
// Stored check-ins of every decision, for the check-in history and one check-in in full, and
// what the two pages show of them.
#include "ui/trackers_fixture.h"

#include "domain/models/check_in.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/list_row.h"

class StoredCheckInsTest : public TrackersTest {
protected:
    static Targets targets(double kcal)
    {
        Targets t;
        t.kcal = kcal;
        t.protein = 140;
        t.fat = 70;
        t.carbs = 120;
        t.fibre = 30;
        // Kept consistent with the lines above: 120 carbs − 30 fibre = 90.
        t.netCarbs = 90;
        return t;
    }

    static CheckIn checkIn(const QString& day, double kg, CheckInDecision decision)
    {
        CheckIn c;
        c.id = newId();
        c.date = day;
        c.kg = kg;
        c.activity = ActivityLevel::moderate;
        c.goal = Goal::lose;
        c.goalKg = 70;
        c.decision = decision;
        c.before = targets(2200);
        c.suggested = targets(2000);
        // Only a kept decision ends on the old 2,200 kcal. The others end on 1,950, which differs
        // from the suggested 2,000, so the three sets of targets can be told apart.
        c.after = decision == CheckInDecision::kept ? c.before : targets(1950);
        return c;
    }
    void store(QList<CheckIn> list)
    {
        // Each check-in is copied into its own shared object, in the order given; the caller's
        // list stays independent.
        for (const CheckIn& c : list)
            state->checkIns.append(std::make_shared<CheckIn>(c));
        // This changes no profile field; the appends above go straight into the state's list.
        state->updateProfile([](Profile&) {});
        settle();
    }
    // Every stored decision; the last one with every optional value.
    QList<CheckIn> everyDecision() const
    {
        CheckIn full = checkIn(QStringLiteral("2025-03-05"), 81.4, CheckInDecision::customized);
        full.waist = 90;
        full.bodyFat = 24.5;
        full.exerciseDays = 3;
        full.steps = 8250;
        full.adherence = Adherence::mostly;
        full.body = BodyStyle::average;
        full.bmi = 26.64;
        full.tdee = 2512;
        full.weeklyChange = -0.42;
        full.reasons = {QStringLiteral("Your current weight is lower.")};
        full.notes = {QStringLiteral("The change is limited.")};
        return {checkIn(QStringLiteral("2025-01-01"), 86, CheckInDecision::initial),
                checkIn(QStringLiteral("2025-01-15"), 85, CheckInDecision::accepted),
                checkIn(QStringLiteral("2025-02-01"), 84, CheckInDecision::kept),
                checkIn(QStringLiteral("2025-02-15"), 83, CheckInDecision::noChange), full};
    }
    QList<ListRow*> rows() const { return findAll<ListRow>(QStringLiteral("checkInRow")); }
    std::optional<QString> detailRow(const QString& label) const
    {
        // The first row with the label wins, and an absent row gives nothing rather than an empty
        // string.
        for (const LabelValueRow* r : findAll<LabelValueRow>(QStringLiteral("checkInDetailRow")))
            if (r->labelView()->text() == label)
                return r->value();
        return std::nullopt;
    }
    QStringList detailLabels() const
    {
        QStringList out;
        for (const LabelValueRow* r : findAll<LabelValueRow>(QStringLiteral("checkInDetailRow")))
            out.append(r->labelView()->text());
        return out;
    }
};
