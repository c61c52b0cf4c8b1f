// Start-up: open the document store, read the state and the catalog on threads while the
// window system starts, then show the window.
#include "app/first_frame_probe.h"
#include "app/platform_services.h"
#include "core/theme_switcher.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "data/store/oversized_writes.h"
#include "ui/common/accessible_interfaces.h"
#include "ui/common/app_icon.h"
#include "ui/common/first_paint.h"
#include "ui/shell/tandelo_app.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QThread>

#include <future>
#include <memory>
#include <thread>

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart; // first, so that the start-up measurement covers everything below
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

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tandelo"));
    installAccessibleInterfaces();
    std::jthread catalogReader; // ends before the application does: it tells the event loop
    for (const char* face : {"regular", "bold", "italic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/roboto-%1.ttf").arg(QLatin1String(face)));

    // The main thread would only wait for the reads here: it decodes the icon's picture,
    // which the window and its first frame need whatever the data.
    appIconPicture();

    AppState state(catalog, std::move(*store));
    state.load(reading);

    TdThemeSwitcher theme(app);
    PlatformServices services(state);
    TandeloApp window(state, services.notifications(), &theme);
    services.attachTo(window);
    afterFirstPaint(&window, [&] {
        catalogReader = std::jthread([&app, &catalogProblem, catalog] {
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
    exitAfterFirstFrameIfAsked(window, sinceStart); // before show(), so no paint can slip past it
    window.show();

    // Leaving the application (another window takes the focus) starts writing what is pending;
    // quitting writes it and waits until it is on the disk.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &state, [&state](Qt::ApplicationState s) {
        if (s == Qt::ApplicationInactive || s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
            state.saveInBackground();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &state, [&state] { state.flush(); });
    return app.exec();
}
