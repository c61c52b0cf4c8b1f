/*
 * Supplies the health disclaimer as one translated paragraph, so that every place showing it has
 * the same wording.
 */
#include "data/content/health_disclaimer.h"

#include <QCoreApplication>

QString healthDisclaimer()
{
    // The lookup runs on each call, so the text follows the translator installed at that moment.
    // The English text is also the lookup key: any edit to it needs matching translations, and
    // without one the English is returned.
    return QCoreApplication::translate(
        "HealthDisclaimer",
        "Tandelo is a nutrition and wellness tool, not a medical device. It does not diagnose, treat or prevent any "
        "condition. Calorie, macro and exercise figures are estimates. If you are pregnant or breastfeeding, under 18, "
        "have a medical condition such as diabetes, kidney, heart or liver disease, take medication that can be "
        "affected by diet (for example insulin or blood-pressure medication), or have a history of disordered "
        "eating, please get individual guidance from a doctor or registered dietitian before changing how you eat.");
}
