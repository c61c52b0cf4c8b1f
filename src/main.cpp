// Start-up: open the document store and take its lock (or hand over to the copy that holds
// it), read the state and the catalog on threads while the window system starts, then show
// the window.
#include "app/first_frame_probe.h"
#include "app/instance_lock.h"
#include "app/late_lock.h"
#include "app/platform_services.h"
#include "app/second_start.h"
#include "app/show_window_channel.h"
#include "app/taken_elsewhere_question.h"
#include "app/termination_signals.h"
#include "app/test_script.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "data/services/process_threads.h"
#include "data/store/file_store.h"
#include "data/store/oversized_writes.h"
#include "ui/common/behaviour/accessible_interfaces.h"
#include "ui/common/behaviour/first_paint.h"
#include "ui/common/text_icon/app_icon.h"
#include "ui/common/text_icon/shipped_fonts.h"
#include "ui/shell/tandelo_app.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <future>
#include <memory>
#include <optional>
#include <thread>

int main(int argc, char** argv)
{
    // First, so that it runs after everything made below has gone.
    waitForOtherThreadsAtExit(threadsAtExitReport());
    QElapsedTimer sinceStart; // so that the start-up measurement covers everything below
    sinceStart.start();
    // Qt takes the first thread that asks for its thread object as the main thread: this one
    // asks before any other thread is started.
    QThread::currentThread();
    letOversizedWritesFail(); // before any document can be written
    // The names place the data folder, so they come before it is opened.
    QApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationName(QStringLiteral("Tandelo"));
    QString error;
    std::optional<FileStore> store = FileStore::open(&error);
    if (!store) {
        qDebug().noquote() << QStringLiteral("Cannot open the data folder: ") + error;
        return 1;
    }
    // Before a document is read. A later start hands over to the copy that holds the lock;
    // one that may not take it at all runs as a single copy does where the folder cannot be
    // written anyway, else it saves nothing until it holds the lock (LateLock).
    InstanceLock lock(store->lockFile());
    const QString channel = showWindowChannelName(store->dir());
    std::optional<QApplication> app; // made here when this start has to ask first
    std::optional<TerminationSignals> endRequests;
    const auto makeApplication = [&] {
        if (app)
            return;
        app.emplace(argc, argv);
        endRequests.emplace();
    };
    InstanceLock::State lockState = lock.tryTake();
    if (lockState == InstanceLock::State::heldByAnother) {
        makeApplication();
        switch (waitForTheRunningCopy(lock, channel, &*endRequests)) {
        case RunningCopy::showedItsWindow:
            return 0;
        case RunningCopy::leftWaiting:
            return 1;
        case RunningCopy::ended:
            lockState = lock.tryTake();
            break;
        }
    }
    if (lockState == InstanceLock::State::takenElsewhere) {
        makeApplication();
        const std::optional<InstanceLock::Record> record = InstanceLock::recordIn(store->lockFile());
        if (!record || !askToOpenDataTakenElsewhere(*record))
            return 0;
        lock.takeOver();
        lockState = InstanceLock::State::owned;
    }
    std::optional<LateLock> lateLock;
    if (lockState != InstanceLock::State::owned) {
        qDebug().noquote() << QStringLiteral("Cannot lock the data folder: ") + lock.problem();
        if (QFileInfo(store->dir()).isWritable())
            lateLock.emplace(lock, store->dir());
    }
    // Later starts ask this copy to show its window from the moment it owns the folder (and
    // has the application the channel needs) until it lets go of it; they are answered once
    // the window is there. One that asks before finds the lock held and asks again.
    std::optional<ShowWindowListener> listener;
    const auto listen = [&listener, &channel] {
        listener.emplace(channel);
        if (!listener->listening())
            qDebug().noquote() << QStringLiteral("Later starts cannot reach this one: ") + listener->problem();
    };
    // The documents are read on threads while the window system starts; the state waits for
    // them only when the window needs them. The first frame shows only the recent days of the
    // diary and nothing of the catalog: the rest of the history is taken in right after that
    // frame (and before any input), and the catalog is read then on a thread of its own,
    // unless something needs it sooner, which then reads it.
    const QDateTime startedAt = QDateTime::currentDateTime();
    StateLoader reading(*store, StateLoader::stampFor(startedAt), Day::key(startedAt.addDays(-1)));
    QString catalogProblem; // set by whichever thread reads the catalog
    const std::shared_future<std::shared_ptr<const Catalog>> catalog =
        std::async(std::launch::deferred, [&catalogProblem]() -> std::shared_ptr<const Catalog> {
            try {
                return std::make_shared<const Catalog>(Catalog::load());
            } catch (const std::exception& e) {
                catalogProblem = QString::fromUtf8(e.what());
                return std::make_shared<const Catalog>(); // until the program stops
            }
        }).share();

    makeApplication();
    if (lock.owned())
        listen(); // before the documents are waited for: reading a long diary takes a while
    QApplication::setApplicationDisplayName(QStringLiteral("Tandelo"));
    installAccessibleInterfaces();
    std::jthread catalogReader; // ends before the application does: it tells the event loop
    addShippedFonts();

    // The main thread would only wait for the reads here: it decodes the icon's picture,
    // which the window and its first frame need whatever the data.
    appIconPicture();

    AppState state(catalog, std::move(*store));
    if (lateLock)
        state.saveRefusal = [&lateLock] { return lateLock->refusal(); };
    state.load(reading);

    TdThemeSwitcher theme(*app);
    PlatformServices services(state);
    TandeloApp window(state, services.notifications(), &theme);
    services.attachTo(window);
    afterFirstPaint(&window, [&] {
        catalogReader = std::jthread([&app = *app, &catalogProblem, catalog] {
            catalog.wait();
            // The catalog ships with the program; a broken one cannot be worked around.
            QMetaObject::invokeMethod(
                &app,
                [&catalogProblem] {
                    if (catalogProblem.isEmpty())
                        return;
                    qDebug().noquote() << QStringLiteral("Cannot load the built-in catalog: ") + catalogProblem;
                    QCoreApplication::exit(1);
                },
                Qt::QueuedConnection);
        });
    });
    const auto showWindow = [&window] {
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    };
    const auto answerLaterStarts = [&] {
        QObject::connect(&*listener, &ShowWindowListener::showRequested, &window, showWindow);
        // On its way out the copy answers no more: a later start waits for it to end.
        QObject::connect(&*app, &QCoreApplication::aboutToQuit, &*listener, &ShowWindowListener::holdRequests);
        listener->answerRequests();
    };
    bool quitting = false; // from aboutToQuit on, a lock taken late only makes later starts wait
    QObject::connect(&*app, &QCoreApplication::aboutToQuit, [&quitting] { quitting = true; });
    if (lateLock)
        lateLock->onTaken = [&] {
            listen();
            if (!quitting)
                answerLaterStarts();
        };
    // The system's requests to end (a logout that ends the process, Ctrl+C) quit as a
    // desktop logout does: the window closes, and what is pending is saved. Queued: a quit
    // before the event loop runs would do nothing.
    QObject::connect(&*endRequests, &TerminationSignals::received, &*app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    runTestScriptIfAsked(window, state, listener ? &*listener : nullptr);
    exitAfterFirstFrameIfAsked(window, sinceStart); // before show(), so no paint can slip past it
    window.show();
    if (listener)
        answerLaterStarts();

    // Leaving the application (another window takes the focus) starts writing what is pending.
    // Closing the window writes it and waits until it is on the disk (every quit closes it,
    // the session's end too), and so does the end of the window for an exit that did not
    // close it; the lock goes after the state, once its last save has ended.
    QObject::connect(&*app, &QGuiApplication::applicationStateChanged, &state,
                     [&state, &window](Qt::ApplicationState s) {
                         const bool leaving = s == Qt::ApplicationInactive || s == Qt::ApplicationSuspended ||
                                              s == Qt::ApplicationHidden;
                         if (leaving && window.isVisible()) // a closed window has saved at its close
                             state.saveInBackground();
                     });
    return QApplication::exec();
}
