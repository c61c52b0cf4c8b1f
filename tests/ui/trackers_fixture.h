/*
 * Builds a fresh state for each test and offers helpers that find widgets by object name, click
 * them and run the event loop until the effects have landed. SetUp() installs the state before any
 * page exists; push() then creates the window that the lookup, click and answer helpers all
 * search, so it has to come first. The answer helpers expect their dialog to be open already, as a
 * descendant of that window.
 */
#pragma once
// A loaded state installed as the application's state, in a window with a Navigator and a
// toast host, for the day screens (water, exercise, weights). The clock stands at Wednesday
// 5 March 2025, 9:30. Helpers answer the dialogs the screens open.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "navigator_window.h"
#include "support/qt_printers.h"
#include "support/serving_entry.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/page/state_access.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

class TrackersTest : public UiTest, protected StateFixture {
protected:
    // Fixed strings, not read from the clock, so they have to agree with the day it stands at.
    static inline const QString today = QStringLiteral("2025-03-05");
    static inline const QString yesterday = QStringLiteral("2025-03-04");

    // Declared before nav, so member destruction too drops the window before the state.
    std::unique_ptr<AppState> state;
    std::unique_ptr<NavigatorWindow> nav;

    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState(std::make_shared<const Catalog>());
        // Loaded before it is installed, so no screen can meet it half filled.
        state->load();
        AppScope::install(state.get());
    }
    void TearDown() override
    {
        // The window goes first, while the state its pages use is still installed. The scope was
        // given a plain pointer, so it is cleared before the fixture frees the state.
        nav.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    // Pushes `page` in a window of `size` and lets it settle.
    template <class P>
    P* push(P* page, QSize size = {600, 900})
    {
        // A second push() in one test replaces the window; the new one is built before the old one
        // is destroyed. Treat pointers into the old window as dead afterwards.
        nav = std::make_unique<NavigatorWindow>(size);
        nav->navigator->push(page);
        settle();
        return page;
    }
    QWidget* window() const { return nav->window.get(); }

    Shared<ExerciseEntry> exercise(const QString& day, double minutes, double kcal, std::optional<double> km = {},
                                   std::optional<int> heartRate = {})
    {
        auto e = std::make_shared<ExerciseEntry>();
        e->id = newId();
        e->date = day;
        e->type = QStringLiteral("Running");
        e->minutes = minutes;
        e->kcal = kcal;
        e->km = km;
        e->heartRate = heartRate;
        state->saveExercise(e);
        return e;
    }
    void eat(const QString& day, double kcal)
    {
        state->addEntry(servingEntry(day, MealType::lunch, QStringLiteral("Lunch"), {.kcal = kcal}));
    }

    // Lets the views refresh (next event-loop turn) and the replaced content go.
    static void settle()
    {
        // processEvents() alone does not reliably carry out deleteLater() outside a running event
        // loop, so those events are sent explicitly. Several rounds are run because handling one
        // event can post another.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template <class T = QWidget>
    T* find(const QString& name) const
    {
        // Searches all descendants and gives null when nothing matches. Replaced content still
        // waiting for deletion could match too, which is why the helpers settle after acting.
        return window()->findChild<T*>(name);
    }
    template <class T = QWidget>
    QList<T*> findAll(const QString& name) const
    {
        return window()->findChildren<T*>(name);
    }
    QString text(const QString& name) const
    {
        const QLabel* label = find<QLabel>(name);
        // The placeholder makes a comparison fail with the missing name in its message instead of
        // crashing.
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }
    void click(QWidget* widget)
    {
        ASSERT_TRUE(widget);
        // Without a position the click lands on the widget's centre.
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
    void click(const QString& name) { click(find(name)); }
    QString toastShown() const { return nav->host->currentMessage(); }

    // Answers the open text prompt with `answer`, or cancels it.
    void answerPrompt(const std::optional<QString>& answer)
    {
        QPointer<QDialog> dialog = find<QDialog>(QStringLiteral("promptDialog"));
        ASSERT_TRUE(dialog);
        // An empty string is still an answer and is saved; only nullopt presses Cancel.
        if (answer) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("promptField"));
            field->setText(*answer);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("promptSave")), Qt::LeftButton);
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("promptCancel")), Qt::LeftButton);
        }
        settle();
    }
    QString promptTitle() const
    {
        const QDialog* dialog = find<QDialog>(QStringLiteral("promptDialog"));
        // No open prompt gives an empty string.
        return dialog ? dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text() : QString();
    }

    // True when the open prompt shows `text` (its field's label).
    bool promptShows(const QString& text) const
    {
        const QDialog* dialog = find<QDialog>(QStringLiteral("promptDialog"));
        if (!dialog)
            return false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    }

    // Picks `day` in the open date picker.
    void answerDayPicker(const QString& day)
    {
        QPointer<QDialog> dialog = find<QDialog>(QStringLiteral("dayPickerDialog"));
        ASSERT_TRUE(dialog);
        // Selecting the date does not close the picker; the OK click below does.
        dialog->findChild<QCalendarWidget*>(QStringLiteral("dayPickerCalendar"))->setSelectedDate(Day::parse(day));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dayPickerOk")), Qt::LeftButton);
        settle();
    }

    // Answers the open confirmation.
    void answerConfirm(bool yes)
    {
        QPointer<QDialog> dialog = find<QDialog>(QStringLiteral("confirmDialog"));
        // Fails for either answer if no confirmation is open, so answering "no" also proves that
        // the screen asked.
        ASSERT_TRUE(dialog);
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(yes ? QStringLiteral("confirmAccept") : QStringLiteral("confirmCancel")),
            Qt::LeftButton);
        settle();
    }

    void setUnits(UnitSystem units)
    {
        state->updateProfile([units](Profile& p) { p.units = units; });
        // Lets a screen that is already open redraw in the new units.
        settle();
    }
};
