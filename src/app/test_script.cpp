/*
 * Plays a scripted session from one environment variable, read afresh by both entry points. The
 * question before the window takes the first answer step; the player later walks the whole list,
 * skipping answers. Each played step is printed and then queues the next, so the chain ends at a
 * quit, an unplayable step or the end of the list.
 */
#include "app/test_script.h"

#include "app/show_window_channel.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "ui/common/behaviour/first_paint.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// The trailing space belongs to the prefix: "answer Quit" leaves "Quit" as the button's text.
const QLatin1String answerStep("answer ");

QStringList scriptSteps()
{
    // Unset gives an empty list; "entry Tea; quit" gives "entry Tea" and " quit", which the
    // callers trim.
    return qEnvironmentVariable("TANDELO_TEST_SCRIPT").split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Plays the steps one after another on the event loop; lives as long as the window.
class TestScript : public QObject {
public:
    TestScript(QStringList steps, AppState& state, ShowWindowListener* listener, QObject* parent)
        : QObject(parent), steps_(std::move(steps)), state_(state), listener_(listener)
    {
    }

    void next()
    {
        if (steps_.isEmpty())
            return;
        const QString step = steps_.takeFirst().trimmed();
        if (step.startsWith(answerStep)) {
            next(); // answered before the window
        } else if (step.startsWith(QLatin1String("entry "))) {
            // 6 is the length of "entry ".
            logEntry(step.mid(6));
            done(step);
        } else if (step == QLatin1String("shown") && listener_) {
            // Shared because the handler needs its own connection, known only after connect()
            // returns. It disconnects on the first request; a second one would otherwise advance
            // the script again.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(listener_, &ShowWindowListener::showRequested, this, [this, once, step] {
                disconnect(*once);
                done(step);
            });
        } else if (step == QLatin1String("quit")) {
            report(step);
            QCoreApplication::quit();
        } else {
            // No done() here, so the remaining steps are not played.
            std::fprintf(stderr, "script: cannot play \"%s\"\n", qPrintable(step));
        }
    }

private:
    static void report(const QString& step)
    {
        std::printf("script: %s\n", qPrintable(step));
        // Output to a pipe is buffered in blocks; unflushed, a waiting test would not see the
        // line.
        std::fflush(stdout);
    }

    void done(const QString& step)
    {
        report(step);
        // Queued, so the current handler returns to the event loop before the next step starts.
        QTimer::singleShot(0, this, &TestScript::next);
    }

    void logEntry(const QString& name)
    {
        state_.completeLoad(); // the entry joins the whole diary
        auto entry = std::make_shared<DiaryEntry>();
        entry->id = newId();
        entry->date = state_.today();
        entry->name = name;
        entry->quantity = 1;
        entry->unit = QStringLiteral("serving");
        state_.addEntry(std::move(entry));
    }

    QStringList steps_;
    AppState& state_;
    QPointer<ShowWindowListener> listener_;
};

} // namespace

void runTestScriptIfAsked(QWidget& window, AppState& state, ShowWindowListener* listener)
{
    const QStringList steps = scriptSteps();
    if (steps.isEmpty())
        return;
    // The window owns the player and deletes it.
    auto* player = new TestScript(steps, state, listener, &window);
    afterFirstPaint(&window, [player] { player->next(); });
}

void answerStartQuestionIfScripted(QMessageBox& question)
{
    for (const QString& step : scriptSteps()) {
        const QString text = step.trimmed();
        if (!text.startsWith(answerStep))
            continue;
        // The text must match exactly; with no such button nothing is pressed and the question
        // stays open.
        afterFirstPaint(&question, [&question, button = text.mid(answerStep.size())] {
            for (QAbstractButton* b : question.buttons())
                if (b->text() == button) {
                    std::printf("script: answer %s\n", qPrintable(button));
                    std::fflush(stdout);
                    b->click();
                }
        });
        // Later answer steps are ignored.
        return;
    }
}
