#pragma once
// The daily summary sheet: a day's intake against the current targets, its exercise,
// water, steps and weight. Opened from the Home app bar (today), the Meals tab and the
// daily history. It follows the state while open.

#include "ui/home/home_texts.h"

#include <QString>

#include <functional>

class AppState;
class QWidget;

// Opens the sheet for the day key `day` over the window of `context` and returns at once;
// `onClosed` runs once when the sheet closes.
void showDailySummary(QWidget* context, const QString& day, std::function<void()> onClosed = {});

// The figures of `day` as the summary shows them: the current targets, whatever the day.
HomeTexts::DaySummaryFigures daySummaryFigures(AppState& state, const QString& day);
