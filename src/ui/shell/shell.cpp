#include "ui/shell/shell.h"

#include "ui/common/behaviour/first_paint.h"
#include "ui/common/behaviour/lay_out_hidden.h"
#include "ui/common/control/radio_group.h"
#include "ui/common/page/kept_page.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/app_icon.h"
#include "ui/exercise/exercise_screen.h"
#include "ui/home/home_screen.h"
#include "ui/meals/meals_screen.h"
#include "ui/more/more_screen.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/progress_screen.h"
#include "ui/recipes/recipes_screen.h"
#include "ui/shell/nav_destination.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct TabInfo {
    const char* label;
    MaterialIcon icon;
    MaterialIcon selectedIcon;
};
// The set has no filled form of some icons; those tabs keep the outlined one when selected.
constexpr TabInfo kTabs[Shell::tabCount] = {
    {QT_TRANSLATE_NOOP("Shell", "Home"), MaterialIcon::home, MaterialIcon::homeFilled},
    {QT_TRANSLATE_NOOP("Shell", "Meals"), MaterialIcon::restaurant, MaterialIcon::restaurant},
    {QT_TRANSLATE_NOOP("Shell", "Recipes"), MaterialIcon::menuBook, MaterialIcon::menuBookFilled},
    {QT_TRANSLATE_NOOP("Shell", "Exercise"), MaterialIcon::fitnessCenter, MaterialIcon::fitnessCenter},
    {QT_TRANSLATE_NOOP("Shell", "Progress"), MaterialIcon::insights, MaterialIcon::insights},
    {QT_TRANSLATE_NOOP("Shell", "More"), MaterialIcon::moreHoriz, MaterialIcon::moreHoriz},
};

// Made in its place in `parent`: a view built loose and put in afterwards has its whole
// tree restyled once more when it moves in.
QWidget* makeTabView(int index, QWidget* parent)
{
    switch (index) {
    case homeTab:
        return new HomeScreen(parent);
    case mealsTab:
        return new MealsScreen(std::nullopt, parent);
    case recipesTab:
        return new RecipesScreen(std::nullopt, false, parent);
    case exerciseTab:
        return new ExerciseScreen(parent);
    case progressTab:
        return new ProgressScreen(parent);
    default:
        return new MoreScreen(parent);
    }
}

// A tab not chosen catches up when it is chosen again, not at every change.
QWidget* makeTab(int index, QWidget* parent)
{
    QWidget* view = makeTabView(index, parent);
    StateAccess::refreshWhenShown(view);
    return view;
}

// A plain area in one colour of the current scheme, read at paint time so that a change
// of theme shows at once. The bar and the vertical divider use it: the theme's bar and
// divider have fixed heights, which a bar that grows with the text size and a divider as
// tall as the window cannot keep.
class SchemeFill : public QFrame {
public:
    SchemeFill(QColor TdColorScheme::*role, QWidget* parent) : QFrame(parent), role_(role) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), TdTheme::colors().*role_); }

private:
    QColor TdColorScheme::*role_;
};

} // namespace

Shell::NavMode Shell::navModeFor(int width)
{
    if (width >= StateAccess::expandedWidth)
        return NavMode::extendedRail;
    if (width >= StateAccess::wideWidth)
        return NavMode::rail;
    return NavMode::bar;
}

Shell::Shell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shell"));
    // The parts are made in place (parented at once), so that no tree is restyled again by
    // moving in after it was built.
    tabs_ = new QStackedWidget(this);
    tabs_->setObjectName(QStringLiteral("shellTabs"));
    // Only the tab shown is built before the first frame; each other tab gets an empty
    // stand-in until it is built after that frame, or chosen or asked for before, so that
    // start-up does not pay for the tabs not shown.
    for (int i = 0; i < tabCount; ++i) {
        built_.append(i == index_);
        laidOut_.append(LaidOut{});
        tabs_->addWidget(i == index_ ? makeTab(i, tabs_) : new QWidget(tabs_));
    }

    rail_ = new QFrame(this);
    rail_->setObjectName(QStringLiteral("navRail"));
    TdTheme::setComponent(rail_, TdComponent::navRail);
    auto* railLayout = new QVBoxLayout(rail_);
    railLayout->setContentsMargins(8, 12, 8, 12);
    railLayout->setSpacing(4);
    iconRow_ = new QHBoxLayout;
    iconRow_->setContentsMargins(0, 0, 0, 0);
    appIcon_ = new AppIcon(44, 8);
    appIcon_->setObjectName(QStringLiteral("railLogo"));
    iconRow_->addWidget(appIcon_, 0, Qt::AlignLeft);
    railLayout->addLayout(iconRow_);
    railLayout->addSpacing(12);

    bar_ = new SchemeFill(&TdColorScheme::surface, this);
    bar_->setObjectName(QStringLiteral("navBar"));
    keepToastsAbove(bar_);
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(4, 8, 4, 8);
    barLayout->setSpacing(0);

    for (int i = 0; i < tabCount; ++i) {
        const QString label = tr(kTabs[i].label);
        auto* railItem = new NavDestination(kTabs[i].icon, kTabs[i].selectedIcon, label);
        railItem->setObjectName(QStringLiteral("rail_") + label);
        auto* barItem = new NavDestination(kTabs[i].icon, kTabs[i].selectedIcon, label);
        barItem->setObjectName(QStringLiteral("bar_") + label);
        barItem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        for (NavDestination* item : {railItem, barItem})
            connect(item, &QAbstractButton::clicked, this, [this, i] { select(i); });
        railLayout->addWidget(railItem);
        barLayout->addWidget(barItem);
        railItems_.append(railItem);
        barItems_.append(barItem);
    }
    railLayout->addStretch(1);

    divider_ = new SchemeFill(&TdColorScheme::outlineVariant, this);
    divider_->setObjectName(QStringLiteral("navDivider"));
    divider_->setFixedWidth(1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(rail_);
    row->addWidget(divider_);
    row->addWidget(tabs_, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(row, 1);
    outer->addWidget(bar_);

    syncSelection();
    applyMode();
    // A new text size changes what the destinations need.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, &Shell::applyMode);

    // A zero timer fires when the events waiting have been handled: one tab a turn, so input
    // waits at most for one tab.
    idleTurns_ = new QTimer(this);
    idleTurns_->setInterval(0);
    connect(idleTurns_, &QTimer::timeout, this, &Shell::workAhead);
    afterFirstPaint(this, [this] {
        firstFramePainted_ = true;
        idleTurns_->start();
    });
    relayOutDelay_ = new QTimer(this);
    relayOutDelay_->setSingleShot(true);
    relayOutDelay_->setInterval(relayOutDelayMs);
    connect(relayOutDelay_, &QTimer::timeout, this, [this] {
        if (firstFramePainted_)
            idleTurns_->start();
    });
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] {
        ++looks_;
        relayOutAheadSoon();
    });
}

QWidget* Shell::tabView(int index)
{
    return buildTab(index);
}

QWidget* Shell::buildTab(int index)
{
    if (built_[index])
        return tabs_->widget(index);
    built_[index] = true;
    QWidget* standIn = tabs_->widget(index);
    QWidget* view = makeTab(index, tabs_);
    tabs_->insertWidget(index, view);
    tabs_->removeWidget(standIn);
    delete standIn;
    return view;
}

void Shell::workAhead()
{
    // A closed window is going away with the process: nobody would see the tabs.
    if (!window()->isVisible()) {
        idleTurns_->stop();
        return;
    }
    if (const auto next = std::find(built_.cbegin(), built_.cend(), false); next != built_.cend()) {
        buildAhead(int(next - built_.cbegin()));
        return;
    }
    // Then the pages opened again and again from them, kept across opens.
    Navigator* navigator = Navigator::of(this);
    if (navigator && buildKeptPageAhead<AchievementsScreen>(*navigator, looks_))
        return;
    for (int i = 0; i < tabCount; ++i) {
        if (needsLayingOutAgain(i)) {
            layOutAhead(i);
            return;
        }
    }
    if (navigator && KeptPages::layOutAgain(*navigator, looks_))
        return;
    idleTurns_->stop();
}

bool Shell::needsLayingOutAgain(int index) const
{
    return built_[index] && index != index_ && laidOut_[index] != current();
}

Shell::LaidOut Shell::current() const
{
    return {tabs_->contentsRect(), looks_};
}

void Shell::relayOutAheadSoon()
{
    relayOutDelay_->start();
}

void Shell::buildAhead(int index)
{
    if (built_[index])
        return;
    buildTab(index);
    layOutAhead(index);
}

void Shell::layOutAhead(int index)
{
    laidOut_[index] = current();
    layOutHidden(tabs_->widget(index), tabs_->contentsRect());
}

QWidget* Shell::shownTab() const
{
    return tabs_->currentWidget();
}

void Shell::select(int index)
{
    index = std::clamp(index, 0, tabCount - 1);
    buildTab(index);
    const bool changed = index != index_;
    // The tab left was laid out in sight, for the size and look in force.
    laidOut_[index_] = current();
    index_ = index;
    syncSelection();
    if (changed)
        Q_EMIT indexChanged(index);
}

void Shell::syncSelection()
{
    tabs_->setCurrentIndex(index_);
    for (int i = 0; i < tabCount; ++i) {
        setRadioChecked(railItems_[i], i == index_);
        setRadioChecked(barItems_[i], i == index_);
    }
}

void Shell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyMode();
    relayOutAheadSoon();
}

void Shell::applyMode()
{
    // The breakpoints follow the window; a shell not yet in a window uses its own width.
    const QWidget* w = window();
    const int width = (w && w != this) ? w->width() : this->width();
    const NavMode mode = navModeFor(width);
    mode_ = mode;
    const bool wide = mode != NavMode::bar;
    rail_->setVisible(wide);
    divider_->setVisible(wide);
    bar_->setVisible(!wide);
    const auto shape = mode == NavMode::extendedRail ? NavDestination::Shape::beside : NavDestination::Shape::stacked;
    for (NavDestination* item : barItems_)
        item->updateGeometry();
    int widest = 0;
    for (NavDestination* item : railItems_) {
        item->setShape(shape);
        widest = std::max(widest, item->sizeHint().width());
    }
    // Wide enough for the widest label at the text size in force.
    const QMargins margins = rail_->layout()->contentsMargins();
    const int minimum = mode == NavMode::extendedRail ? 220 : 96;
    const int railWidth = std::max(minimum, widest + margins.left() + margins.right());
    rail_->setFixedWidth(railWidth);
    // Extended, the icon lines up with the destinations' icons (16 into a pill inset by 4);
    // otherwise it is centred over them. Placed by its margin alone: a change of the logo's
    // alignment would be laid out only once the logo's own size changed.
    const int inner = railWidth - margins.left() - margins.right();
    const int left =
        mode == NavMode::extendedRail ? 4 + 16 + 12 - appIcon_->width() / 2 : (inner - appIcon_->width()) / 2;
    iconRow_->setContentsMargins(std::max(0, left), 0, 0, 0);
}
