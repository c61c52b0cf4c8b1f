/*
 * Loads the Roboto faces from the application's resources into Qt's font database and hands back
 * the family name for the text layout. A lock covers both the registration and the map of families
 * already known by path.
 */
#include "data/services/pdf_theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <mutex>
#include <stdexcept>

namespace {

QString registeredFamily(const QString& path)
{
    // Reports are painted off the event loop, recipe cards on it.
    static std::mutex registering;
    const std::lock_guard lock(registering);
    static QHash<QString, QString> familyByPath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Font asset missing: " + path.toStdString());
    const QByteArray bytes = file.readAll();
    if (const auto it = familyByPath.constFind(path); it != familyByPath.constEnd())
        return *it;
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("Font asset unreadable: " + path.toStdString());
    // Reached only on success, so a face that failed is tried again on the next call.
    familyByPath.insert(path, families.first());
    return families.first();
}

} // namespace

PdfTheme PdfTheme::load()
{
    PdfTheme theme;
    theme.family = registeredFamily(QStringLiteral(":/assets/fonts/roboto-regular.ttf"));
    // Only registration matters here: bold and italic are later picked by weight and style within
    // the regular face's family.
    registeredFamily(QStringLiteral(":/assets/fonts/roboto-bold.ttf"));
    registeredFamily(QStringLiteral(":/assets/fonts/roboto-italic.ttf"));
    return theme;
}
