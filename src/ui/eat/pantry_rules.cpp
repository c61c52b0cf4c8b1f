/*
 * Free functions behind the pantry page: they toggle an ingredient, decide whether typed text may
 * be added, shape it for storage and word the closing button, all without keeping state or
 * changing their arguments.
 */
#include "ui/eat/pantry_rules.h"

#include <QCoreApplication>

QStringList toggledPantryItem(const QStringList& pantry, const QString& item)
{
    QStringList next = pantry;
    // removeAll() returns how many entries it removed, so zero means the item was absent.
    // Duplicates go together in one toggle.
    if (!next.removeAll(item))
        next.append(item);
    return next;
}

bool canAddOwnIngredient(const QString& typed, const QStringList& common, const QStringList& pantry)
{
    const QString query = typed.trimmed().toLower();
    if (query.isEmpty())
        return false;
    const auto same = [&query](const QString& text) { return text.toLower() == query; };
    return std::none_of(common.begin(), common.end(), same) && std::none_of(pantry.begin(), pantry.end(), same);
}

QString ownIngredientText(const QString& typed)
{
    QString text = typed.trimmed();
    // An empty string has no first character to index.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString pantryDoneLabel(qsizetype count)
{
    if (count == 0)
        return QCoreApplication::translate("PantryRules", "Done");
    return (count == 1 ? QCoreApplication::translate("PantryRules", "Find recipes using %1 ingredient")
                       : QCoreApplication::translate("PantryRules", "Find recipes using %1 ingredients"))
        .arg(count);
}
