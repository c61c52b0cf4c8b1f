#include "ui/common/private/day_calendar.h"

#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// The calendar with a month bar of its own: "March 2025" and its drop-down arrow between the
// month arrows, the arrow after the year (the toolkit's bar puts the month's menu arrow
// between the month and the year). Days that cannot be chosen are drawn dimmed like a
// disabled control; days of the months around, which can be, in the muted tone.
class DayCalendar : public QCalendarWidget {
public:
    DayCalendar(const QDate& first, const QDate& last, QWidget* parent) : QCalendarWidget(parent)
    {
        setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        setFirstDayOfWeek(Qt::Monday);
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        setGridVisible(false);
        setDateRange(first, last);
        setNavigationBarVisible(false);
        styleDays();
        // A calendar kept for later asks follows the theme in force. Its smallest size is taken
        // again once the whole theme is in place: at its own change of font or style its parts
        // may not all have their new sizes yet.
        connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] {
            styleDays();
            keepSmallestSize();
        });
        addMonthBar();
        connect(this, &QCalendarWidget::currentPageChanged, this, [this] { showPage(); });
        showPage();
    }

    // The toolkit measures its own parts only: the month bar comes on top.
    QSize minimumSizeHint() const override { return withBar(QCalendarWidget::minimumSizeHint()); }
    QSize sizeHint() const override { return withBar(QCalendarWidget::sizeHint()); }

    // At least its own smallest size in the text size in force, which grows with the text
    // scale (a size set by hand would override it): again whenever the font changes.
    void keepSmallestSize()
    {
        const QSize smallest = minimumSizeHint();
        setMinimumSize(std::max(300, smallest.width()), std::max(260, smallest.height()));
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QCalendarWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            keepSmallestSize();
    }

    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override
    {
        if (date >= minimumDate() && date <= maximumDate()) {
            QCalendarWidget::paintCell(painter, rect, date);
            return;
        }
        const TdColorScheme& s = TdTheme::colors();
        QColor ink = s.onSurface;
        ink.setAlphaF(0.38); // Material's disabled content
        painter->save();
        painter->fillRect(rect, s.surface);
        painter->setFont(font());
        painter->setPen(ink);
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
    }

private:
    QSize withBar(QSize size) const
    {
        if (!bar_)
            return size;
        const QSize bar = bar_->sizeHint();
        return {std::max(size.width(), bar.width()), size.height() + bar.height()};
    }

    // Weekends like other days, the day names in the variant tone, all on the plain surface.
    void styleDays()
    {
        const TdColorScheme& s = TdTheme::colors();
        QTextCharFormat weekend;
        weekend.setForeground(s.onSurface);
        setWeekdayTextFormat(Qt::Saturday, weekend);
        setWeekdayTextFormat(Qt::Sunday, weekend);
        QTextCharFormat header;
        header.setForeground(s.onSurfaceVariant);
        setHeaderTextFormat(header);
        // Plain, on the dialog's surface: the month bar, the day names and the days. The toolkit
        // draws the days of the months around in the disabled text colour; they can be chosen.
        QPalette plain = palette();
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase})
            plain.setColor(role, s.surface);
        plain.setColor(QPalette::Disabled, QPalette::Text, TdTheme::td().muted);
        setPalette(plain);
        if (auto* grid = findChild<QAbstractItemView*>())
            grid->setPalette(plain);
    }

    void addMonthBar()
    {
        auto* bar = new QWidget(this);
        bar_ = bar;
        bar->setObjectName(QStringLiteral("dayCalendarBar"));
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 0, 4);
        row->setSpacing(4);
        previous_ = new IconButton(MaterialIcon::chevronLeft,
                                   QCoreApplication::translate("DayCalendar", "Previous month"), bar);
        previous_->setObjectName(QStringLiteral("dayCalendarPrevious"));
        next_ =
            new IconButton(MaterialIcon::chevronRight, QCoreApplication::translate("DayCalendar", "Next month"), bar);
        next_->setObjectName(QStringLiteral("dayCalendarNext"));

        month_ = new TapSurface(16, bar);
        month_->setObjectName(QStringLiteral("dayCalendarMonth"));
        month_->setToolTip(QCoreApplication::translate("DayCalendar", "Choose the month"));
        auto* monthRow = new QHBoxLayout(month_);
        monthRow->setContentsMargins(12, 8, 4, 8);
        monthRow->setSpacing(2);
        monthLabel_ =
            textLabel({}, TdTextRole::titleSmall, {.objectName = QStringLiteral("dayCalendarMonthLabel")}, month_);
        monthRow->addWidget(monthLabel_);
        auto* arrow = new IconView(MaterialIcon::expandMore, glyphSizeForText(20), {}, month_);
        arrow->setObjectName(QStringLiteral("dayCalendarMonthArrow"));
        monthRow->addWidget(arrow);

        row->addWidget(previous_);
        row->addStretch(1);
        row->addWidget(month_);
        row->addStretch(1);
        row->addWidget(next_);
        // The toolkit's calendar is its bar (hidden) over the grid, in a vertical box.
        if (auto* column = qobject_cast<QBoxLayout*>(layout()))
            column->insertWidget(0, bar);

        connect(previous_, &QAbstractButton::clicked, this, &QCalendarWidget::showPreviousMonth);
        connect(next_, &QAbstractButton::clicked, this, &QCalendarWidget::showNextMonth);
        connect(month_, &TapSurface::tapped, this, [this] { openMonthMenu(); });
        setTabOrder(previous_, month_);
        setTabOrder(month_, next_);
        if (auto* grid = findChild<QAbstractItemView*>())
            setTabOrder(next_, grid);
    }

    void showPage()
    {
        const QString shown = QCoreApplication::translate("DayCalendar", "%1 %2", "month and year")
                                  .arg(locale().standaloneMonthName(monthShown()), QString::number(yearShown()));
        monthLabel_->setText(shown);
        month_->setAccessibleName(
            QCoreApplication::translate("DayCalendar", "%1, %2", "the month shown and what a click does")
                .arg(shown, month_->toolTip()));
        // The calendar and its grid of days, named apart for assistive technology.
        setAccessibleName(QCoreApplication::translate("DayCalendar", "Calendar"));
        if (auto* grid = findChild<QAbstractItemView*>())
            grid->setAccessibleName(QCoreApplication::translate("DayCalendar", "Days of %1").arg(shown));
    }

    // The months offered, by year, the latest first.
    void openMonthMenu()
    {
        auto* menu = new QMenu(month_);
        menu->setObjectName(QStringLiteral("dayCalendarMonthMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QDate first(minimumDate().year(), minimumDate().month(), 1);
        for (int year = maximumDate().year(); year >= minimumDate().year(); --year) {
            QMenu* months = menu->addMenu(QString::number(year));
            for (int m = 1; m <= 12; ++m) {
                const QDate start(year, m, 1);
                if (start < first || start > maximumDate())
                    continue;
                QAction* action = months->addAction(locale().standaloneMonthName(m));
                connect(action, &QAction::triggered, this, [this, year, m] { setCurrentPage(year, m); });
            }
            if (year == yearShown())
                menu->setActiveAction(months->menuAction());
        }
        menu->popup(month_->mapToGlobal(QPoint(0, month_->height())));
    }

    QWidget* bar_ = nullptr;
    IconButton* previous_ = nullptr;
    IconButton* next_ = nullptr;
    TapSurface* month_ = nullptr;
    QLabel* monthLabel_ = nullptr;
};

} // namespace

QCalendarWidget* dayCalendar(const QDate& first, const QDate& last, QWidget* parent)
{
    auto* calendar = new DayCalendar(first, last, parent);
    // Measured once the theme's style has polished it.
    calendar->ensurePolished();
    calendar->keepSmallestSize();
    return calendar;
}
