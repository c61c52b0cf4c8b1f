#pragma once
// The layout the profile editors share: one left-aligned column without margins, meant to
// sit inside a scrolling page body, and the radio-style cards of their one-of-many choices.

#include <QString>

#include <functional>

class ChoiceCard;
class QVBoxLayout;
class QWidget;

QVBoxLayout* editorColumn(QWidget* editor);

// Appends a one-of-many card to `column`; a tap runs `onTap` (the card does not select itself).
ChoiceCard* addRadioCard(QVBoxLayout* column, const QString& title, const QString& subtitle,
                         std::function<void()> onTap);
