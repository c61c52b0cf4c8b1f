/*
 * Checks the arithmetic on nutrient amounts, their JSON form and the enums used beside them. Six
 * amounts, from sugar to polyFat, are optional, and a sum records by name each one that a
 * non-empty part lacked, so a total can hold a value and still be marked incomplete. addScaled
 * does in place what scale followed by + does, and the tests hold the two against each other.
 * Lists of names are compared in order: names already listed come first, then newly found gaps in
 * field order.
 */
#include "domain/nutrients.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

Nutrients food(NutrientAmounts a)
{
    return Nutrients(std::move(a));
}

Json parse(const char* text)
{
    return Json::parse(text);
}

} // namespace

TEST(Nutrients, ZeroIsTheNeutralStartOfSums)
{
    const std::vector<Nutrients> none;
    EXPECT_EQ(Nutrients::sum(none), Nutrients::zero());
    EXPECT_EQ(Nutrients::zero().toJson().dump(), R"({"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0})");

    const Nutrients v =
        food({.kcal = 100, .protein = 5, .fibre = 1, .sugar = 2, .fibreKnown = false, .incomplete = {"sodium"}});
    // Both orders are tried, since zero must be neutral on either side. Zero has no sugar, yet
    // sugar stays out of the missing names because an empty side marks nothing.
    for (const Nutrients& r : {Nutrients::zero() + v, v + Nutrients::zero()}) {
        EXPECT_EQ(r.kcal(), 100);
        EXPECT_EQ(r.sugar(), 2);
        EXPECT_FALSE(r.sodium().has_value());
        EXPECT_FALSE(r.fibreKnown());
        // v itself lacks five amounts, so the total says so; zero adds nothing of its own.
        EXPECT_EQ(r.incomplete(), QStringList({"sodium", "potassium", "satFat", "monoFat", "polyFat"}));
    }
    const Nutrients complete =
        food({.kcal = 1, .sugar = 1, .sodium = 1, .potassium = 1, .satFat = 1, .monoFat = 1, .polyFat = 1});
    EXPECT_EQ(Nutrients::zero() + complete, complete);
}

TEST(Nutrients, SumMarksWhatNonEmptyPartsLacked)
{
    const Nutrients withSodium = food({.kcal = 50, .sodium = 100});
    const Nutrients without = food({.kcal = 70});
    const Nutrients total = withSodium + without;
    // One side has sodium, so the total is 100, but sodium is still listed as incomplete below
    // because the 70 kcal part did not report it.
    EXPECT_EQ(total.sodium(), 100);
    EXPECT_FALSE(total.sugar().has_value()); // both lacked it: absent and incomplete
    // Gaps of both sides are merged in field order. Taking all gaps of the left part first would
    // put sodium last.
    EXPECT_EQ(total.incomplete(), QStringList({"sugar", "sodium", "potassium", "satFat", "monoFat", "polyFat"}));

    // All main amounts 0 but one optional present: not empty, so it marks what it lacks.
    const Nutrients zeroSodium = food({.sodium = 0});
    EXPECT_FALSE(zeroSodium.isEmpty());
    EXPECT_TRUE((zeroSodium +
                 food({.kcal = 1, .sugar = 1, .sodium = 1, .potassium = 1, .satFat = 1, .monoFat = 1, .polyFat = 1}))
                    .incomplete()
                    .contains("sugar"));
}

TEST(Nutrients, IncompleteOrderFollowsFirstAppearance)
{
    const Nutrients a = food({.kcal = 1,
                              .sugar = 1,
                              .sodium = 1,
                              .potassium = 1,
                              .satFat = 1,
                              .monoFat = 1,
                              .polyFat = 1,
                              .incomplete = {"polyFat"}});
    const Nutrients b = food({.kcal = 1,
                              .sugar = 1,
                              .potassium = 1,
                              .satFat = 1,
                              .monoFat = 1,
                              .polyFat = 1,
                              .incomplete = {"satFat", "polyFat"}});
    // Names already listed go first: polyFat from a, then satFat from b, whose own polyFat is a
    // repeat. Sodium comes last because b lacks the amount without listing it.
    EXPECT_EQ((a + b).incomplete(), QStringList({"polyFat", "satFat", "sodium"}));
}

TEST(Nutrients, FibreKnownSurvivesEmptySides)
{
    const Nutrients emptyUnknown = food({.fibreKnown = false});
    ASSERT_TRUE(emptyUnknown.isEmpty());
    // An empty side has no fibre that could be in doubt, so its flag is dropped. With 5 kcal on
    // that side, the same flag makes the whole sum unknown.
    EXPECT_TRUE((emptyUnknown + food({.kcal = 5})).fibreKnown());
    EXPECT_FALSE((food({.kcal = 5, .fibreKnown = false}) + food({.kcal = 5})).fibreKnown());
}

TEST(Nutrients, ScaleKeepsPresenceAndFlags)
{
    const Nutrients v = food({.kcal = 200,
                              .protein = 10,
                              .sodium = 40,
                              .sugarAlcohols = 4,
                              .erythritol = 2,
                              .fibreKnown = false,
                              .incomplete = {"sugar"}});
    // Scaling by 0 must not make a present amount absent: sodium 40 becomes a present 0, while
    // sugar stays absent and listed.
    const Nutrients z = v.scale(0);
    EXPECT_EQ(z.sodium(), 0.0);
    EXPECT_FALSE(z.sugar().has_value());
    EXPECT_FALSE(z.fibreKnown());
    EXPECT_EQ(z.incomplete(), QStringList({"sugar"}));
    const Nutrients h = v.scale(1.5);
    EXPECT_DOUBLE_EQ(h.kcal(), 300);
    EXPECT_DOUBLE_EQ(*h.sodium(), 60);
    EXPECT_DOUBLE_EQ(h.erythritol(), 3);
}

TEST(Nutrients, AddScaledIsTheSumWithTheScaledPart)
{
    // Running totals of a day add each entry's unit amounts times its quantity in place;
    // every field must come out as total + part.scale(factor) would give it.
    const Nutrients parts[] = {
        food({.kcal = 120, .protein = 3, .fibre = 2, .sodium = 150, .incomplete = {"satFat"}}),
        food({.kcal = 80, .sugar = 4, .sodium = 10, .potassium = 1, .satFat = 1, .monoFat = 1, .polyFat = 1}),
        food({.kcal = 10, .sugarAlcohols = 6, .erythritol = 4, .fibreKnown = false}),
        food({.fibreKnown = false}), // empty
        food({.sodium = 0}),         // not empty: an optional amount is present
    };
    // Factor 0 turns the third part into an empty one, because it has no optional amounts, and an
    // empty part adds neither names nor an unknown fibre flag. addScaled therefore has to judge
    // emptiness on the scaled amounts, not on the part as given. Factor -1 takes amounts off again
    // but leaves the names in place.
    const double factors[] = {0, 0.5, 1, 2.75, -1};
    Nutrients runningSum;
    Nutrients inPlace;
    for (const Nutrients& part : parts) {
        for (const double factor : factors) {
            runningSum = runningSum + part.scale(factor);
            inPlace.addScaled(part, factor);
            // == compares every amount, the incomplete names in order and fibreKnown.
            EXPECT_EQ(inPlace, runningSum) << inPlace.toJson().dump() << " / " << runningSum.toJson().dump();
        }
    }
    // Total and part are one object here, so addScaled must read each amount before it overwrites
    // it: 120 kcal has to become 240.
    Nutrients twice = parts[0];
    twice.addScaled(twice, 1); // the part may be the total itself
    EXPECT_EQ(twice, parts[0] + parts[0]);
}

TEST(Nutrients, AddScaledAmountsAndMissingNames)
{
    // Whether every amount is reported on both sides, on one, or the names come from a file
    // (equal texts, not the same ones), each sum and each name must come out as stated.
    const NutrientAmounts full{.kcal = 100,
                               .protein = 10,
                               .fat = 5,
                               .carbs = 20,
                               .fibre = 4,
                               .sugar = 3,
                               .sodium = 200,
                               .potassium = 300,
                               .satFat = 1,
                               .monoFat = 2,
                               .polyFat = 1.5,
                               .sugarAlcohols = 2,
                               .erythritol = 1};
    NutrientAmounts fullTwice = full;
    // Taking addresses through the optionals is valid only because full sets all six;
    // dereferencing an absent one is undefined. Despite the variable's name the factor is 3: 100
    // kcal becomes 300.
    for (double* v : {&fullTwice.kcal, &fullTwice.protein, &fullTwice.fat, &fullTwice.carbs, &fullTwice.fibre,
                      &*fullTwice.sugar, &*fullTwice.sodium, &*fullTwice.potassium, &*fullTwice.satFat,
                      &*fullTwice.monoFat, &*fullTwice.polyFat, &fullTwice.sugarAlcohols, &fullTwice.erythritol})
        *v *= 3; // full + full × 2
    NutrientAmounts fullUnknownFibre = full;
    fullUnknownFibre.fibreKnown = false;
    NutrientAmounts fullListed = full;
    fullListed.incomplete = {"sodium"};
    NutrientAmounts fullListedTwice = fullTwice;
    fullListedTwice.incomplete = {"sodium"};
    const NutrientAmounts sodiumOnly{.kcal = 50, .sodium = 20};
    // "other" matches no amount and is kept as read. After sodiumOnly is added, the three names
    // from the file stay in front, followed by the gaps they do not cover: potassium, satFat and
    // monoFat.
    const Nutrients fromFile = Nutrients::fromJson(parse(R"({"kcal":50,"na":20,"unk":["polyFat","sugar","other"]})"));

    struct Case {
        const char* name;
        Nutrients total;
        Nutrients part;
        double factor;
        Nutrients expected;
    };
    // Each row states what total.addScaled(part, factor) must give. In the rows expecting
    // fullListedTwice, sodium is 200 + 200 × 2 = 600 and stays listed although both sides report
    // it, because a present amount does not remove a listed name.
    const Case cases[] = {
        {"both full", food(full), food(full), 2, food(fullTwice)},
        {"empty total, full part", Nutrients(), food(full), 1, food(full)},
        {"part's fibre unknown", food(full), food(fullUnknownFibre), 0,
         [&] {
             // Factor 0 changes no amount, yet the part's optional amounts are still present as 0,
             // so the part is not empty and its fibre flag counts.
             NutrientAmounts r = full;
             r.fibreKnown = false;
             return food(r);
         }()},
        {"total's names kept", food(fullListed), food(full), 2, food(fullListedTwice)},
        {"part's names merged", food(full), food(fullListed), 2, food(fullListedTwice)},
        {"full total, part lacks five", food(full), food(sodiumOnly), 1,
         [&] {
             NutrientAmounts r = full;
             // 100 + 50 kcal and 200 + 20 sodium. Sodium is not among the missing names because
             // both sides report it.
             r.kcal = 150;
             r.sodium = 220;
             r.incomplete = {"sugar", "potassium", "satFat", "monoFat", "polyFat"};
             return food(r);
         }()},
        {"names from a file not repeated", fromFile, food(sodiumOnly), 1,
         food({.kcal = 100,
               .sodium = 40,
               .incomplete = {"polyFat", "sugar", "other", "potassium", "satFat", "monoFat"}})},
        {"empty part adds no names", food(sodiumOnly), Nutrients(), 1,
         food({.kcal = 50, .sodium = 20, .incomplete = {"sugar", "potassium", "satFat", "monoFat", "polyFat"}})},
    };
    for (const Case& c : cases) {
        Nutrients sum = c.total;
        sum.addScaled(c.part, c.factor);
        EXPECT_EQ(sum, c.expected) << c.name << ": " << sum.toJson().dump();
    }
}

// Day totals that begin with the same missing amounts start from one list of names; each
// keeps its own names once they differ, and a copy or a scaled total adds as the total does.
TEST(Nutrients, SumsKeepTheirOwnNamesFromTheSameStart)
{
    const Nutrients lacksSugar =
        food({.kcal = 10, .sodium = 1, .potassium = 1, .satFat = 1, .monoFat = 1, .polyFat = 1});
    const Nutrients lacksSodium =
        food({.kcal = 20, .sugar = 1, .potassium = 1, .satFat = 1, .monoFat = 1, .polyFat = 1});
    const Nutrients lacksFive = food({.kcal = 50, .sodium = 20});
    Nutrients first;
    Nutrients second;
    first.addScaled(lacksSugar, 1);
    second.addScaled(lacksSugar, 2);
    first.addScaled(lacksSodium, 1);
    first.addScaled(lacksSodium, 1); // each name once
    EXPECT_EQ(first.incomplete(), QStringList({"sugar", "sodium"}));
    EXPECT_EQ(second.incomplete(), QStringList({"sugar"}));

    Nutrients copy = first;
    Nutrients halved = first.scale(0.5);
    // lacksFive lacks sugar too, but that name is already listed, so four names follow sugar and
    // sodium. The checks on first and second below show that adding to a copy leaves the lists of
    // other totals alone.
    copy.addScaled(lacksFive, 1);
    halved.addScaled(lacksFive, 1);
    const QStringList all{"sugar", "sodium", "potassium", "satFat", "monoFat", "polyFat"};
    EXPECT_EQ(copy.incomplete(), all);
    EXPECT_EQ(halved.incomplete(), all);
    EXPECT_EQ(first.incomplete(), QStringList({"sugar", "sodium"}));
    EXPECT_EQ(second.incomplete(), QStringList({"sugar"}));

    // A total of totals (a range's sum of its days) lists each name once, in first-seen order;
    // a part whose names are read from a file counts as one with the same names.
    Nutrients range;
    range.addScaled(second, 1);
    range.addScaled(copy, 1);
    // This adds no name: sugar came with second, and sodium with copy.
    range.addScaled(first, 1);
    EXPECT_EQ(range.incomplete(), all);
    Nutrients fromFile = second;
    fromFile.addScaled(
        Nutrients::fromJson(parse(R"({"kcal":5,"na":1,"k":1,"sat":1,"mono":1,"poly":1,"unk":["sugar","sodium"]})")), 1);
    EXPECT_EQ(fromFile.incomplete(), QStringList({"sugar", "sodium"}));
}

TEST(Nutrients, NetCarbsByPolicy)
{
    struct Case {
        double carbs, fibre, sa, ery;
        SugarAlcoholPolicy policy;
        double expected;
    };
    // With 10 carbs, 3 fibre and 6 sugar alcohols of which 2 are erythritol: none gives 10 − 3 =
    // 7, erythritolOnly gives 7 − 2 = 5, and erythritolPlusHalf also takes half of the other 4,
    // giving 3. Where erythritol (4) exceeds the sugar alcohols (2), the others count as 0 and not
    // as −2, so both policies give 6. The last row would be 5 − 4 − 4 = −3 and stops at 0.
    const Case cases[] = {
        {10, 3, 6, 2, SugarAlcoholPolicy::none, 7},
        {10, 3, 6, 2, SugarAlcoholPolicy::erythritolOnly, 5},
        {10, 3, 6, 2, SugarAlcoholPolicy::erythritolPlusHalf, 3},
        {10, 0, 2, 4, SugarAlcoholPolicy::erythritolOnly, 6},
        {10, 0, 2, 4, SugarAlcoholPolicy::erythritolPlusHalf, 6},
        {5, 4, 4, 4, SugarAlcoholPolicy::erythritolOnly, 0},
    };
    for (const Case& c : cases) {
        const Nutrients n = food({.carbs = c.carbs, .fibre = c.fibre, .sugarAlcohols = c.sa, .erythritol = c.ery});
        EXPECT_DOUBLE_EQ(n.netCarbs(c.policy), c.expected) << enumName(c.policy).toStdString();
    }
}

TEST(Nutrients, JsonRoundTripAndDefaults)
{
    const Nutrients v = food({.kcal = 120.5,
                              .protein = 3,
                              .fat = 4,
                              .carbs = 20,
                              .fibre = 2,
                              .sodium = 150,
                              .polyFat = 0,
                              .sugarAlcohols = 3,
                              .erythritol = 1,
                              .fibreKnown = false,
                              .incomplete = {"sugar", "satFat"}});
    // An absent amount gets no key, while polyFat, present as 0, does. Potassium and monoFat are
    // absent as well but do not reach unk: gaps join the list when values are summed, not when
    // they are written.
    const Json j = v.toJson();
    EXPECT_EQ(j.dump(), R"({"kcal":120.5,"p":3.0,"f":4.0,"c":20.0,"fib":2.0,"na":150.0,"poly":0.0,)"
                        R"("sa":3.0,"ery":1.0,"fibKnown":false,"unk":["sugar","satFat"]})");
    EXPECT_EQ(Nutrients::fromJson(j), v);

    // Missing and null entries both read as the default, unlike in Targets, and a repeated name in
    // unk is kept once.
    EXPECT_EQ(Nutrients::fromJson(Json::object()), Nutrients::zero());
    EXPECT_EQ(Nutrients::fromJson(parse(R"({"kcal":120})")).kcal(), 120.0);
    EXPECT_EQ(Nutrients::fromJson(parse(R"({"kcal":null,"sug":null,"fibKnown":null,"unk":["a","a"]})")).incomplete(),
              QStringList({"a"}));
}

TEST(Nutrients, JsonTypeErrors)
{
    // Leaving a value out is accepted, but a wrong type is not converted: a numeric string, true
    // for an amount or 0 for a flag throws.
    for (const char* bad : {R"({"kcal":"120"})", R"({"sug":true})", R"({"fibKnown":0})", R"({"unk":"sugar"})",
                            R"({"unk":[1]})", R"([1,2])"}) {
        EXPECT_THROW(Nutrients::fromJson(parse(bad)), JsonReadError) << bad;
    }
}

TEST(Nutrients, NonFiniteAmountsAreNeverWritten)
{
    // 10 × infinity is infinity, while 0 × infinity is NaN for the amounts left at 0, so both
    // kinds reach toJson.
    const Nutrients v = food({.kcal = 10}).scale(std::numeric_limits<double>::infinity());
    const Json j = v.toJson();
    EXPECT_EQ(j.at("kcal").get<double>(), 0.0);
    EXPECT_NO_THROW(Nutrients::fromJson(Json::parse(j.dump())));
}

TEST(NutrientEnums, ParseAndLabels)
{
    // Matching is case-sensitive, and unknown text falls back to none instead of failing.
    EXPECT_EQ(parseSugarAlcoholPolicy(QString("ErythritolOnly")), SugarAlcoholPolicy::none);
    EXPECT_EQ(parseSugarAlcoholPolicy(QString("erythritolPlusHalf")), SugarAlcoholPolicy::erythritolPlusHalf);
    EXPECT_EQ(parseDataSource(std::nullopt), DataSource::userEntered);
    EXPECT_EQ(parseDataSource(QString("calculated")), DataSource::calculated);
    EXPECT_EQ(enumText(DataSource::verified), "DataSource.verified");
    EXPECT_EQ(label(DataSource::userEntered), "User entered");
    EXPECT_EQ(label(SugarAlcoholPolicy::erythritolPlusHalf), "Subtract erythritol, half of others");
}
