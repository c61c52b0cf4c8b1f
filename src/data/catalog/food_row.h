#pragma once
// One row of the foods asset's "foods" list, filled value by value as the parser meets
// them: a JSON tree of every row would nearly double the start-up parse time.
//
// A row: [id, name, group, kcal, protein, fat, carbs, fibre, sugars, sodium, potassium,
// saturated, monounsaturated, polyunsaturated, measures, common]; positions beyond
// these are ignored.

#include "domain/models/food.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

class FoodRow {
public:
    static constexpr int length = 16;
    static constexpr int measuresPosition = 14;

    void begin(qsizetype index);
    int position() const { return position_; }

    // The value at the next position; a list or an object where a plain value belongs.
    void put(Json value);
    void putStructure();

    // The list of [label, grams] pairs at the measures position.
    void beginMeasures();
    void endMeasures();
    void beginPair();
    void putInPair(Json value);
    void putStructureInPair();
    void endPair();
    [[noreturn]] void failNotAPair() const;
    [[noreturn]] void failNotARow(qsizetype index) const;

    // Fills in the finished food and gives its group code (the caller names the group
    // and adds the source note, which may come later in the file). Throws CatalogError
    // naming the row and the position.
    void finish(Food& food, QString& groupCode);

private:
    [[noreturn]] void fail(int position, const QString& problem) const;
    QString key(int position) const;
    QString text(int position) const;
    double amount(int position) const;
    std::optional<double> optionalAmount(int position) const;

    qsizetype index_ = 0;
    int position_ = 0;
    std::array<Json, length> slots_;
    bool measuresListed_ = false;
    std::vector<Measure> measures_; // reused from row to row; each food gets an exact copy
    int pairSize_ = 0;
    std::array<Json, 2> pair_;
    // Raw label -> offered label: most foods repeat "250ml", "15ml", ...
    std::unordered_map<std::string, QString> normalisedLabels_;
};

// A catalog id or group code as text: a text as it is, a number in its JSON form.
// Throws JsonReadError naming `key` for any other value.
QString catalogKeyText(const Json& value, const char* key);
