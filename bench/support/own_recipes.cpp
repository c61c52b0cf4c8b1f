/*
 * Builds a list of own recipes by copying the built-in ones in rotation and changing each copy's
 * id, name, time and picture. The built-in recipes themselves are not modified.
 */
#include "support/own_recipes.h"

#include "domain/models/recipe.h"

#include <QRandomGenerator>

QList<std::shared_ptr<Recipe>> makeOwnRecipes(const QList<std::shared_ptr<const Recipe>>& builtIn, int count,
                                              const QStringList& pictures)
{
    static const QStringList styles{QStringLiteral("Quick"),     QStringLiteral("Family"), QStringLiteral("Spicy"),
                                    QStringLiteral("Weeknight"), QStringLiteral("Mum's"),  QStringLiteral("Smoky"),
                                    QStringLiteral("Lemony"),    QStringLiteral("Herby"),  QStringLiteral("Crispy"),
                                    QStringLiteral("Garlic")};
    QList<std::shared_ptr<Recipe>> out;
    // Without this the modulo below would divide by zero.
    if (builtIn.isEmpty())
        return out;
    // The fixed seed makes the styles and times repeatable.
    QRandomGenerator random(2150);
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto recipe = std::make_shared<Recipe>(*builtIn[i % builtIn.size()]);
        recipe->id = QStringLiteral("own:%1").arg(i + 1);
        recipe->name = styles[random.bounded(int(styles.size()))] + QLatin1Char(' ') + recipe->name;
        recipe->custom = true;
        // Shifts the time by -10 to 10 but never below 5: 12 shifted by -10 becomes 5. A recipe
        // without a time stays without one.
        if (recipe->total)
            recipe->total = qMax(5, *recipe->total + random.bounded(-10, 11));
        recipe->imageName.reset();
        if (!pictures.isEmpty())
            recipe->imageName = pictures[i % pictures.size()];
        out.append(std::move(recipe));
    }
    return out;
}
