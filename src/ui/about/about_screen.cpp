/*
 * Builds the About page from top to bottom in its constructor: identity, motto and health
 * disclaimer first, then the credits card, a card on integrations and the button that opens the
 * licences. The credits are stored as untranslated literals, and aboutCreditsText turns them into
 * one translated text with the catalog's figures added at the end. That function takes its figures
 * as arguments, so it needs neither a page nor a catalog. The page reads the catalog once, while
 * it is being built, so the application state must be reachable through StateAccess by then.
 */
#include "ui/about/about_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/content/health_disclaimer.h"
#include "data/services/app_info.h"
#include "ui/about/licences_screen.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/app_icon.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it in English; the
// lookup happens later, in aboutCreditsText. The context string has to stay equal to the class
// whose tr() is used there, or the lookup misses and the English text is shown. Array order is
// paragraph order.
const char* const credits[] = {
    QT_TRANSLATE_NOOP(
        "AboutScreen",
        "Food composition data: Canadian Nutrient File (CNF), 2015, Health Canada. Contains information licensed under "
        "the Open Government Licence – Canada. Values are per 100 g edible portion and are reproduced without "
        "endorsement by Health Canada."),
    QT_TRANSLATE_NOOP(
        "AboutScreen",
        "Recipes: written for Tandelo. Nutrition per serving is calculated from the Canadian Nutrient File (CNF), "
        "2015, Health Canada."),
    QT_TRANSLATE_NOOP(
        "AboutScreen",
        "Barcode product data: Open Food Facts, made available under the Open Database License (ODbL), with individual "
        "contents under the Database Contents License."),
    QT_TRANSLATE_NOOP("AboutScreen", "Exercise estimates: MET values from the Compendium of Physical Activities."),
    QT_TRANSLATE_NOOP("AboutScreen", "Typeface: Roboto, Apache License 2.0."),
    QT_TRANSLATE_NOOP(
        "AboutScreen",
        "Recipe pictures: drawn for Tandelo, with ingredients from Fluent Emoji by Microsoft, MIT License."),
};

QLabel* centred(const QString& text, TdTextRole role)
{
    // Centres the lines inside the label, wrapped ones too, whereas the icon is centred by its
    // place in the column.
    return textLabel(text, role, {.wrap = true, .alignment = Qt::AlignHCenter});
}

} // namespace

QString aboutCreditsText(qsizetype recipeCount, qsizetype foodCount, const QString& accessed)
{
    QStringList paragraphs;
    for (const char* paragraph : credits)
        paragraphs << AboutScreen::tr(paragraph);
    // The three-argument arg() fills all the markers in one pass, so a percent sign inside
    // `accessed` cannot be taken for another marker.
    paragraphs << AboutScreen::tr(
                      "%1 recipes and %2 reference foods are included. Recipe nutrition was calculated on %3.")
                      .arg(QString::number(recipeCount), Fmt::thousands(double(foodCount)), accessed);
    // The separators go only between paragraphs: six credits and the count sentence make seven
    // paragraphs with six blank lines.
    return paragraphs.join(QStringLiteral("\n\n"));
}

AboutScreen::AboutScreen(QWidget* parent) : Page(tr("About"), parent)
{
    setObjectName(QStringLiteral("aboutScreen"));
    auto* body = new PageBody;
    // With no spacing from the layout, the Gap widgets alone set the distances, which differ from
    // one pair of entries to the next.
    body->column()->setSpacing(0);
    body->addWidget(makeAppIcon(96, 20), Qt::AlignHCenter);
    body->addWidget(new Gap(12));
    body->addWidget(centred(QStringLiteral("Tandelo"), TdTextRole::headlineSmall));
    body->addWidget(centred(tr("Version %1").arg(AppInfo::version()), TdTextRole::bodyMedium));
    body->addWidget(centred(tr("Made by %1, who also publishes it").arg(AppInfo::makerName()), TdTextRole::bodyMedium));
    body->addWidget(new Gap(8));
    QLabel* motto = centred(tr("Eat well · Track smart · Reach your goals"), TdTextRole::titleSmall);
    TdTheme::setTextTone(motto, TdTextTone::primary);
    body->addWidget(motto);
    body->addWidget(new Gap(16));
    body->addWidget(new InfoBanner(healthDisclaimer(), MaterialIcon::healthAndSafety));
    body->addWidget(new Gap(16));

    const Catalog& catalog = StateAccess::appRead().catalog();
    credits_ = textLabel(aboutCreditsText(catalog.recipes().size(), catalog.foods().size(), catalog.accessed()),
                         TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("aboutCredits")});
    // This replaces the label's whole set of interaction flags: the text can be selected and
    // copied with the mouse, but not selected by keyboard.
    credits_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->addWidget(new SectionCard(credits_, tr("Data sources and credits")));
    body->addWidget(new Gap(12));
    body->addWidget(
        new SectionCard(textLabel(tr("Tandelo does not currently connect to Android Health Connect, wearables, smart "
                                     "scales or step counters. Steps, weight and exercise are entered by you."),
                                  TdTextRole::bodyMedium, {.wrap = true}),
                        tr("Future integrations")));
    body->addWidget(new Gap(12));

    licences_ = new QPushButton(tr("Open-source licences"));
    licences_->setObjectName(QStringLiteral("licencesButton"));
    TdTheme::setComponent(licences_, TdComponent::outlinedButton);
    // The navigator is looked up at the click, not while the page is still being built. The
    // licences page is created only once a navigator is found, so without one the click does
    // nothing and leaves no ownerless page behind.
    connect(licences_, &QPushButton::clicked, this, [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new LicencesScreen);
    });
    body->addWidget(licences_, Qt::AlignLeft);
    setBody(body);
}
