/*
 * Registers the Roboto files one by one, building each resource path from the face's name.
 */
#include "ui/common/text_icon/shipped_fonts.h"

#include <QFontDatabase>
#include <QString>

void addShippedFonts()
{
    for (const char* face : {"regular", "bold", "italic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/roboto-%1.ttf").arg(QLatin1String(face)));
}
