/*
 * Supplies two long translatable texts and wraps each in a TextPage with a translated title. The
 * text functions are free of widgets, so the wording can be read without building a page. Each
 * page function calls its text function once, while the page is being made, so the text handed
 * over is in the language installed at that moment. Nothing is cached here.
 */
#include "ui/about/legal_pages.h"

#include "data/services/app_info.h"
#include "ui/common/page/text_page.h"

#include <QCoreApplication>

// All the adjacent literals join into a single source string, so translators receive the terms as
// one message. Changing even one character gives a new source string, and an existing translation
// no longer matches it until it is updated; the English text is shown meanwhile.
QString termsOfUseText()
{
    return QCoreApplication::translate(
        "LegalPages",
        "Tandelo terms of use. By using Tandelo you agree to the following.\n\n"
        "1. Your data. Data you enter remains yours. You can export it, back it up or delete it at any time from "
        "Settings > Data.\n\n"
        "2. Not medical advice. Tandelo gives general nutrition and wellness information and estimates only. It does "
        "not diagnose, treat or prevent any condition and is no substitute for advice from a qualified healthcare "
        "professional. You are responsible for your decisions about diet and exercise.\n\n"
        "3. Nutrition data. Food values come from the Canadian Nutrient File (Health Canada). Recipe values are "
        "calculated from the Canadian Nutrient File. Barcode data comes from Open Food Facts contributors and should "
        "be checked against the package. Values you enter yourself are your own, and every value may differ from the "
        "food you actually eat.\n\n"
        "4. Allergies. Allergen and diet filters are based on ingredient lists and keywords and may miss ingredients "
        "or cross-contamination. Always read product labels.\n\n"
        "5. No warranty. Tandelo is provided as is, to the extent permitted by law, and the publisher is not liable "
        "for any indirect or consequential loss arising from its use.\n\n"
        "6. Changes. These terms may be updated with new versions of the app.");
}

QString privacyText()
{
    // The lookup runs on the text with its markers still in it, and the values go in afterwards,
    // so a translation has to keep both %1 (the maker's name) and %2 (the maker's site). Passing
    // both to one arg() call fills them in a single pass: a "%2" inside the name itself would stay
    // as it is.
    return QCoreApplication::translate(
               "LegalPages",
               "Tandelo privacy summary: what the app keeps, and where.\n\n"
               "Who we are\n"
               "Tandelo is made and published by %1.\n\n"
               "What the app stores\n"
               "Everything you enter — your profile, body measurements, food diary, exercise, water, weight "
               "history, check-ins, recipes, shopping lists and settings — is stored only on your device. No account "
               "is required and this information is not uploaded to us.\n\n"
               "When the app uses the internet\n"
               "• Barcode lookup (optional): the barcode number you type is sent to the Open Food Facts "
               "public database to retrieve product information. No personal information is sent with it.\n\n"
               "What the app does not do\n"
               "No advertising, no analytics or tracking SDKs, no location access, no contacts access, and no sale "
               "or sharing of personal information.\n\n"
               "Permissions\n"
               "• Camera: never used; barcode numbers are typed in.\n"
               "• Notifications: only if you turn on a reminder.\n\n"
               "Your controls\n"
               "Settings > Data lets you export your data (JSON, CSV, PDF), back it up, restore it, clear history or "
               "delete everything. Uninstalling the app does not remove its local data; Delete My Data does.\n\n"
               "Children\n"
               "Tandelo is intended for adults and is not directed at children.\n\n"
               "Contact\n"
               "Questions about privacy are welcome through %2.")
        .arg(AppInfo::makerName(), AppInfo::makerSite());
}

// Each call builds a new page and passes no parent, so whoever calls has to show it or delete it.
TextPage* makeTermsOfUsePage()
{
    return new TextPage(QCoreApplication::translate("LegalPages", "Terms of Use"), termsOfUseText());
}

TextPage* makePrivacyPage()
{
    return new TextPage(QCoreApplication::translate("LegalPages", "Privacy"), privacyText());
}
