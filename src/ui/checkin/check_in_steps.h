#pragma once
// The check-in's first four steps, each a column that edits the flow's answers in place.

class CheckInFlow;
class QWidget;

QWidget* makeMeasureStep(CheckInFlow& flow);
QWidget* makeActivityStep(CheckInFlow& flow);
QWidget* makePlanStep(CheckInFlow& flow);
QWidget* makeShapeStep(CheckInFlow& flow);
