#pragma once
// The one list from which every setting is reached: six sections of rows, each showing the
// saved value and opening the page, prompt or screen that changes it. It keeps no state:
// the subtitles are read again after every change of the app state.

#include "ui/common/page/page.h"

#include <QList>

#include <functional>

class AppState;
class ListRow;

class SettingsScreen : public Page {
    Q_OBJECT
public:
    explicit SettingsScreen(QWidget* parent = nullptr);

    // The row of that title, or null.
    ListRow* row(const QString& title) const;

private:
    void refresh();
    void editTargets();
    void editWaterGoal();

    QList<ListRow*> rows_;                               // in the order of the list
    QList<std::function<QString(AppState&)>> subtitles_; // one for each row
};
