/*
 * Holds the education texts as one nested literal and hands them out as a list that is built once
 * per run. The first call to articles() runs build(); later calls return the same constant list,
 * so callers share one copy and cannot change it. Article::searchText() needs nothing from that
 * list: it flattens whichever article it is called on into one lower-case string, made afresh on
 * each call. The texts are compiled in, so there is no file to load first, and a change of wording
 * takes a rebuild.
 */
#include "data/content/articles.h"

namespace {

// Builds the whole list in display order: the outer order is the order of the articles, and the
// order inside each one is the reading order of its sections. Some texts depend on that order or
// on each other. The first section of "plate" speaks of "the template below", which is its second
// section, and "fat" sends the reader to "Understanding Dietary Fats" by title, so renaming the
// "fats" article means editing that sentence too. The keys "fat" and "fats" belong to two
// different articles; keep each key distinct.
QList<Article> build()
{
    // The braces fill the structs by position: id, title, summary, sections, and within a section
    // heading, body, bullets. As all the texts are strings, swapping two of them still compiles.
    // Neighbouring literals with no comma between them are joined into one text, so a wrapped line
    // must end in its own space, and a comma lost between two bullets merges them into one. An
    // empty {} in third place means a section without bullets. The degree signs and accents need
    // this source kept as UTF-8, because QString decodes plain literals as UTF-8.
    return {
        {"fats",
         "Understanding Dietary Fats",
         "The types of fat, where they are found and how to cook with them.",
         {
             {"Why fat matters",
              "Fat is the most concentrated source of food energy, at about 9 kcal per gram, more than twice as much "
              "as protein or carbohydrate. It carries the fat-soluble vitamins A, D, E and K, and it supplies the "
              "essential fatty acids that the body cannot make for itself. On a low-carb plan fat provides a larger "
              "share of the day's energy, so the kinds of fat you choose matter more than they would otherwise.",
              {}},
             {"Saturated fats",
              "Saturated fat is found mostly in animal foods such as fatty cuts of meat, butter, cream and cheese, "
              "and in coconut and palm oil. Canadian and US dietary guidelines advise choosing mostly unsaturated "
              "fats instead, because replacing saturated fat with unsaturated fat lowers LDL cholesterol, the kind "
              "linked to heart disease.",
              {}},
             {"Monounsaturated fats",
              "Monounsaturated fat is the main fat in olive oil, avocados and most nuts, such as almonds, hazelnuts, "
              "pecans and macadamias, and it is plentiful in canola oil. It is the backbone of Mediterranean-style "
              "eating, a pattern consistently linked with good heart health.",
              {}},
             {"Polyunsaturated fats: omega-3 and omega-6",
              "Polyunsaturated fats include the two essential families, omega-3 and omega-6. The body needs both and "
              "cannot make them, so they must come from food. Most people get plenty of omega-6 and too little "
              "omega-3, so fatty fish once or twice a week is a useful habit.",
              {"Omega-3: fatty fish such as salmon, sardines, mackerel, herring and trout, and walnuts, flaxseed, "
               "chia and hemp seeds.",
               "Omega-6: sunflower, soybean, corn and other seed oils, and nuts and seeds such as sunflower seeds, "
               "pumpkin seeds and pine nuts."}},
             {"Trans fats",
              "Industrial trans fats raise LDL cholesterol and lower the protective HDL cholesterol, a harmful "
              "combination for the heart. Canada banned partially hydrogenated oils, their main source, from foods "
              "in 2018. Small natural traces remain in meat and dairy from cattle, sheep and goats; they are not a "
              "concern at the amounts found in a normal diet.",
              {}},
             {"Minimally processed fat sources",
              "The easiest way to eat good fats is to get most of them from whole or lightly processed foods, which "
              "bring protein, fibre, vitamins and minerals along with the fat.",
              {"Olive oil", "Avocados and avocado oil", "Nuts such as almonds, walnuts, pecans and macadamias",
               "Seeds such as chia, flax, hemp and pumpkin", "Fatty fish such as salmon and sardines", "Whole eggs",
               "Cheese and plain full-fat yogurt", "Butter and ghee, in moderate amounts",
               "Natural nut butters made only from nuts, with perhaps a little salt"}},
             {"Cooking fats, smoke point and processing",
              "A fat's smoke point is the temperature at which it starts to smoke and break down, giving bitter "
              "flavours and irritating fumes. Use fats with a high smoke point for searing and stir-frying and keep "
              "delicate ones for lower heat or for finishing. The figures below are typical; they vary with the "
              "product and how refined it is.",
              {"Butter: about 150 to 175 °C (300 to 350 °F); ghee, with the milk solids removed, handles much more "
               "heat.",
               "Extra virgin olive oil: about 190 to 205 °C (375 to 400 °F), fine for sautéing and roasting.",
               "Refined avocado oil: about 260 °C (500 °F) or higher, good for searing.",
               "Refined oils such as canola, sunflower and peanut: about 200 to 230 °C (390 to 445 °F).",
               "Animal fats such as lard, tallow and bacon fat: about 180 to 205 °C (355 to 400 °F)."}},
             {"Refined oils and processed foods",
              "Most seed oils, such as canola, soybean and sunflower, are refined: pressed or extracted, then "
              "cleaned, bleached and deodorised to give a neutral oil that keeps well. Current evidence does not "
              "show harm from the amounts used in normal home cooking, and using them in place of saturated fat "
              "lowers LDL cholesterol. Deep-fried and heavily processed foods are a different matter: they tend to "
              "be high in energy, refined starch and salt, and frying oil that is reused breaks down. The overall "
              "pattern of what you eat matters far more than any single oil.",
              {}},
         }},
        {"calories",
         "Understanding Calories",
         "What a calorie is and why targets are estimates.",
         {
             {"Energy in and out",
              "A kilocalorie (kcal, usually just called a calorie) is a unit of energy: the heat needed to warm one "
              "kilogram of water by one degree Celsius. Your body spends energy in three main ways: keeping itself "
              "running at rest (the basal metabolic rate, or BMR), digesting food, and movement of every kind. "
              "Together they make your total daily energy expenditure, or TDEE.",
              {}},
             {"How your target is estimated",
              "The app estimates your BMR with the Mifflin-St Jeor equation, which uses your sex, age, height and "
              "weight, and multiplies it by an activity factor for the activity level you chose. To lose weight it "
              "sets a moderate deficit below that figure; to gain, a modest surplus above it; to maintain, the "
              "estimate itself.",
              {}},
             {"Why it is only an estimate",
              "Two people of the same size can burn noticeably different amounts. Food labels are allowed some "
              "tolerance from the true content, and the energy spent on activity is hard to measure. Treat your "
              "target as a well-informed starting point: the periodic check-ins compare it with how your weight "
              "actually changes and suggest adjustments from real progress.",
              {}},
         }},
        {"protein",
         "Protein Explained",
         "What protein does and how the app sets your target.",
         {
             {"What protein does",
              "Protein supplies the amino acids your body uses to build and repair muscle, skin and other tissues and "
              "to make enzymes and hormones. It provides about 4 kcal per gram.",
              {}},
             {"How much",
              "The general guideline for adults is 0.8 g of protein per kg of body weight a day, a minimum that "
              "covers basic needs. During weight loss and for active people, 1.2 to 2.0 g per kg is commonly "
              "recommended to help keep muscle. The app sets your protein target from your body weight.",
              {}},
             {"Sources",
              "Practical protein foods that are low in carbohydrate include eggs, chicken, turkey, fish, shellfish, "
              "beef, pork and lamb, Greek yogurt, cottage cheese and other cheeses, tofu and tempeh. Unsweetened "
              "protein powder can fill a gap when meals fall short.",
              {}},
         }},
        {"fat",
         "Dietary Fat Explained",
         "Fat's role in a low-carb eating pattern.",
         {
             {"The basics",
              "Fat provides about 9 kcal per gram. The app sets your protein and carbohydrate targets first and lets "
              "fat fill the calories that remain, but it never sets fat below about 20 % of your calories.",
              {}},
             {"A lever, not a goal",
              "You do not have to reach your fat target. It is the room left in your budget, not an amount to eat: "
              "if you are satisfied with less fat, you simply eat fewer calories, which helps weight loss. For the "
              "kinds of fat and how to choose between them, read \"Understanding Dietary Fats\".",
              {}},
         }},
        {"carbs",
         "Carbohydrates Explained",
         "Sugars, starch and fibre.",
         {
             {"Types of carbohydrate",
              "Carbohydrates come in three main forms: sugars, starches and fibre. Sugars and starches are broken "
              "down into glucose and provide about 4 kcal per gram. Fibre is mostly not digested, adds little "
              "energy and does not raise blood sugar in the same way.",
              {}},
             {"Low-carb levels",
              "The app counts carbohydrate as net carbs a day and offers four levels: moderate (75 to 130 g), low "
              "(50 to 75 g), very low (20 to 50 g), and a custom amount that you choose yourself.",
              {}},
         }},
        {"netcarbs",
         "Net Carbs Explained",
         "How the app calculates net carbohydrates.",
         {
             {"The calculation",
              "Net carbs are total carbohydrates minus fibre. The result is never allowed to go below zero, even "
              "when a food's figures would give a negative number.",
              {}},
             {"Sugar alcohols",
              "Sugar alcohols such as erythritol, xylitol, maltitol and sorbitol are sweeteners that the body only "
              "partly absorbs. Erythritol has almost no effect on blood sugar, while others, maltitol in "
              "particular, have a noticeable one. By default the app subtracts none of them. Two settings change "
              "that: one subtracts erythritol only, the other subtracts erythritol plus half of the other sugar "
              "alcohols.",
              {}},
             {"Canadian and US labels",
              "On Canadian and US nutrition labels the carbohydrate figure includes fibre, so subtract the fibre to "
              "get net carbs. European labels list fibre apart from carbohydrate, so their carbohydrate figure "
              "already leaves the fibre out.",
              {}},
         }},
        {"fibre",
         "Fibre Explained",
         "Why fibre still matters when carbs are low.",
         {
             {"What it does",
              "Fibre keeps digestion regular, feeds the helpful bacteria in your gut and helps you feel full. Common "
              "guidance is about 25 g a day for women and 38 g for men. The app sets a fibre target of 14 g per "
              "1,000 kcal of your energy target, kept within 20 to 35 g a day.",
              {}},
             {"Lower-carb fibre sources",
              "Good sources that add fibre without many net carbs include avocado, chia seeds, ground flaxseed, "
              "leafy greens, broccoli, cauliflower, Brussels sprouts, asparagus, raspberries and blackberries, "
              "almonds and psyllium husk.",
              {}},
         }},
        {"lowcarb",
         "Low-Carb Eating",
         "A practical overview.",
         {
             {"The idea",
              "Low-carb eating limits sugars and starches and builds meals around protein, vegetables and fats. "
              "Studies show it can work as well as other approaches for weight management, helped by the way protein "
              "and fat curb appetite for many people. As with any plan, the results come from keeping it up: a level "
              "you can follow consistently beats a stricter one you abandon.",
              {}},
             {"Starting out",
              "In the first week some people feel tired or get headaches while the body adapts and sheds stored "
              "water. Drinking enough water and getting enough salt, for example from broth, usually helps. If you "
              "take medication for diabetes or blood pressure, talk to your doctor before you start, because the "
              "doses may need adjusting.",
              {}},
         }},
        {"planning",
         "Meal Planning",
         "Using the weekly planner and shopping list.",
         {
             {"Plan a few anchors",
              "You do not need to plan every meal. Pick a few dinners for the week in the planner and repeat simple "
              "breakfasts and lunches you already like; that alone takes most of the daily decisions away.",
              {}},
             {"Cook once, eat twice",
              "Scale a recipe up to more servings, send its ingredients to the shopping list, and cook it once. On "
              "the following days, log the leftovers quickly from your recent recipes.",
              {}},
         }},
        {"satiety",
         "Protein and Satiety",
         "Why protein helps you feel full.",
         {
             {"Fullness",
              "Protein is the most filling of the macronutrients, calorie for calorie. Spreading it across your meals, "
              "rather than saving most of it for dinner, helps keep hunger steady through the day. When your day is "
              "short of protein, \"What Can I Eat?\" favours recipes that supply more of it.",
              {}},
         }},
        {"hydration",
         "Hydration",
         "Water needs and the water tracker.",
         {
             {"Low carb and fluids",
              "Glycogen, the body's store of carbohydrate, is held with water. When you cut carbs, glycogen is used "
              "up and that water is lost, mostly in the first week, taking sodium with it. Drink enough fluid and do "
              "not cut salt too far while you adjust.",
              {}},
             {"How much",
              "About 2 to 3 litres of fluid a day from all drinks is a common range for adults, more in hot weather "
              "or when you exercise. Pale yellow urine is a simple sign that you are drinking enough. You can set "
              "your water goal in Settings and log what you drink with the water tracker.",
              {}},
         }},
        {"exercise",
         "Exercise and Weight Management",
         "What exercise does and how the app counts it.",
         {
             {"Exercise calories are estimates",
              "The app estimates the calories of a session from MET values, which rate each activity's intensity, "
              "together with your weight and the time spent. Fitness trackers and gym machines can be off by 20 % "
              "or more. By default exercise calories are not added to your food budget; in Settings you can add "
              "50 %, 75 % or 100 % of them, or a custom share.",
              {}},
             {"Benefits beyond calories",
              "Regular activity improves heart health, blood sugar control, mood and sleep, whatever it does for "
              "your weight. Resistance training, such as lifting weights or body-weight exercises, is especially "
              "useful during weight loss because it helps you keep muscle.",
              {}},
         }},
        {"fluctuations",
         "Understanding Weight Fluctuations",
         "Why the scale moves from day to day.",
         {
             {"Normal variation",
              "Body weight commonly moves by 1 to 2 kg (2 to 4 lb) over a week without any change in body fat. Most "
              "of the movement is water and the contents of your gut.",
              {"Fluids: how much you drank and how much you sweated.",
               "Sodium: a salty meal makes the body hold extra water for a day or two.",
               "Carbohydrate and glycogen: each gram of stored glycogen holds about three grams of water.",
               "Digestive contents: food and fibre still on their way through.",
               "Hormonal cycles: many women retain water at points in the menstrual cycle.",
               "Hard exercise: muscles hold water while they repair for a few days."}},
             {"Watch the trend",
              "Single weigh-ins say little on their own. The app compares 7-day averages and the longer trend, and "
              "it only calls a plateau after about three weeks of flat trend.",
              {}},
         }},
        {"labels",
         "Reading Nutrition Labels",
         "Finding the numbers you need.",
         {
             {"% Daily Value",
              "The % Daily Value shows how much of a day's worth of a nutrient one serving gives. As a quick guide, "
              "5 % DV or less is a little and 15 % DV or more is a lot.",
              {}},
             {"For net carbs",
              "Subtract the fibre from the carbohydrate to get net carbs. Also look at the added sugars, and check "
              "the ingredient list for sugar alcohols, whose names usually end in \"-itol\", such as maltitol, "
              "sorbitol and xylitol.",
              {}},
             {"Start with the serving size",
              "Every value on the label applies to the serving size stated at the top, which may be smaller than what "
              "you actually eat. When you create a custom food, enter that serving size so that the app scales the "
              "values correctly.",
              {}},
         }},
        {"cooking",
         "Healthy Cooking Methods",
         "Methods that add flavour without many carbs.",
         {
             {"Food safety",
              "Cook poultry to an internal temperature of 74 °C (165 °F), ground beef and pork to 71 °C (160 °F) and "
              "fish to 70 °C (158 °F), checked with a food thermometer. Refrigerate leftovers within two hours and "
              "eat them within three to four days.",
              {}},
             {"Useful methods",
              "Roasting, grilling, pan-searing, stir-frying, steaming and braising all suit low-carb meals: they "
              "bring out flavour through browning and slow cooking rather than through sugar or batter.",
              {"Roast vegetables at about 200 to 220 °C (400 to 425 °F) for browned, crisp edges.",
               "Let meat rest for 5 to 10 minutes after cooking so the juices settle back in.",
               "Add flavour with herbs, spices, garlic, citrus, vinegar and pan sauces instead of sugary sauces."}},
         }},
        {"plate",
         "Building a Balanced Low-Carb Plate",
         "A simple template for any meal.",
         {
             {"Let the app do the maths",
              "\"Build a Meal for Me\" follows the same pattern as the template below and sizes each part of the "
              "meal to what is left of your day.",
              {}},
             {"The template",
              "You can build a balanced plate without weighing anything, using the plate itself as the measure.",
              {"Half the plate: non-starchy vegetables such as leafy greens, broccoli, peppers or zucchini.",
               "A quarter to a third: protein such as fish, chicken, eggs, meat or tofu.",
               "A measured amount of fat: a tablespoon of oil or butter, a small handful of nuts or part of an "
               "avocado.",
               "Optional: a small portion of a higher-fibre carbohydrate such as berries or beans, if your carb "
               "level allows."}},
         }},
    };
}

} // namespace

// Collects everything the reader sees of the article, in reading order, into one text for
// substring matching. The id is left out: "netcarbs" finds nothing in that article, while "net
// carbs" does. Nothing is cached, so each call joins the article again; a caller that tests many
// queries against the same article can keep the result. Only case is evened out: punctuation,
// quotes and accents stay, so "sautéing" in the "fats" article is matched by a query with the
// accent and not by one without it.
QString Article::searchText() const
{
    // Title and summary are two separate elements, and the loop adds one element per section, so
    // the "fats" article with its eight sections ends up with ten. They come first so that the
    // text starts with what the list of articles shows. Both are added even when empty: an article
    // with nothing in it gives a single space, the separator between two empty strings, and not an
    // empty text.
    QStringList parts{title, summary};
    // Each section becomes one element: its heading, a space, its body, a space, then its bullets
    // joined by spaces. The spaces keep the last word of one piece from running into the first
    // word of the next, which would create matches that no reader could see. A section without
    // bullets joins to an empty string there, so its element ends with the space after the body,
    // and the final join adds its own separator after that. The sections are taken by reference,
    // since copying each one would serve no purpose.
    for (const ArticleSection& s : sections)
        parts.append(s.heading + QLatin1Char(' ') + s.body + QLatin1Char(' ') + s.bullets.join(QLatin1Char(' ')));
    // Lowering the case once, after the join, covers every piece, including any field added to the
    // parts later. QString::toLower() follows Unicode rules and not the user's locale, so "LDL"
    // becomes "ldl" and "°C" becomes "°c" on every system. A query has to be put in lower case in
    // the same way before it is compared, or a capital in it can never match. For "calories" the
    // text starts "understanding calories what a calorie is and why targets are estimates. energy
    // in and out".
    return parts.join(QLatin1Char(' ')).toLower();
}

// Gives out a reference to the one shared list, so calling it repeatedly costs almost nothing and
// always yields the same elements in the same order. A reference or pointer to an article inside
// it stays good while the program runs, because nothing adds to or reorders the list after it is
// built. Callers that want another order or a filtered selection must make their own list; copying
// this one is cheap, as QList shares its data until a copy is changed.
const QList<Article>& articles()
{
    // A static local is initialised when control first reaches it, so the texts take no time at
    // start-up and the list is ready even if another static object asks for it while it is being
    // set up. C++ guarantees that the initialisation runs once even when several threads arrive
    // together; the others wait until it is done. The const matters beyond style: a non-const
    // QList can detach, and so move its elements, on mere access.
    static const QList<Article> list = build();
    // Returning the list by reference is sound only because it is static; an ordinary local would
    // be gone by the time the caller read it.
    return list;
}
