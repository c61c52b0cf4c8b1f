#pragma once
// The heading of a group of rows inside a list ("Today", "Earlier"): a short text in the
// small title style and the primary colour, aligned with the rows' text, marked as a
// heading for assistive technology.

class QLabel;
class QString;
class QWidget;

QLabel* listHeading(const QString& title, QWidget* parent = nullptr);
