/*
 * Shows the closing page: a large check mark, a headline, the chosen targets as a sentence and a
 * card of hints. The name and the targets are read from the flow once, while the page is
 * constructed, and there is no refresh() here, so later changes need a new page. Nothing is stored
 * from here.
 */
#include "ui/onboarding/start_step.h"

#include "core/units.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Looks the colour up in the theme on each call; the icons below receive this function rather than
// a fixed colour.
QColor primary()
{
    return TdTheme::colors().primary;
}

// An icon in the primary colour beside a line of text, aligned at the top.
QWidget* bullet(MaterialIcon icon, const QString& text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(12);
    layout->addWidget(new IconView(icon, 22, primary), 0, Qt::AlignTop);
    // The stretch of 1 gives the text the width the icon leaves, within which it wraps.
    layout->addWidget(textLabel(text, TdTextRole::bodyLarge, {.wrap = true}), 1);
    return row;
}

} // namespace

// One whole sentence with numbered markers, so a translation can put the amounts in another order.
QString startingTargetsText(const Targets& t)
{
    return StartStep::tr("Your starting targets are %1 kcal with %2 g protein, %3 g fat and %4 g net carbs a day.")
        .arg(Fmt::thousands(t.kcal), Fmt::g(t.protein), Fmt::g(t.fat), Fmt::g(t.netCarbs));
}

StartStep::StartStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent)
{
    column()->addSpacing(8);
    column()->addWidget(new IconView(MaterialIcon::checkCircle, 72, primary), 0, Qt::AlignHCenter);
    // A name of spaces alone counts as none, which keeps the headline from ending in a comma and
    // nothing.
    const QString name = flow.draft().name.trimmed();
    column()->addWidget(
        textLabel(name.isEmpty() ? tr("You're all set") : tr("You're all set, %1").arg(name), TdTextRole::headlineSmall,
                  {.wrap = true, .alignment = Qt::AlignHCenter, .objectName = QStringLiteral("startHeadline")}));
    column()->addWidget(
        textLabel(startingTargetsText(flow.chosen()), TdTextRole::bodyLarge,
                  {.wrap = true, .alignment = Qt::AlignHCenter, .objectName = QStringLiteral("startTargets")}));
    column()->addSpacing(8);
    auto* bullets = new QWidget;
    auto* list = new QVBoxLayout(bullets);
    list->setContentsMargins(0, 0, 0, 0);
    // The margins of 6 in each bullet do the spacing.
    list->setSpacing(0);
    list->addWidget(bullet(MaterialIcon::dining, tr("Log what you eat in Meals.")));
    list->addWidget(
        bullet(MaterialIcon::lightbulb, tr("Tap \"What Can I Eat?\" on Home for meals that fit what you have left.")));
    list->addWidget(bullet(MaterialIcon::menuBook, tr("Browse 150 low-carb recipes with pictures.")));
    list->addWidget(bullet(MaterialIcon::insights, tr("Check in regularly so your targets keep matching your body.")));
    column()->addWidget(new SectionCard(bullets, tr("What happens next")));
}
