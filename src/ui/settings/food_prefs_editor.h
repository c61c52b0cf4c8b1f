#pragma once
// Edits the food preferences of the profile it is given, in place: the eating styles and the
// known allergens as chips, other allergies and the foods to avoid, disliked and liked as tag
// lists. Each change is made to the profile and then onChanged runs; the caller shows the
// profile again with refresh.
//
// The allergies hold allergen keys and free texts in one list. The "Other allergy" field
// shows only the free texts; a list it reports puts the keys first, in their order.
//
// The profile must outlive the editor; a caller that may discard the edits gives a copy.

#include <QStringList>
#include <QWidget>

#include <functional>

struct Profile;
class FilterChips;
class TagEditor;

class FoodPrefsEditor : public QWidget {
    Q_OBJECT
public:
    FoodPrefsEditor(Profile& profile, std::function<void()> onChanged, QWidget* parent = nullptr);

    // Shows the profile again after it changed.
    void refresh();

    FilterChips* dietChips() const { return diet_; }
    FilterChips* allergenChips() const { return allergens_; }
    TagEditor* otherAllergies() const { return otherAllergies_; }
    TagEditor* avoid() const { return avoid_; }
    TagEditor* dislikes() const { return dislikes_; }
    TagEditor* likes() const { return likes_; }

private:
    void change(const std::function<void()>& edit);

    Profile& profile_;
    std::function<void()> onChanged_;
    FilterChips* diet_;
    FilterChips* allergens_;
    TagEditor* otherAllergies_;
    TagEditor* avoid_;
    TagEditor* dislikes_;
    TagEditor* likes_;
};

// The allergies after the "Other allergy" field reported `others`: the allergen keys of
// `allergies` in their order, then `others`.
QStringList allergiesWithOthers(const QStringList& allergies, const QStringList& others);
