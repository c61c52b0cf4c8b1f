/*
 * Shows a fixed list of questions and answers as expandable cards, followed by a button that opens
 * the maker's site. The texts sit in a constant table as untranslated literals; the constructor
 * walks it in order, translates each pair and makes one card of it. A new entry therefore needs no
 * change to the page code, only to the table and its size.
 */
#include "ui/about/help_screen.h"

#include "data/services/app_info.h"
#include "ui/common/list_card/expandable_card.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/page/page_body.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/open_url.h"
#include "ui/theme/theme.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Both pointers refer to string literals, which live as long as the program, so an entry owns
// nothing and can be copied freely.
struct HelpAnswer {
    const char* question;
    const char* answer;
};

// The size is written out: a ninth entry without raising it does not compile, while removing one
// without lowering it leaves a last entry with two null pointers. Adjacent literals are joined
// into one string, and that whole string is the translation key, so even a changed space needs a
// new translation. Figures such as the 200 kcal limit or the 7 and 14 days are plain text here and
// do not follow the code that applies them.
const std::array<HelpAnswer, 8> helpAnswers{{
    {QT_TRANSLATE_NOOP("HelpScreen", "How do I log a meal?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "Open Meals, choose Breakfast, Lunch, Dinner or Snacks, then use Add Food, Add Recipe, Create Meal, Copy "
         "Previous Meal or Add Favourite. Tap any logged item to change its quantity, move it, duplicate it or delete "
         "it.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "What does \"What Can I Eat?\" do?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "It looks at what you have left today for calories, protein, fat and net carbs, then suggests recipes that "
         "reasonably fit, respecting your allergies and preferences. It can scale a portion to your remaining macros "
         "or "
         "build a simple meal from basic foods.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "How are my targets calculated?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "Basal metabolic rate is estimated with the Mifflin-St Jeor equation and multiplied by your activity level to "
         "estimate maintenance. A moderate adjustment is applied for your goal. Protein is set from body weight, net "
         "carbs from your low-carb level, and fat fills the rest. You can override any value in Settings > Calorie & "
         "Macro Targets.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "What is a progress check-in?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "Every 7 or 14 days (or whenever you choose) the app asks for your current weight and activity, reviews your "
         "trend and logged intake, recalculates estimates and explains any suggested change. Nothing changes unless "
         "you "
         "accept it.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Why didn't the app lower my calories?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "If your logged intake has been above your target, or the plan has been hard to follow, a lower target is not "
         "suggested. Targets are also never reduced by more than 200 kcal per check-in while your goal stays the same, "
         "or "
         "below a general minimum.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Do exercise calories change my food target?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "Not by default. In Settings > Exercise Adjustment you can add 50%, 75%, 100% or a custom share of estimated "
         "exercise energy to your daily budget.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Where is my data stored?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "On this device only. Use Settings > Data to back up, restore, export or delete it. Looking up a barcode is "
         "the only thing that contacts the internet.")},
    {QT_TRANSLATE_NOOP("HelpScreen", "How do I move to a new device?"),
     QT_TRANSLATE_NOOP(
         "HelpScreen",
         "Create a backup file in Settings > Data > Back Up, copy it to the new device, and choose Restore there.")},
}};

} // namespace

HelpScreen::HelpScreen(QWidget* parent) : Page(tr("Help"), parent)
{
    setObjectName(QStringLiteral("helpScreen"));
    auto* body = new PageBody;
    // This spacing also applies on both sides of the Gap below, so the last card and the button
    // stand 8 + 4 + 8 = 20 apart.
    body->column()->setSpacing(8);
    // tr() gets a variable here, which the translation tools cannot extract; it finds a
    // translation only because the table marks each literal under this class's name.
    for (const HelpAnswer& item : helpAnswers)
        body->addWidget(new ExpandableCard(tr(item.question), tr(item.answer)));
    body->addWidget(new Gap(4));

    // The label shows just the host while the click opens the full address; both come from
    // AppInfo, so neither is spelled out here.
    support_ = new QPushButton(tr("Support at %1").arg(AppInfo::makerSiteHost()));
    support_->setObjectName(QStringLiteral("supportButton"));
    TdTheme::setComponent(support_, TdComponent::outlinedButton);
    // The colour is passed as a pointer to a member of the scheme, so it names a role and not one
    // fixed colour value.
    setButtonGlyph(support_, MaterialIcon::openInNew, 18, &TdColorScheme::primary);
    // As the context object, the page ends this connection when it is destroyed, so the lambda
    // cannot run with a dangling `this`.
    connect(support_, &QPushButton::clicked, this, [this] { openUrl(this, AppInfo::makerSite()); });
    body->addWidget(support_, Qt::AlignLeft);
    setBody(body);
}
