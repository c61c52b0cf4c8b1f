#include "app/test_script.h"

#include "app/show_window_channel.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "ui/common/behaviour/first_paint.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Plays the steps one after another on the event loop; lives as long as the window.
class TestScript : public QObject {
public:
    TestScript(QStringList steps, AppState& state, ShowWindowListener* listener, QObject* parent)
        : QObject(parent), m_steps(std::move(steps)), m_state(state), m_listener(listener)
    {
    }

    void next()
    {
        if (m_steps.isEmpty())
            return;
        const QString step = m_steps.takeFirst().trimmed();
        if (step.startsWith(QLatin1String("entry "))) {
            logEntry(step.mid(6));
            done(step);
        } else if (step == QLatin1String("shown") && m_listener) {
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(m_listener, &ShowWindowListener::showRequested, this, [this, once, step] {
                disconnect(*once);
                done(step);
            });
        } else if (step == QLatin1String("quit")) {
            report(step);
            QCoreApplication::quit();
        } else {
            std::fprintf(stderr, "script: cannot play \"%s\"\n", qPrintable(step));
        }
    }

private:
    static void report(const QString& step)
    {
        std::printf("script: %s\n", qPrintable(step));
        std::fflush(stdout);
    }

    void done(const QString& step)
    {
        report(step);
        QTimer::singleShot(0, this, &TestScript::next);
    }

    void logEntry(const QString& name)
    {
        m_state.completeLoad(); // the diary whole, as any input after the first frame finds it
        auto entry = std::make_shared<DiaryEntry>();
        entry->id = newId();
        entry->date = m_state.today();
        entry->name = name;
        entry->quantity = 1;
        entry->unit = QStringLiteral("serving");
        m_state.addEntry(std::move(entry));
    }

    QStringList m_steps;
    AppState& m_state;
    QPointer<ShowWindowListener> m_listener;
};

} // namespace

void runTestScriptIfAsked(QWidget& window, AppState& state, ShowWindowListener* listener)
{
    const QString script = qEnvironmentVariable("TANDELO_TEST_SCRIPT");
    if (script.isEmpty())
        return;
    auto* player = new TestScript(script.split(QLatin1Char(';'), Qt::SkipEmptyParts), state, listener, &window);
    afterFirstPaint(&window, [player] { player->next(); });
}
