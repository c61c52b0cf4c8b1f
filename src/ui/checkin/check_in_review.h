#pragma once
// The check-in's last step: how the weight has moved, the targets recommended for the
// answers with the reasons, and the decisions. Built afresh on every change of the state or
// the answers, so the recommendation always matches what is shown.

class CheckInFlow;
class QWidget;

QWidget* makeReviewStep(CheckInFlow& flow);
