/*
 * Edits the pantry list through a text field, removable chips for what is chosen and filter chips
 * for the common ingredients. The pantry in the app state is the one source: taps and typed
 * additions end in setPantry(), and refresh() sets the widgets from the state. Typing runs
 * refresh() as well, because the field's text filters the common chips and decides whether Add is
 * visible.
 */
#include "ui/eat/pantry_screen.h"

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/control/field_icon.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/removable_chips.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/page_column.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/eat/pantry_rules.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PantryScreen::PantryScreen(QWidget* parent) : Page(tr("Ingredients I Have"), parent)
{
    setObjectName(QStringLiteral("pantryScreen"));
    clear_ = new QPushButton(tr("Clear"));
    clear_->setObjectName(QStringLiteral("pantryClear"));
    TdTheme::setComponent(clear_, TdComponent::textButton);
    connect(clear_, &QPushButton::clicked, this, [] { StateAccess::appRead().setPantry({}); });
    addBarWidget(clear_);

    auto* body = new PageBody;
    body->column()->setSpacing(8);
    body->addWidget(textLabel(tr("Select what is in your fridge, freezer or pantry. Matching recipes "
                                 "appear under \"Use Ingredients I Have\". Recipes don't need to use "
                                 "everything you select."),
                              TdTextRole::bodyMedium, {.wrap = true}));

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(8);
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("pantryField"));
    field_->setPlaceholderText(tr("Search or add an ingredient"));
    field_->setAccessibleName(field_->placeholderText());
    addLeadingFieldIcon(field_, MaterialIcon::search, tr("Search"));
    fieldRow->addWidget(field_, 1);
    add_ = new QPushButton(tr("Add"));
    add_->setObjectName(QStringLiteral("pantryAdd"));
    TdTheme::setComponent(add_, TdComponent::textButton);
    fieldRow->addWidget(add_);
    auto* fieldBox = new QWidget;
    fieldBox->setLayout(fieldRow);
    fieldRow->setContentsMargins(0, 8, 0, 0);
    body->addWidget(fieldBox);
    connect(field_, &QLineEdit::textChanged, this, &PantryScreen::refresh);
    connect(add_, &QPushButton::clicked, this, &PantryScreen::addOwn);

    selectedHeader_ = new SectionHeader(tr("Selected"));
    body->addWidget(selectedHeader_);
    selected_ = new RemovableChips;
    selected_->setObjectName(QStringLiteral("pantrySelected"));
    connect(selected_, &RemovableChips::removeClicked, this, &PantryScreen::toggle);
    body->addWidget(selected_);

    body->addWidget(new SectionHeader(tr("Common ingredients")));
    auto* commonBox = new QWidget;
    commonColumn_ = new QVBoxLayout(commonBox);
    commonColumn_->setContentsMargins(0, 0, 0, 0);
    body->addWidget(commonBox);
    setBody(body);

    done_ = new QPushButton;
    done_->setObjectName(QStringLiteral("pantryDone"));
    TdTheme::setComponent(done_, TdComponent::filledButton);
    connect(done_, &QPushButton::clicked, this, &Page::back);
    setFooter(buttonFooter(done_));

    // Comes after all the widgets are made, since refresh() uses them without null checks; only
    // common_ may still be null.
    StateAccess::app(this, [this] { refresh(); });
    refresh();
    // Focus given to the page lands in the field, so the user can type straight away.
    setFocusProxy(field_);
}

void PantryScreen::refresh()
{
    AppState& state = StateAccess::appRead();
    const QStringList& pantry = state.pantry;
    clear_->setVisible(!pantry.isEmpty());
    add_->setVisible(canAddOwnIngredient(field_->text(), state.catalog().pantry(), pantry));
    selectedHeader_->setVisible(!pantry.isEmpty());
    // Typing also leads here, so the chips are left alone unless the pantry really differs.
    if (selected_->texts() != pantry)
        selected_->setTexts(pantry);
    rebuildCommonChips(pantry);
    done_->setText(pantryDoneLabel(pantry.size()));
}

void PantryScreen::rebuildCommonChips(const QStringList& pantry)
{
    // A blank field gives an empty query, which every text contains, so all common ingredients are
    // shown. " Egg " becomes "egg" and would match both "Eggs" and "Eggplant".
    const QString query = field_->text().trimmed().toLower();
    QStringList shown;
    for (const QString& item : StateAccess::appRead().catalog().pantry()) {
        if (item.toLower().contains(query))
            shown.append(item);
    }
    // These are positions among the shown chips, not in the catalog, so they hold only for this
    // filter.
    QList<int> selected;
    for (int i = 0; i < shown.size(); ++i) {
        if (pantry.contains(shown[i]))
            selected.append(i);
    }
    // A tap changes the pantry but not the filter, so its refresh ends here and the tapped chip
    // survives with its focus.
    if (common_ && shown == shownCommon_) {
        common_->setValue(selected);
        return;
    }
    // Another set of chips: the old ones go, keeping the focus on the page if one had it.
    const bool hadFocus = common_ && common_->isAncestorOf(QApplication::focusWidget());
    // The focus was checked first because hiding a widget takes the focus from it. Deletion waits
    // for the event loop, so the old chips must be hidden now or they would show beside the new
    // ones.
    if (common_) {
        common_->hide();
        common_->deleteLater();
    }
    shownCommon_ = shown;
    common_ = new FilterChips(shown, selected);
    common_->setObjectName(QStringLiteral("pantryCommon"));
    connect(common_, &FilterChips::changed, this, [this](const QList<int>& value) {
        // One tap toggles one chip: the chip whose selection differs from the pantry's.
        const QStringList& pantry = StateAccess::appRead().pantry;
        // The value holds chip positions and the pantry holds texts; shownCommon_ links them. With
        // chips Eggs, Milk, Rice, a pantry of Milk and the value 1, 2, the first two agree and
        // Rice is toggled. The loop ends there because toggle() changes the pantry it compares
        // with.
        for (int i = 0; i < shownCommon_.size(); ++i) {
            if (value.contains(i) != pantry.contains(shownCommon_[i])) {
                toggle(shownCommon_[i]);
                return;
            }
        }
    });
    commonColumn_->addWidget(common_);
    // Qt puts new widgets last in the tab order, so without this step Tab would reach the rebuilt
    // chips after the rest of the page.
    putTabStopsInPlace(commonColumn_->parentWidget());
    if (hadFocus)
        field_->setFocus();
}

void PantryScreen::toggle(const QString& item)
{
    AppState& state = StateAccess::appRead();
    state.setPantry(toggledPantryItem(state.pantry, item));
}

void PantryScreen::addOwn()
{
    AppState& state = StateAccess::appRead();
    // Passing this check means no pantry item matches the text in any letter case, so the toggle
    // below appends and can't remove. Typing "greek yogurt" stores "Greek yogurt".
    if (!canAddOwnIngredient(field_->text(), state.catalog().pantry(), state.pantry))
        return;
    state.setPantry(toggledPantryItem(state.pantry, ownIngredientText(field_->text())));
    // Cleared only after the text was read. This fires textChanged, whose refresh() hides the Add
    // button just pressed, so the focus is then put back in the field for the next ingredient.
    field_->clear();
    field_->setFocus();
}
