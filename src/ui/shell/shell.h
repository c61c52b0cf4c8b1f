#pragma once
// The tabbed shell: six tabs in one stack that keeps each tab's state, a navigation rail
// when the window is at least 720 wide (extended, labels beside the icons, at 1100), and a
// bottom bar below that. The tab shown is built before the first frame; the others are
// built after it in idle time, one per event-loop turn, laid out and painted off screen at
// the stack's size, so that choosing one only shows it (refreshed if the state changed);
// then the pages kept across opens (kept_page.h) the same way.
// Once a new window size or theme has held for a moment, the hidden tabs and kept pages are
// laid out again the same way.
#include "ui/common/page/shell_nav.h"

#include <QList>
#include <QRect>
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
    // How long a new size or theme holds before the hidden tabs are laid out again: not at
    // every step of a window edge being dragged.
    static constexpr int relayOutDelayMs = 250;

    explicit Shell(QWidget* parent = nullptr);

    int index() const { return index_; }
    void select(int index) override;
    QWidget* shownTab() const override;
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
    // One idle turn's work: buildAhead of the next tab not built yet, else the next hidden
    // tab laid out for another size or look laid out again.
    void workAhead();
    void layOutAhead(int index);
    bool needsLayingOutAgain(int index) const;
    void relayOutAheadSoon();

    int index_ = 0;
    QList<bool> built_;
    NavMode mode_ = NavMode::bar;
    QStackedWidget* tabs_;
    QTimer* idleTurns_;
    QTimer* relayOutDelay_;
    bool firstFramePainted_ = false;
    int looks_ = 0; // changes of theme or text size seen
    // What each tab was last laid out for: the place in the stack, and the changes of look seen
    // by then (-1: not laid out).
    struct LaidOut {
        QRect place;
        int look = -1;
        bool operator==(const LaidOut&) const = default;
    };
    QList<LaidOut> laidOut_;
    LaidOut current() const;
    QFrame* rail_;
    QFrame* divider_;
    QFrame* bar_;
    QHBoxLayout* iconRow_;
    QWidget* appIcon_;
    QList<NavDestination*> railItems_;
    QList<NavDestination*> barItems_;
};
