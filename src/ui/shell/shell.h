#pragma once
// The tabbed shell: six tabs in one stack that keeps each tab's state, a navigation rail
// when the window is at least 720 wide (extended, labels beside the icons, at 1100), and a
// bottom bar below that. The tab shown is built before the first frame; the others are
// built after it in idle time, one per event-loop turn, laid out and painted off screen at
// the stack's size, so that choosing one only shows it (refreshed if the state changed).
#include "ui/common/shell_nav.h"

#include <QList>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QStackedWidget;
class QTimer;
class NavDestination;

class Shell : public QWidget, public TabHost {
    Q_OBJECT
public:
    static constexpr int tabCount = 6;
    enum class NavMode { bar, rail, extendedRail };
    static NavMode navModeFor(int windowWidth);

    explicit Shell(QWidget* parent = nullptr);

    int index() const { return index_; }
    void select(int index) override;
    // Builds the tab first if it is not built yet.
    QWidget* tabView(int index);
    bool isTabBuilt(int index) const { return built_[index]; }
    // What idle time does for each tab not built yet: builds it, lays it out at the stack's
    // size and paints it once off screen, so that choosing it costs a show and a repaint.
    void buildAhead(int index);
    NavMode navMode() const { return mode_; }

Q_SIGNALS:
    void indexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyMode();
    void syncSelection();
    // The tab's view, built in place of its stand-in if it is not built yet.
    QWidget* buildTab(int index);
    // One idle turn's work: buildAhead of the next tab not built yet.
    void buildNextTabAhead();

    int index_ = 0;
    QList<bool> built_;
    NavMode mode_ = NavMode::bar;
    QStackedWidget* tabs_;
    QTimer* idleTurns_;
    QFrame* rail_;
    QFrame* divider_;
    QFrame* bar_;
    QHBoxLayout* iconRow_;
    QWidget* appIcon_;
    QList<NavDestination*> railItems_;
    QList<NavDestination*> barItems_;
};
