#pragma once
// The eight optional reminders, each switched on and off and given its time. Every reminder
// is off until the user turns it on; turning one on first asks the reminder service whether
// notifications can be shown here. The state reschedules the notifications after each change.

#include "ui/common/page/page.h"

#include <vector>

class IconButton;
class SwitchRow;

class NotificationsScreen : public Page {
    Q_OBJECT
public:
    explicit NotificationsScreen(QWidget* parent = nullptr);

    SwitchRow* row(const QString& kind) const;
    IconButton* timeButton(const QString& kind) const;

private:
    void refresh();
    void switchReminder(const QString& kind, bool on);
    void changeTime(const QString& kind);

    std::vector<SwitchRow*> rows_; // in the order of the reminder kinds
};
