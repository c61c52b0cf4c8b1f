/*
 * Shows one profile's food preferences as chips and tag lists and writes each edit straight back
 * into it. The constructor builds the widgets and lets refresh fill them; a chip or tag signal
 * goes through change, which edits the profile and then calls onChanged. Chips report positions,
 * so followChips and chosenIndices translate between positions and stored values through an option
 * list that must have the order of the chip labels. The allergen chips and the free-text field
 * edit the same list, and each leaves the other's part in place.
 */
#include "ui/settings/food_prefs_editor.h"

#include "domain/models/profile.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/tag_editor.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/editor_column.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// The position in this array is the chip's number: labels, chosen positions and stored values all
// go through it. Reordering it moves the chips but not what a profile holds, and a preference left
// out has no chip yet stays in the list.
constexpr std::array kDietPrefs{
    DietPref::standard,   DietPref::higherProtein, DietPref::mediterranean, DietPref::keto,       DietPref::carnivore,
    DietPref::vegetarian, DietPref::pescatarian,   DietPref::dairyFree,     DietPref::glutenFree, DietPref::noPork,
    DietPref::noBeef,     DietPref::noSeafood,     DietPref::nutFree};

// Brings `list` in line with the chips chosen: an option newly chosen is appended, one no
// longer chosen loses its first occurrence, and the rest keeps its order.
template <class T, class Options>
void followChips(QList<T>& list, const Options& options, const QList<int>& chosen)
{
    // Only entries of `options` are touched, so free texts in the allergies survive a chip edit.
    // With options a, b, c, the list [c, x, a] and positions 0 and 1 chosen, a stays, b is
    // appended and c goes, which leaves [x, a, b].
    for (int i = 0; i < int(options.size()); ++i) {
        const T& option = options[size_t(i)];
        if (chosen.contains(i) && !list.contains(option))
            list.append(option);
        else if (!chosen.contains(i) && list.contains(option))
            list.removeOne(option);
    }
}

// Walks allergenLabels() just as the constructor does for the chip names, so chip i stands for key
// i.
std::vector<QString> allergenKeys()
{
    std::vector<QString> keys;
    for (const auto& entry : allergenLabels())
        keys.push_back(entry.first);
    return keys;
}

// The reverse of followChips: the positions, ascending, of the options that `list` holds. Entries
// without an option give no position.
template <class T, class Options>
QList<int> chosenIndices(const QList<T>& list, const Options& options)
{
    QList<int> indices;
    for (int i = 0; i < int(options.size()); ++i)
        if (list.contains(options[size_t(i)]))
            indices.append(i);
    return indices;
}

QStringList otherAllergiesOf(const QStringList& allergies)
{
    QStringList others;
    for (const QString& allergy : allergies)
        if (!isAllergenKey(allergy))
            others.append(allergy);
    return others;
}

// Unchanged tags keep their chips, and so the focus on one of them.
void showTags(TagEditor* editor, const QStringList& tags)
{
    if (editor->tags() != tags)
        editor->setTags(tags);
}

} // namespace

// The old free texts are dropped rather than merged, so a tag the user removed goes too: keys k1
// and k2 around an old text x, with others [y], give [k1, k2, y].
QStringList allergiesWithOthers(const QStringList& allergies, const QStringList& others)
{
    QStringList next;
    for (const QString& allergy : allergies)
        if (isAllergenKey(allergy))
            next.append(allergy);
    return next + others;
}

FoodPrefsEditor::FoodPrefsEditor(Profile& profile, std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), profile_(profile), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("foodPrefsEditor"));
    QVBoxLayout* column = editorColumn(this);

    column->addWidget(new SectionHeader(tr("Eating style")));
    QStringList dietLabels;
    for (const DietPref pref : kDietPrefs)
        dietLabels.append(label(pref));
    diet_ = new FilterChips(dietLabels);
    diet_->setObjectName(QStringLiteral("dietChips"));
    connect(diet_, &FilterChips::changed, this, [this](const QList<int>& chosen) {
        change([this, &chosen] { followChips(profile_.dietPrefs, kDietPrefs, chosen); });
    });
    column->addWidget(diet_);

    column->addWidget(new SectionHeader(tr("Food allergies")));
    QLabel* note =
        textLabel(tr("Recipes containing these are never suggested."), TdTextRole::bodyMedium, {.wrap = true});
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    column->addSpacing(8);
    QStringList allergenNames;
    for (const auto& entry : allergenLabels())
        allergenNames.append(entry.second);
    allergens_ = new FilterChips(allergenNames);
    allergens_->setObjectName(QStringLiteral("allergenChips"));
    connect(allergens_, &FilterChips::changed, this, [this](const QList<int>& chosen) {
        change([this, &chosen] { followChips(profile_.allergies, allergenKeys(), chosen); });
    });
    column->addWidget(allergens_);

    const auto addTags = [this, column](const QString& label, const QString& hint,
                                        std::function<void(const QStringList&)> store) {
        auto* editor = new TagEditor(label, {}, hint);
        // The store function moves into the connection, which keeps it after addTags is gone.
        // `tags` can be captured by reference since change runs the edit before it returns.
        connect(editor, &TagEditor::tagsEdited, this,
                [this, store = std::move(store)](const QStringList& tags) { change([&] { store(tags); }); });
        column->addSpacing(16);
        column->addWidget(editor);
        return editor;
    };
    // A plain assignment of the tags would wipe the chosen allergen keys, which live in the same
    // list.
    otherAllergies_ = addTags(tr("Other allergy"), tr("e.g. mustard, celery"), [this](const QStringList& tags) {
        profile_.allergies = allergiesWithOthers(profile_.allergies, tags);
    });
    column->addSpacing(16);
    column->addWidget(new InfoBanner(tr("Allergy filtering uses recipe ingredient lists and may miss ingredients or "
                                        "cross-contamination. Always read product labels."),
                                     MaterialIcon::warning, true));
    avoid_ = addTags(tr("Foods to avoid"), tr("Never suggested, e.g. mushrooms"),
                     [this](const QStringList& tags) { profile_.avoid = tags; });
    dislikes_ = addTags(tr("Foods I dislike"), tr("e.g. olives"),
                        [this](const QStringList& tags) { profile_.dislikes = tags; });
    likes_ = addTags(tr("Foods I like"), tr("Suggested more often, e.g. salmon"),
                     [this](const QStringList& tags) { profile_.likes = tags; });
    refresh();
}

// The edit comes first so that onChanged finds the profile already changed. An empty onChanged is
// allowed; calling it unchecked would throw std::bad_function_call.
void FoodPrefsEditor::change(const std::function<void()>& edit)
{
    edit();
    if (onChanged_)
        onChanged_();
}

void FoodPrefsEditor::refresh()
{
    diet_->setValue(chosenIndices(profile_.dietPrefs, kDietPrefs));
    allergens_->setValue(chosenIndices(profile_.allergies, allergenKeys()));
    showTags(otherAllergies_, otherAllergiesOf(profile_.allergies));
    showTags(avoid_, profile_.avoid);
    showTags(dislikes_, profile_.dislikes);
    showTags(likes_, profile_.likes);
}
