#pragma once
// One-of-many choices as a desktop radio group. The radio members that share a parent widget
// are one group. Tab stops at one member only: the focused one, else the selected one, else
// the first. The arrow keys move the focus to the previous or next member, wrapping round
// (Home and End: the first and the last), and press it, so that it is selected; the members
// stay in the order they became children of their parent. Enter on the selected member is
// left to the form, which submits it (submit_on_enter.h).
//
// A member's press must select it (its owner may do the selecting, as the cards' owners do).

class QAbstractButton;
class QString;
class QWidget;

// Names the group by its question ("Sex used for metabolic calculations"): `container` holds
// the members, and a screen reader says the question as the focus comes into the group.
void nameRadioGroup(QWidget* container, const QString& question);

// A plain button (a chip, a segment, a destination): also made auto-exclusive, which is how
// the toolkit reads a button as a radio button.
void makeRadioButton(QAbstractButton* button);
// A view that reports the radio role itself (a choice card, an accessible leaf): the group's
// keys and Tab stop only.
void makeRadioMember(QAbstractButton* button);

bool isRadioMember(const QWidget* widget);
// `widget` is the selected member of a radio group.
bool isSelectedRadioMember(const QWidget* widget);

// Checks or unchecks a member. Unlike setChecked it also takes the check from the selected
// button of an auto-exclusive group, for a choice that has no value.
void setRadioChecked(QAbstractButton* button, bool checked);
