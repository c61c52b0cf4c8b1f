#include "ui/trackers/steps_prompt.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/control/number_limits.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/prompt_text.h"

#include <QCoreApplication>
#include <QWidget>

#include <limits>

std::optional<std::int64_t> stepsFromText(const QString& text)
{
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::optional<std::int64_t> value;
    for (const QChar c : text) {
        // Only the ASCII digits count: other scripts' digits are dropped like any other character.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        const int digit = c.unicode() - '0';
        const std::int64_t soFar = value.value_or(0);
        if (soFar > (limit - digit) / 10)
            return std::nullopt;
        value = soFar * 10 + digit;
    }
    return value;
}

void editSteps(QWidget* context, const QString& day, std::function<void()> onClosed)
{
    // Steps stored under a text that is no day would never be found again.
    if (!Day::isValidKey(day)) {
        if (onClosed)
            onClosed();
        return;
    }
    AppState& state = StateAccess::appRead();
    const int* stored = state.steps.find(day);
    PromptTextOptions options;
    options.initial = stored ? QString::number(*stored) : QString();
    options.keyboardType = Qt::ImhDigitsOnly;
    options.label = QCoreApplication::translate("StepsPrompt", "Steps");
    // The answer is tied to the window, not to `context`: a view rebuilt while the dialog is
    // open must not lose what the user saved.
    const QWidget* owner = context ? context->window() : nullptr;
    promptText(owner, QCoreApplication::translate("StepsPrompt", "Steps for %1").arg(Day::shortText(day)), options,
               [day, onClosed = std::move(onClosed)](std::optional<QString> answer) {
                   const std::optional<std::int64_t> steps = answer ? stepsFromText(*answer) : std::nullopt;
                   // A count past any day's walking is refused: the day keeps what it had.
                   if (answer && (!steps || *steps <= std::int64_t(NumberLimits::dailySteps.max)))
                       StateAccess::appRead().setSteps(day, steps ? std::optional<int>(int(*steps)) : std::nullopt);
                   if (onClosed)
                       onClosed();
               });
}
