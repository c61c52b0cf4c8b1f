/*
 * Builds the editing form for one logged portion and keeps the user's choices apart from the entry
 * itself. The constructor copies the entry's meal and day into members and puts its quantity into
 * the number field; the chips and the day row then change only those copies. Each edit of the
 * quantity runs refresh(), which rebuilds the nutrient table and sets whether saving is possible.
 * Nothing here writes to the diary: the buttons emit signals, and whoever receives saveRequested()
 * reads quantity(), meal() and day() from the form.
 */
#include "ui/meals/entry_form.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/nutrition/source_chip.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The least quantity the field is told to accept. It is above zero because a portion of zero would
// have no nutrients to log.
constexpr double kMinQuantity = 0.01;
constexpr int kQuantityMinWidth = 220;
constexpr int kButtonGlyph = 18;

// Shared by "Duplicate" and "Delete". Both expand horizontally, so they split the width of their
// row between them, and the colour given here goes to the glyph alone.
QPushButton* outlinedButton(const QString& text, MaterialIcon icon, ThemeColor color, const QString& name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    TdTheme::setComponent(button, TdComponent::outlinedButton);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setButtonGlyph(button, icon, kButtonGlyph, color);
    return button;
}

} // namespace

// The entry must not be null, as it is read at once. Members are initialised in the order they are
// declared, entry_ first, so the meal and day have to be read from entry_: the parameter has
// already been moved from by then.
EntryForm::EntryForm(Shared<DiaryEntry> entry, QWidget* parent)
    : QWidget(parent), entry_(std::move(entry)), meal_(entry_->meal), day_(entry_->date)
{
    setObjectName(QStringLiteral("entryForm"));
    const AppState& state = StateAccess::appRead();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    column->addWidget(
        textLabel(entry_->name, TdTextRole::titleLarge, {.wrap = true, .objectName = QStringLiteral("entryName")}));
    if (entry_->kind == QLatin1String("recipe"))
        column->addWidget(textLabel(state.quantityText(*entry_), TdTextRole::bodyMedium,
                                    {.wrap = true, .objectName = QStringLiteral("entryServing")}));

    auto* sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(8);
    sourceRow->addWidget(new SourceChip(entry_->source, this));
    if (entry_->group) {
        auto* group = new ElidedLabel(tr("Part of %1").arg(*entry_->group), 1, this);
        group->setObjectName(QStringLiteral("entryGroup"));
        TdTheme::setTextRole(group, TdTextRole::bodySmall);
        TdTheme::setTextTone(group, TdTextTone::muted);
        sourceRow->addWidget(group, 1);
    } else {
        // Without a group label nothing else would take up the spare width; the stretch keeps the
        // source chip at the left.
        sourceRow->addStretch(1);
    }
    column->addLayout(sourceRow);

    quantity_ = new NumField(tr("Quantity"), this);
    quantity_->setObjectName(QStringLiteral("entryQuantity"));
    // As wide as its unit asks, up to the sheet's width; a unit too long even then is cut.
    quantity_->setMinimumWidth(kQuantityMinWidth);
    quantity_->setSuffix(entry_->unit);
    quantity_->setRequired(true);
    quantity_->setMin(kMinQuantity);
    quantity_->setMax(NumberLimits::quantity.max);
    quantity_->setAutofocus(true);
    quantity_->setText(Fmt::d2(entry_->quantity));
    // Connected only after the starting text is set, so that filling the field cannot reach
    // refresh() while the table's slot and the save button are still unset.
    connect(quantity_, &NumField::edited, this, [this] { refresh(); });
    column->addWidget(quantity_, 0, Qt::AlignLeft);

    column->addWidget(textLabel(tr("Meal"), TdTextRole::titleSmall));
    // A new meal is only remembered. The nutrients depend on the quantity alone, so no refresh is
    // needed.
    auto* meals = makeChipChoice<MealType>(
        {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}, meal_,
        [](const MealType& m) { return label(m); }, [this](const MealType& m) { meal_ = m; }, this);
    meals->setObjectName(QStringLiteral("entryMeals"));
    column->addWidget(meals);

    dayRow_ = new ListRow(Day::medium(day_), tr("Move to another day"), this);
    dayRow_->setObjectName(QStringLiteral("entryDay"));
    dayRow_->setLeadingIcon(MaterialIcon::calendarToday);
    connect(dayRow_, &ListRow::tapped, this, &EntryForm::chooseDay);
    column->addWidget(dayRow_);

    tableSlot_ = new QVBoxLayout;
    tableSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(tableSlot_);

    // Created here but not added to the form's own column, since the sheet takes it through
    // actions() and places it itself.
    actions_ = new QWidget(this);
    actions_->setObjectName(QStringLiteral("entryActions"));
    auto* buttons = new QVBoxLayout(actions_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    save_ = new QPushButton(tr("Save changes"), actions_);
    save_->setObjectName(QStringLiteral("entrySave"));
    TdTheme::setComponent(save_, TdComponent::filledButton);
    save_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(save_, &QPushButton::clicked, this, &EntryForm::saveRequested);
    buttons->addWidget(save_);
    auto* side = new QHBoxLayout;
    side->setSpacing(12);
    QPushButton* duplicate = outlinedButton(tr("Duplicate"), MaterialIcon::contentCopy, &TdColorScheme::primary,
                                            QStringLiteral("entryDuplicate"));
    connect(duplicate, &QPushButton::clicked, this, &EntryForm::duplicateRequested);
    side->addWidget(duplicate);
    QPushButton* remove =
        outlinedButton(tr("Delete"), MaterialIcon::delete_, &TdColorScheme::error, QStringLiteral("entryDelete"));
    TdTheme::setTextTone(remove, TdTextTone::error);
    connect(remove, &QPushButton::clicked, this, &EntryForm::deleteRequested);
    side->addWidget(remove);
    buttons->addLayout(side);

    // Enter saves, under the button's own rule.
    submitOnEnter(this, [this] {
        if (save_->isEnabled())
            Q_EMIT saveRequested();
    });
    // Comes last because it fills tableSlot_ and enables save_, which must both exist by now.
    refresh();
}

double EntryForm::quantity() const
{
    // A result without a value turns into 0, so callers need just one test, quantity above 0, to
    // tell whether the form can be saved.
    return parseNumberIn(quantity_->text(), NumberLimits::quantity).value_or(0);
}

void EntryForm::refresh()
{
    const double qty = quantity();
    // Deleting a widget also takes it out of its layout, so the slot holds one table at a time. On
    // the first call table_ is null and the delete does nothing.
    delete table_;
    // The stored nutrients are per unit, so they are scaled by the quantity: 0.2 g of protein per
    // gram and a quantity of 150 show 30 g. An unreadable quantity gives a table for 0.
    table_ =
        new NutritionTable(entry_->unitNutrients.scale(qty), StateAccess::appRead().profile.sugarAlcohol, false, this);
    table_->setObjectName(QStringLiteral("entryNutrition"));
    tableSlot_->addWidget(table_);
    save_->setEnabled(qty > 0);
}

void EntryForm::chooseDay()
{
    // The picked day goes into day_ and the row's title together, so the row shows the day that a
    // save would use. The entry keeps its old day until then.
    pickDayOnStateClock(this, day_, [this](const QString& picked) {
        day_ = picked;
        dayRow_->setTitle(Day::medium(day_));
    });
}
