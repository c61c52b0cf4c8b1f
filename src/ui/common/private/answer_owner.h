#pragma once
// What a dialog's answer is tied to: the sheet or page the asking view is in, else its
// window; never the asking view itself. Cards and rows are rebuilt whenever the state
// changes, also while a dialog is open, and an answer tied to one would be dropped with
// it. A callback tied this way must not use the asking view: it reaches the state, or the
// page it belongs to, instead.

class QObject;
class QWidget;

const QObject* answerOwner(const QWidget* context);
