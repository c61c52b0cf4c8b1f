#pragma once
// The periodic progress check-in: four steps of measurements and answers, then the review
// with the recommended targets and the decision. Every answer goes into a working copy of
// the profile taken when the page opens; nothing is stored until a decision on the review,
// which stores the check-in once and closes the page. Leaving earlier discards it all.

#include "domain/models/enums.h"
#include "domain/models/profile.h"
#include "ui/common/page/step_frame.h"

#include <optional>

struct Recommendation;
struct Targets;

// What the steps have collected so far.
struct CheckInAnswers {
    Profile copy;                // the working copy of the stored profile
    std::optional<double> waist; // cm
    QString bodyFat;
    QString exerciseDays;
    QString steps;
    std::optional<Adherence> adherence;
    std::optional<BodyStyle> body;
    bool stylePicked = false; // a picture was picked on the body-shape step
};

class CheckInFlow : public StepFrame {
    Q_OBJECT
public:
    static constexpr int stepCount = 5;
    static constexpr int reviewStep = 4;

    explicit CheckInFlow(QWidget* parent = nullptr);

    CheckInAnswers& answers() { return answers_; }

    void next();
    void stepBack();
    void skip();
    void clearWarning();
    // Shows the current step again from the answers (the review's recommendation too).
    void redraw();
    // The review's "Back to measurements".
    void backToMeasurements();

    // The review's decisions; the first one taken stores the check-in and closes the page.
    void finish(const Recommendation& recommendation, const Targets& chosen, CheckInDecision decision);
    void customize(const Recommendation& recommendation);
    void switchToMaintenance();

private:
    void showStepAt(int step);
    QWidget* buildStep(int step);

    CheckInAnswers answers_;
    bool finished_ = false;
};

// The name of each step, in order.
QString checkInStepTitle(int step);
// "Please check your goal weight." for a goal weight outside 30 to 350 kg while losing or
// gaining; an emptied field reads as 0 and would otherwise be stored as the goal.
std::optional<QString> checkInPlanMessage(const CheckInAnswers& answers);
