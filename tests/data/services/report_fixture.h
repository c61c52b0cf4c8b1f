#pragma once
// A loaded state on 9 March 2025 (a Sunday, so the weekly report covers 3 to 9 March) and a
// small recipe, for the report, recipe card and sharing tests.
#include "data/progress_ops_fixture.h"
#include "data/services/report_model.h"
#include "domain/models/check_in.h"
#include "domain/models/recipe.h"

class ReportTest : public ProgressStateTest {
protected:
    static inline const QString reportDay = QStringLiteral("2025-03-09");

    void SetUp() override
    {
        clockTime = QDateTime(QDate(2025, 3, 9), QTime(18, 0));
        ProgressStateTest::SetUp();
    }

    static QString on(int offset) { return Day::addDays(reportDay, offset); }

    Shared<CheckIn> checkIn(const QString& date, double kg, CheckInDecision decision, double kcalAfter)
    {
        auto c = std::make_shared<CheckIn>();
        c->id = newId();
        c->date = date;
        c->kg = kg;
        c->decision = decision;
        c->after.kcal = kcalAfter;
        state->checkIns.append(c);
        return c;
    }

    // Four servings, a heading among the ingredients, a source link and all three times.
    static Recipe stew()
    {
        Recipe r;
        r.id = QStringLiteral("stew");
        r.name = QStringLiteral("Bean & Barley Stew");
        r.servings = 4;
        r.nutrients = Nutrients(
            {.kcal = 1234, .protein = 21.4, .fat = 9.6, .carbs = 30, .fibre = 8, .sugarAlcohols = 4, .erythritol = 2});
        r.prep = 15;
        r.cook = 60;
        r.total = 75;
        r.url = QStringLiteral("https://example.org/stew?a=1&b=2");
        r.ingredients = {{false, QStringLiteral("2 cups cooked barley")},
                         {true, QStringLiteral("For the topping")},
                         {false, QStringLiteral("1 (14 oz) can beans")},
                         {false, QStringLiteral("salt to taste")}};
        r.steps = {QStringLiteral("Simmer everything."), QStringLiteral("Serve hot.")};
        r.source = DataSource::calculated;
        return r;
    }
};

inline const DocBlock* findBlock(const DocContent& doc, const QString& text)
{
    for (const DocBlock& block : doc.blocks)
        if (block.kind != DocBlock::Kind::table && block.text == text)
            return &block;
    return nullptr;
}

inline bool startsWithAny(const DocContent& doc, const QString& prefix)
{
    for (const QString& text : doc.texts())
        if (text.startsWith(prefix))
            return true;
    return false;
}

// The rows of the table that follows the heading with this text.
inline std::optional<QList<QStringList>> tableAfter(const DocContent& doc, const QString& heading)
{
    for (qsizetype i = 0; i + 1 < doc.blocks.size(); ++i)
        if (doc.blocks[i].text == heading && doc.blocks[i + 1].kind == DocBlock::Kind::table)
            return doc.blocks[i + 1].rows;
    return std::nullopt;
}
