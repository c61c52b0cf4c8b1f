#pragma once
// Reading the foods asset ("assets/data/foods.json"): the reference foods, one compact
// row each, and the builder list that names some of them.

#include "data/catalog/catalog.h"

struct FoodsAsset {
    QList<Catalog::FoodPtr> foods;
    QList<Catalog::BuilderFoodPtr> builderFoods;
    QString source;
};

// The foods asset as UTF-8 JSON text. Throws CatalogError naming what broke, or
// JsonReadError for a top-level key.
FoodsAsset readFoodsAsset(const QByteArray& text);
