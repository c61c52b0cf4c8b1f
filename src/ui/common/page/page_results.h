#pragma once
// The values the pages of one kind close with, so that every opener and every page of that
// kind name the same type (a page closing with a Food where its opener expects a const
// Food would not compile).

#include <memory>

struct DiaryEntry;
struct Food;
struct Recipe;

using DiaryResult = std::shared_ptr<DiaryEntry>;
using FoodResult = std::shared_ptr<Food>;
using RecipeResult = std::shared_ptr<const Recipe>;
