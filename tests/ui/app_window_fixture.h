#pragma once
// The application window over a real state in a temporary folder: what the shell and the
// root tests drive. The state is loaded from the files the test wrote beforehand.
#include "data/app_state/document_names.h"
#include "ui/common/page/navigator.h"
#include "ui/shell/nav_destination.h"
#include "ui/shell/shell.h"
#include "ui/shell/tandelo_app.h"
#include "ui/theme/theme_switcher.h"

#include "support/state_fixture.h"
#include "support/ui_fixture.h"

#include <QDir>
#include <QFile>

#include <memory>

class AppWindowTest : public UiTest, protected StateFixture {
protected:
    void TearDown() override
    {
        // The window flushes the state on the way out, so it goes first.
        app.reset();
        theme.reset();
        state.reset();
        UiTest::TearDown();
    }

    void writeDocument(const QString& name, const QByteArray& json)
    {
        QDir().mkpath(tmp.path() + QStringLiteral("/data"));
        QFile f(tmp.path() + QStringLiteral("/data/") + name + QStringLiteral(".json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }

    // The stored profile document as it is on disk now.
    Json storedProfile() const { return store().read(DocumentName::profile).value_or(Json::object()); }

    // Creates the state (loaded unless told otherwise) and shows the window at `size`.
    void open(QSize size = {1200, 800}, bool load = true)
    {
        state = makeState();
        if (load)
            state->load();
        theme = std::make_unique<TdThemeSwitcher>(*qApp);
        app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
        app->resize(size);
        app->show();
        settle();
    }

    // A user who went through onboarding before, at `size`.
    void openOnboarded(QSize size = {1200, 800})
    {
        writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
        open(size);
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    void resizeTo(int width, int height = 800)
    {
        app->resize(width, height);
        settle();
    }

    Shell* shell() const { return qobject_cast<Shell*>(app->navigator()->root()); }
    NavDestination* destination(const char* where, const char* label) const
    {
        return app->findChild<NavDestination*>(QLatin1String(where) + QLatin1Char('_') + QLatin1String(label));
    }

    std::unique_ptr<AppState> state;
    std::unique_ptr<TdThemeSwitcher> theme;
    std::unique_ptr<TandeloApp> app;
};
