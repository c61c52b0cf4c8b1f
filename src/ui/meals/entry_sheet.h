#pragma once
// The sheet that edits one logged portion: its quantity, meal and day ("Save changes"), a
// copy of it as stored ("Duplicate"), or its removal with an "Undo" ("Delete"). It works on
// the very entry the diary holds, and writes nothing before one of the three actions;
// dismissing it keeps the entry as it was. `onClosed` runs once when the sheet goes.

#include "data/app_state/state_data.h"

#include <functional>

class QWidget;

void showEntrySheet(QWidget* context, Shared<DiaryEntry> entry, std::function<void()> onClosed = {});
