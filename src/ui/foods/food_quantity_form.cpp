/*
 * Builds a widget that turns one food, a quantity and a unit into a diary entry. The constructor
 * lays out the controls, and their changes end in refresh(), which reads the quantity text again
 * and renews the heading, the nutrients and the button. confirm() reads the same state and emits
 * the entry without storing it. The chosen unit is kept as an index into units_, which is filled
 * once at construction.
 */
#include "ui/foods/food_quantity_form.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/nutrition/source_chip.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kQuantityWidth = 110;
constexpr double kMinQuantity = 0.01;

} // namespace

// units_ is worked out from food_ and not from the parameter, which has been moved from by then;
// this needs food_ declared before units_. The list must hold at least one unit, as its first one
// is read below.
FoodQuantityForm::FoodQuantityForm(Food food, QString day, MealType meal, bool returnOnly, QWidget* parent)
    : QWidget(parent), food_(std::move(food)), day_(std::move(day)), meal_(meal), returnOnly_(returnOnly),
      units_(unitsFor(food_))
{
    setObjectName(QStringLiteral("foodQuantityForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* name =
        textLabel(food_.name, TdTextRole::titleLarge, {.wrap = true, .objectName = QStringLiteral("quantityFoodName")});
    column->addWidget(name);

    auto* sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(8);
    sourceRow->addWidget(new SourceChip(food_.source, this));
    if (food_.brand && !food_.brand->isEmpty())
        sourceRow->addWidget(
            textLabel(*food_.brand, TdTextRole::bodySmall, {.objectName = QStringLiteral("quantityBrand")}), 1);
    else
        sourceRow->addStretch(1);
    column->addLayout(sourceRow);

    auto* amountRow = new QHBoxLayout;
    amountRow->setSpacing(12);
    quantity_ = new NumField(tr("Quantity"), this);
    quantity_->setObjectName(QStringLiteral("quantityField"));
    quantity_->setFixedWidth(kQuantityWidth);
    quantity_->setRequired(true);
    quantity_->setMin(kMinQuantity);
    quantity_->setMax(NumberLimits::quantity.max);
    quantity_->setAutofocus(true);
    quantity_->setText(Fmt::d2(units_.first().defaultQuantity));
    // Connected after the first text is set: refresh() needs the heading, the table slot and the
    // button, which are built further down.
    connect(quantity_, &NumField::edited, this, [this] { refresh(); });
    amountRow->addWidget(quantity_, 0, Qt::AlignTop);

    unit_ = new DropDownField(tr("Unit"), this);
    unit_->setObjectName(QStringLiteral("unitField"));
    std::vector<DropDownField::Item> items;
    // Keyed by position: two measures may share a label.
    for (int i = 0; i < units_.size(); ++i)
        items.push_back({QString::number(i), units_[i].label});
    unit_->setItems(items);
    connect(unit_, &DropDownField::chosen, this, &FoodQuantityForm::chooseUnit);
    amountRow->addWidget(unit_, 1, Qt::AlignTop);
    column->addLayout(amountRow);

    // Without the chips meal_ keeps the value passed in, and the entry still carries it.
    if (!returnOnly_) {
        auto* meals = makeChipChoice<MealType>(
            {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}, meal_,
            [](const MealType& m) { return label(m); },
            [this](const MealType& m) {
                meal_ = m;
                refresh();
            },
            this);
        meals->setObjectName(QStringLiteral("quantityMeals"));
        column->addWidget(meals);
    }

    heading_ =
        textLabel(QString(), TdTextRole::titleSmall, {.wrap = true, .objectName = QStringLiteral("quantityHeading")});
    column->addWidget(heading_);
    // Holds the table's place between the heading and the source note, as refresh() puts in a new
    // table each time.
    tableSlot_ = new QVBoxLayout;
    tableSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(tableSlot_);

    if (food_.sourceNote && !food_.sourceNote->isEmpty()) {
        auto* note = textLabel(tr("Source: %1").arg(*food_.sourceNote), TdTextRole::bodySmall,
                               {.wrap = true, .objectName = QStringLiteral("quantitySourceNote")});
        TdTheme::setTextTone(note, TdTextTone::muted);
        column->addWidget(note);
    }

    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("quantityConfirm"));
    TdTheme::setComponent(confirm_, TdComponent::filledButton);
    confirm_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(confirm_, &QPushButton::clicked, this, &FoodQuantityForm::confirm);
    submitOnEnter(this, [this] { confirm(); });

    refresh();
}

double FoodQuantityForm::quantity() const
{
    // 0 stands for no usable quantity: refresh() disables the button on it and confirm() stops.
    return parseNumberIn(quantity_->text(), NumberLimits::quantity).value_or(0);
}

void FoodQuantityForm::chooseUnit(const QString& key)
{
    bool ok = false;
    // toInt gives 0 on failure, which is also a valid position, so `ok` has to tell the two apart.
    const int index = key.toInt(&ok);
    if (!ok || index < 0 || index >= units_.size())
        return;
    // Set before the text, so that a refresh caused by the new text already counts in the new
    // unit.
    unitIndex_ = index;
    // The unit's own default replaces what was typed: 250 g is no sensible number of ounces.
    quantity_->setText(Fmt::d2(units_[index].defaultQuantity));
    refresh();
}

void FoodQuantityForm::refresh()
{
    const FoodUnit& unit = units_[unitIndex_];
    const double qty = quantity();
    // A unit with a weight takes the nutrients of that many grams; one without takes the basis as
    // one unit. With a unit of 28 g and a quantity of 2, the nutrients of 28 g are doubled and the
    // heading says 56 g.
    const Nutrients perUnit = unit.grams ? food_.forGrams(*unit.grams) : food_.basis;

    heading_->setText(unit.grams ? tr("Nutrition for this quantity (%1 g)").arg(Fmt::d1(*unit.grams * qty))
                                 : tr("Nutrition for this quantity"));

    // Deleting the widget also takes it out of tableSlot_. On the first call the pointer is null
    // and the delete does nothing.
    delete table_;
    table_ = new NutritionTable(perUnit.scale(qty), StateAccess::appRead().profile.sugarAlcohol, true, this);
    table_->setObjectName(QStringLiteral("quantityNutrition"));
    tableSlot_->addWidget(table_);

    confirm_->setText(returnOnly_ ? tr("Use this quantity") : tr("Add to %1").arg(label(meal_)));
    confirm_->setEnabled(qty > 0);
}

void FoodQuantityForm::confirm()
{
    const double qty = quantity();
    // Enter reaches here too, so the button's rule is checked again.
    if (!(qty > 0))
        return;
    const AppState& state = StateAccess::appRead();
    // The quantity goes along as a count of the chosen unit, not converted to grams here.
    Q_EMIT confirmed(state.makeFoodEntry(food_, units_[unitIndex_], meal_, day_, qty));
}
