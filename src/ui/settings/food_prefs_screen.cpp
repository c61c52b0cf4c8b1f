/*
 * Wraps a FoodPrefsEditor as the content of an EditPage, paired with a function that refreshes it.
 */
#include "ui/settings/food_prefs_screen.h"

#include "ui/settings/food_prefs_editor.h"

namespace {

EditPage::Content foodPrefsContent(Profile& draft, std::function<void()> onChanged)
{
    auto* editor = new FoodPrefsEditor(draft, std::move(onChanged));
    return {editor, [editor] { editor->refresh(); }};
}

} // namespace

// The base class is constructed before editor_, so findChild searches the page that EditPage has
// set up.
FoodPrefsScreen::FoodPrefsScreen(QWidget* parent)
    : EditPage(tr("Dietary Preferences & Allergies"), foodPrefsContent, {}, true, parent),
      editor_(findChild<FoodPrefsEditor*>())
{
    setObjectName(QStringLiteral("foodPrefsScreen"));
}
