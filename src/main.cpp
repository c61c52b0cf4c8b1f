// Start-up: open the document store, load the catalog, load the state, then show the window.
#include "app/first_frame_probe.h"
#include "app/platform_services.h"
#include "core/theme_switcher.h"
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "ui/shell/tandelo_app.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFontDatabase>

#include <memory>

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart; // first, so that the start-up measurement covers everything below
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tandelo"));
    for (const char* face : {"regular", "bold", "italic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/roboto-%1.ttf").arg(QLatin1String(face)));

    QString error;
    std::optional<FileStore> store = FileStore::open(&error);
    if (!store) {
        qDebug().noquote() << QStringLiteral("Cannot open the data folder: ") + error;
        return 1;
    }
    std::shared_ptr<const Catalog> catalog;
    try {
        catalog = std::make_shared<const Catalog>(Catalog::load());
    } catch (const std::exception& e) {
        // The catalog ships with the program; a broken one cannot be worked around.
        qDebug().noquote() << QStringLiteral("Cannot load the built-in catalog: ") + QString::fromUtf8(e.what());
        return 1;
    }

    AppState state(catalog, std::move(*store));
    state.load();

    TdThemeSwitcher theme(app);
    PlatformServices services(state);
    TandeloApp window(state, services.notifications(), &theme);
    services.attachTo(window);
    window.resize(1200, 800);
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
