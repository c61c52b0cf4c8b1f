"""The foods the meal builder composes meals from.

Each entry: (CNF FoodID, exact CNF description, label, role, min g, max g,
step g, usual g, flags). The description is checked against the CNF so a wrong
id cannot slip in. Entries are the food as eaten (cooked meat and fish, raw
salad leaves), with portions a person would actually serve.

Flags are what the builder filters on: allergen keys ("dairy", "eggs",
"treenuts", "peanuts", "fish", "shellfish", "soy", "gluten", "sesame") and the
meat words "chicken", "turkey", "beef", "pork". The builder's vegetarian and
pescatarian rules only recognise those four meats, so lamb, veal and game are
deliberately not offered: a vegetarian profile would not exclude them.
Mixed foods carry every allergen they usually contain (Caesar dressing: egg,
anchovy, parmesan), erring on the side of excluding a food.
"""

ROLES = ("protein", "fish", "eggs", "vegetable", "salad", "saladextra", "fat", "cheese", "dressing")

FLAGS = ("dairy", "eggs", "treenuts", "peanuts", "fish", "shellfish", "soy", "gluten", "sesame",
         "beef", "pork", "chicken", "turkey", "lamb")

BUILDER_FOODS = (
    # Main proteins: cooked lean meat and tofu, a dinner-plate portion.
    (842, "Chicken, broiler, breast, meat, roasted", "Chicken breast", "protein", 100, 250, 25, 150, ("chicken",)),
    (854, "Chicken, broiler, thigh, meat, roasted", "Chicken thigh", "protein", 100, 250, 25, 150, ("chicken",)),
    (502087, "Turkey, all classes, breast, meat only, roasted", "Turkey breast", "protein", 100, 250, 25, 150, ("turkey",)),
    (816, "Turkey, all classes, ground, cooked", "Ground turkey", "protein", 75, 200, 25, 125, ("turkey",)),
    (6146, "Beef, loin, top sirloin steak, boneless, lean, cooked, broiled", "Sirloin steak", "protein", 100, 250, 25, 150, ("beef",)),
    (4998, "Beef, ground, extra lean, crumbled, pan-fried", "Extra-lean ground beef", "protein", 75, 200, 25, 125, ("beef",)),
    (1932, "Pork, loin, tenderloin, lean, roasted", "Pork tenderloin", "protein", 100, 250, 25, 150, ("pork",)),
    (3404, "Tofu, regular, firm or extra firm, raw (prepared with calcium sulphate and magnesium chloride)",
     "Firm tofu", "protein", 100, 300, 25, 150, ("soy",)),
    # Fish and seafood mains, cooked.
    (3183, "Fish, salmon, atlantic, farmed, baked or broiled", "Salmon fillet", "fish", 100, 250, 25, 150, ("fish",)),
    (3195, "Fish, cod (scrod), atlantic, baked or broiled", "Cod fillet", "fish", 100, 250, 25, 150, ("fish",)),
    (3187, "Fish, trout, rainbow, farmed, baked or broiled", "Rainbow trout", "fish", 100, 250, 25, 150, ("fish",)),
    (5967, "Fish, tilapia, baked or broiled", "Tilapia fillet", "fish", 100, 250, 25, 150, ("fish",)),
    (3081, "Fish, tuna, light, canned in water, drained, salted", "Canned tuna", "fish", 75, 200, 25, 125, ("fish",)),
    (3212, "Crustaceans, shrimp, mixed species, boiled or steamed", "Shrimp", "fish", 100, 250, 25, 150, ("shellfish",)),
    # Eggs; one large egg is about 50 g.
    (130, "Egg, chicken, whole, cooked, boiled in shell, hard-cooked", "Hard-boiled eggs", "eggs", 50, 200, 50, 100, ("eggs",)),
    (132, "Egg, chicken, whole, cooked, poached", "Poached eggs", "eggs", 50, 200, 50, 100, ("eggs",)),
    (129, "Egg, chicken, whole, cooked, fried", "Fried eggs", "eggs", 50, 200, 50, 100, ("eggs",)),
    # Scrambled egg is made with milk.
    (133, "Egg, chicken, whole, cooked, scrambled or omelet", "Scrambled eggs", "eggs", 50, 250, 25, 125, ("eggs", "dairy")),
    (501828, "Egg, chicken, white, fresh or frozen, cooked", "Egg whites", "eggs", 50, 250, 25, 125, ("eggs",)),
    # Cooked low-carb vegetables.
    (2375, "Broccoli, boiled, drained", "Broccoli", "vegetable", 75, 250, 25, 150, ()),
    (2371, "Beans, snap (Italian, green or yellow), boiled, drained", "Green beans", "vegetable", 75, 250, 25, 150, ()),
    (2214, "Spinach, boiled, drained", "Spinach, wilted", "vegetable", 50, 200, 25, 100, ()),
    (2226, "Squash, summer, zucchini, boiled, drained", "Zucchini", "vegetable", 75, 250, 25, 150, ()),
    (1991, "Asparagus, boiled, drained", "Asparagus", "vegetable", 75, 250, 25, 150, ()),
    (2046, "Cauliflower, boiled, drained", "Cauliflower", "vegetable", 75, 250, 25, 150, ()),
    (2379, "Brussels sprouts, boiled, drained", "Brussels sprouts", "vegetable", 75, 250, 25, 150, ()),
    (5958, "Mushroom, white, stir-fried, no fat added", "Mushrooms, sautéed", "vegetable", 50, 200, 25, 100, ()),
    # Raw salad leaves.
    (2116, "Lettuce, cos or romaine", "Romaine lettuce", "salad", 50, 200, 25, 100, ()),
    (501839, "Lettuce, spring mix (mesclun)", "Mixed greens", "salad", 50, 200, 25, 100, ()),
    (2213, "Spinach, raw", "Spinach leaves", "salad", 50, 200, 25, 75, ()),
    (2352, "Arugula, raw", "Arugula", "salad", 25, 150, 25, 75, ()),
    (2398, "Lettuce, iceberg", "Iceberg lettuce", "salad", 50, 200, 25, 100, ()),
    # Raw vegetables tossed into a salad.
    (2363, "Cucumber, raw", "Cucumber", "saladextra", 25, 150, 25, 75, ()),
    (2460, "Tomato, red, ripe, raw, year round average", "Tomato", "saladextra", 25, 150, 25, 75, ()),
    (2484, "Pepper, sweet, red, raw", "Red bell pepper", "saladextra", 25, 150, 25, 50, ()),
    (2443, "Radish, raw", "Radishes", "saladextra", 25, 100, 25, 50, ()),
    (2386, "Celery, raw", "Celery", "saladextra", 25, 100, 25, 50, ()),
    # Added fats.
    (422, "Vegetable oil, olive", "Olive oil", "fat", 5, 30, 5, 10, ()),
    (118, "Butter, regular", "Butter", "fat", 5, 30, 5, 10, ("dairy",)),
    (1511, "Avocado, raw, all commercial varieties", "Avocado", "fat", 25, 150, 25, 75, ()),
    (2534, "Nuts, almonds, dried, unblanched, unroasted", "Almonds", "fat", 10, 40, 5, 20, ("treenuts",)),
    # Cheese for the egg meals.
    (119, "Cheese, cheddar", "Cheddar", "cheese", 10, 60, 5, 30, ("dairy",)),
    (108, "Cheese, feta", "Feta", "cheese", 10, 60, 5, 30, ("dairy",)),
    (111, "Cheese, mozzarella, partially skim, (52% water, 16.5% M.F.)", "Mozzarella", "cheese", 10, 60, 5, 30, ("dairy",)),
    (40, "Cheese, parmesan, hard", "Parmesan", "cheese", 5, 30, 5, 15, ("dairy",)),
    (98, "Cheese, goat, soft, (more than 55% water, 21% M.F.)", "Goat cheese", "cheese", 10, 60, 5, 30, ("dairy",)),
    # Salad dressings; about one tablespoon is 15 g.
    (428, "Salad dressing, oil and vinegar, homemade", "Oil and vinegar", "dressing", 10, 45, 5, 15, ()),
    (532, "Salad dressing, italian, commercial, regular", "Italian dressing", "dressing", 10, 45, 5, 15, ()),
    (5515, "Salad dressing, caesar dressing, regular", "Caesar dressing", "dressing", 10, 45, 5, 15, ("eggs", "fish", "dairy")),
    (5330, "Salad dressing, ranch dressing, commercial, regular", "Ranch dressing", "dressing", 10, 45, 5, 15, ("dairy", "eggs")),
)
