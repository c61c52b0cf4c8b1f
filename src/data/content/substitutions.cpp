/*
 * Holds the food swaps as a fixed table and hands them out as one constant list. The first call to
 * substitutions() runs buildSubstitutions(), and later calls return the same list. Display order
 * and grouping both come from the order of the rows, as nothing here sorts them.
 */
#include "data/content/substitutions.h"

namespace {

// Twelve low-carb swaps come first, then ten for allergies and preferences. A new row belongs
// inside its own block, since rows of one group are kept next to each other.
QList<Substitution> buildSubstitutions()
{
    // The headings are named once and reused, so every row of a group carries exactly the same
    // text; a heading typed by hand with one letter different would count as another group.
    const QString lowCarb = QStringLiteral("Low-carb swaps");
    const QString allergies = QStringLiteral("Allergies and preferences");
    // Each row is filled by position: the food replaced, the swap, the tip, the heading. All four
    // are strings, so a swapped pair compiles without complaint.
    return {
        {"Rice", "Cauliflower rice", "Pulse raw cauliflower and sauté for 5–6 minutes.", lowCarb},
        {"Pasta", "Zucchini noodles or spaghetti squash",
         "Salt zucchini noodles briefly and pat dry so sauces do not turn watery.", lowCarb},
        {"Bread", "Cloud bread, lettuce wraps or almond-flour bread",
         "Large lettuce or cabbage leaves work well for sandwiches and burgers.", lowCarb},
        {"Mashed potatoes", "Cauliflower mash", "Steam until very soft, drain well, then blend with butter.", lowCarb},
        {"High-sugar sauces", "Lower-sugar alternatives",
         "Choose no-added-sugar tomato sauce, mustard, hot sauce, pesto or a pan sauce made with broth and cream.",
         lowCarb},
        {"Flour tortillas", "Cheese \"tortillas\" or low-carb wraps",
         "Bake small piles of shredded cheese until lacy, then cool until pliable.", lowCarb},
        {"Breadcrumbs", "Almond flour, crushed pork rinds or grated Parmesan",
         "Season the coating well; these brown faster than breadcrumbs.", lowCarb},
        {"Wheat flour (thickening)", "Xanthan gum or a cream reduction",
         "Use a very small pinch of xanthan gum; it thickens strongly.", lowCarb},
        {"Sugar", "Erythritol, stevia or monk fruit sweetener",
         "Sweetness varies by product; start with less and taste.", lowCarb},
        {"Potato fries", "Roasted turnip, rutabaga or celeriac fries",
         "Roast hot and in a single layer for crisp edges.", lowCarb},
        {"Milk", "Unsweetened almond or coconut milk",
         "Check the label: sweetened versions can contain as much sugar as dairy milk.", lowCarb},
        {"Oatmeal", "Chia, flax and hemp \"n'oatmeal\"", "Simmer the seeds in milk or a milk alternative until thick.",
         lowCarb},
        {"Butter", "Olive oil, avocado oil or coconut oil", "For dairy-free cooking and baking.", allergies},
        {"Cream", "Full-fat coconut milk or coconut cream", "For dairy-free sauces, soups and curries.", allergies},
        {"Cheese", "Nutritional yeast or dairy-free cheese", "Nutritional yeast adds a savoury, cheese-like flavour.",
         allergies},
        {"Eggs (in baking)", "Ground flaxseed or chia mixed with water",
         "1 tbsp ground seed plus 3 tbsp water replaces one egg in many baked recipes.", allergies},
        {"Almond flour", "Sunflower-seed flour", "A nut-free swap in most recipes at the same quantity.", allergies},
        {"Peanut or nut butter", "Sunflower-seed butter or tahini",
         "For nut allergies; check labels for cross-contamination statements.", allergies},
        {"Soy sauce", "Tamari (gluten-free) or coconut aminos", "Coconut aminos is also soy-free and slightly sweeter.",
         allergies},
        {"Pork bacon", "Turkey bacon or smoked salmon", "For those avoiding pork.", allergies},
        {"Ground beef", "Ground turkey or chicken", "Add a little extra fat or moisture, since poultry is leaner.",
         allergies},
        {"Fish or seafood", "Chicken thigh or firm tofu", "Keep the same seasoning and adjust the cooking time.",
         allergies},
    };
}

} // namespace

// The reference stays valid while the program runs, and the list behind it is never changed, so
// callers can hold on to it.
const QList<Substitution>& substitutions()
{
    // Built on the first call and only once, even if several threads make that call together.
    static const QList<Substitution> list = buildSubstitutions();
    return list;
}
