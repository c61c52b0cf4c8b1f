#pragma once
// Matching the user's own words (allergies, dislikes, likes, pantry items) against
// lower-case texts. A blank word matches nothing: "" occurs in every text.

#include "domain/models/recipe.h"

#include <QString>

namespace word_match {

// The word as it is searched for: trimmed and in lower case.
inline QString key(const QString& word)
{
    return word.trimmed().toLower();
}

// Whether `lowerText` contains the word; never for a blank word.
inline bool occursIn(const QString& lowerText, const QString& word)
{
    const QString k = key(word);
    return !k.isEmpty() && lowerText.contains(k);
}

// Whether the recipe's ingredients or name mention the word.
inline bool mentions(const Recipe& recipe, const QString& word)
{
    const QString k = key(word);
    return !k.isEmpty() && (recipe.ingredientText().contains(k) || recipe.name.toLower().contains(k));
}

} // namespace word_match
