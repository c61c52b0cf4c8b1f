/*
 * Turns an icon's enum value into a one-character string and supplies the font to draw it in,
 * whose family name is looked up once and then reused.
 */
#include "ui/common/text_icon/material_icon.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString iconFamily()
{
    // Runs on the first call only, so a failed load warns once and is not retried.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/material-symbols.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qWarning("Material icon font could not be loaded");
            return QStringLiteral("Tandelo Material Symbols");
        }
        return families.first();
    }();
    return family;
}

} // namespace

QFont materialIconFont(int pixelSize)
{
    QFont font(iconFamily());
    font.setPixelSize(pixelSize);
    // Keeps Qt from borrowing a missing glyph from another family.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString materialIconText(MaterialIcon icon)
{
    // A single UTF-16 unit, so enum values must not exceed 0xFFFF.
    return QString(QChar(static_cast<char16_t>(icon)));
}
