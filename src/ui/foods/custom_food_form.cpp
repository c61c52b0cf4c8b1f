/*
 * Builds the form from the table in customFoodFields and turns what was typed into a Food. Each
 * entry becomes a number field or a text edit, kept by key in numFields_ or textEdits_; texts()
 * collects them again, and that one set feeds the net carbohydrates card, the checks in submit and
 * built(). Which of food_ and product_ is set decides the title, the starting texts, the banner
 * and the source recorded in the food, with food_ winning if both are. The stored foods change
 * only when submit saves or askDelete gets its yes.
 */
#include "ui/foods/custom_food_form.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString productNote()
{
    return CustomFoodForm::tr("Open Food Facts product data, checked by you");
}

// Editing wins over a product check, the same order as in isProductCheck, which the constructor
// cannot use yet because the title is needed before the members are set.
QString titleFor(bool edit, bool productCheck)
{
    if (edit)
        return CustomFoodForm::tr("Edit Food");
    return productCheck ? CustomFoodForm::tr("Check Product Details") : CustomFoodForm::tr("Create Custom Food");
}

// With nothing missing the banner is a plain note. Otherwise it turns into a warning that names
// the gaps, so that the user does not take an empty field for a checked value.
InfoBanner* productBanner(const BarcodeProduct& product, QWidget* parent)
{
    if (product.missing.isEmpty())
        return new InfoBanner(CustomFoodForm::tr("These values came from the Open Food Facts database. Please check "
                                                 "them against the package before saving."),
                              MaterialIcon::info, false, parent);
    return new InfoBanner(CustomFoodForm::tr("The database had no value for: %1. Please fill these in from the package "
                                             "and check the rest.")
                              .arg(product.missing.join(QStringLiteral(", "))),
                          MaterialIcon::warning, true, parent);
}

// Keeps blank input from being stored as an empty text: "  " gives no value, " Oats " gives
// "Oats".
std::optional<QString> trimmedOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

// The base class is initialised first, so titleFor still sees food and product before they are
// moved from. In the body the parameters are spent; use food_, product_ and barcode_ there.
CustomFoodForm::CustomFoodForm(std::shared_ptr<const Food> food, std::optional<BarcodeProduct> product,
                               std::optional<QString> barcode, QWidget* parent)
    : ResultPage(titleFor(food != nullptr, product && !food), parent), food_(std::move(food)),
      product_(std::move(product)), barcode_(std::move(barcode))
{
    setObjectName(QStringLiteral("customFoodForm"));
    // The refresh is passed along because the net carbohydrates depend on the sugar alcohol
    // setting in the state as well as on the fields.
    AppState& state = StateAccess::app(this, [this] { refreshNetCarbs(); });

    if (food_) {
        auto* remove = new IconButton(MaterialIcon::delete_, tr("Delete food"), this);
        remove->setObjectName(QStringLiteral("customFoodDelete"));
        connect(remove, &IconButton::clicked, this, &CustomFoodForm::askDelete);
        addBarWidget(remove);
    }

    // Made with its parent at once, so that Tab walks the fields in the order made here.
    auto* body = new PageBody(this);
    body->column()->setSpacing(16);
    QWidget* column = body->columnWidget();

    if (isProductCheck()) {
        InfoBanner* banner = productBanner(*product_, column);
        banner->setObjectName(QStringLiteral("customFoodBanner"));
        body->addWidget(banner);
    }

    const CustomFoodTexts start = food_              ? customFoodTexts(*food_)
                                  : isProductCheck() ? customFoodTexts(*product_)
                                                     : newCustomFoodTexts();

    // Serving and grams share one row, made when the first of them comes up in the table and
    // reused for the second. The row therefore sits at the place of the first.
    QWidget* servingRow = nullptr;
    QHBoxLayout* servingLayout = nullptr;
    for (const CustomFoodField& entry : customFoodFields()) {
        const bool inServingRow = entry.key == QLatin1String("serving") || entry.key == QLatin1String("grams");
        if (inServingRow && !servingRow) {
            servingRow = new QWidget(column);
            servingRow->setObjectName(QStringLiteral("customFoodServingRow"));
            servingLayout = new QHBoxLayout(servingRow);
            servingLayout->setContentsMargins(0, 0, 0, 0);
            servingLayout->setSpacing(12);
            body->addWidget(servingRow);
        }
        QWidget* holder = inServingRow ? servingRow : column;
        QWidget* view = nullptr;
        // entry.range is read without a test, so a number entry in the table must have one.
        if (entry.isNumber()) {
            auto* field = new NumField(entry.label, holder);
            field->setSuffix(entry.unit);
            field->setRequired(entry.required);
            field->setMin(entry.range->min);
            field->setMax(entry.range->max);
            field->setText(start.value(entry.key));
            connect(field, &NumField::edited, this, &CustomFoodForm::refreshNetCarbs);
            addField(field);
            // A key goes into just one of the two maps; field() and text() look in textEdits_
            // first and then here.
            numFields_.insert(entry.key, field);
            view = field;
        } else {
            view = new QWidget(holder);
            auto* fieldColumn = new QVBoxLayout(view);
            fieldColumn->setContentsMargins(0, 0, 0, 0);
            fieldColumn->setSpacing(6);
            auto* edit = new QLineEdit(view);
            edit->setObjectName(QStringLiteral("customFoodEdit_") + entry.key);
            edit->setText(start.value(entry.key));
            fieldColumn->addWidget(makeFieldLabel(entry.label, edit, view));
            fieldColumn->addWidget(edit);
            textEdits_.insert(entry.key, edit);
            if (entry.key == QLatin1String("serving"))
                edit->setPlaceholderText(tr("e.g. 1 bar, ½ cup"));
            if (entry.key == QLatin1String("name")) {
                // checkName uses nameMessage_ without a null test. That holds because the check is
                // added in this same branch, after the message is made.
                nameMessage_ = std::make_unique<FieldMessage>(edit, view, QStringLiteral("customFoodNameError"));
                fieldColumn->addWidget(nameMessage_->label());
                // Typing can only clear the error, not raise it, so an untouched or half-typed
                // name is not marked before the check runs.
                connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                    if (!text.trimmed().isEmpty())
                        nameMessage_->setError({});
                });
                addCheck([this] { return checkName(); });
            }
        }
        view->setObjectName(QStringLiteral("customFoodField_") + entry.key);
        if (inServingRow) {
            // Serving three fifths of the row, weight two fifths; both tops in line.
            servingLayout->addWidget(view, entry.key == QLatin1String("serving") ? 3 : 2, Qt::AlignTop);
        } else {
            body->addWidget(view);
        }
        // The row is already in the body by now, so the caption lands below it at full width.
        if (entry.key == QLatin1String("grams")) {
            QLabel* caption = textLabel(tr("Enter the values for one serving. Adding the serving weight "
                                           "lets you log this food in grams or ounces too."),
                                        TdTextRole::bodySmall,
                                        {.wrap = true, .objectName = QStringLiteral("customFoodCaption")}, column);
            TdTheme::setTextTone(caption, TdTextTone::muted);
            body->addWidget(caption);
        }
    }

    auto* netCarbs = new QWidget;
    auto* netColumn = new QVBoxLayout(netCarbs);
    netColumn->setContentsMargins(0, 0, 0, 0);
    netColumn->setSpacing(4);
    netCarbs_ = textLabel({}, TdTextRole::titleMedium,
                          {.wrap = true, .objectName = QStringLiteral("customFoodNetCarbs")}, netCarbs);
    netCarbsNote_ = textLabel({}, TdTextRole::bodySmall,
                              {.wrap = true, .objectName = QStringLiteral("customFoodNetCarbsNote")}, netCarbs);
    TdTheme::setTextTone(netCarbsNote_, TdTextTone::muted);
    netColumn->addWidget(netCarbs_);
    netColumn->addWidget(netCarbsNote_);
    auto* card = new SectionCard(netCarbs, {}, column);
    card->setObjectName(QStringLiteral("customFoodNetCarbsCard"));
    body->addWidget(card);

    // A food that is not yet stored has no id, so its switch starts off. Flipping the switch
    // changes nothing in the state until submit.
    favourite_ = new SwitchRow(tr("Favourite"), {}, food_ && state.favFoods.contains(food_->id), column);
    favourite_->setObjectName(QStringLiteral("customFoodFavourite"));
    body->addWidget(favourite_);

    QPushButton* saveButton = makeSaveButton(isProductCheck() ? tr("Confirm and save") : tr("Save food"), column);
    saveButton->setObjectName(QStringLiteral("customFoodSave"));
    saveButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    body->addWidget(saveButton);

    setBody(body);
    // Fills the two labels for the starting texts; it has to come after both have been made.
    refreshNetCarbs();
}

// Gives null for a key that is in neither map, since QHash::value returns a default pointer.
QWidget* CustomFoodForm::field(const QString& key) const
{
    if (QLineEdit* edit = textEdits_.value(key))
        return edit;
    return numFields_.value(key);
}

// Returns the raw text, untrimmed, and an empty one for an unknown key; checkName and built() do
// their own trimming.
QString CustomFoodForm::text(const QString& key) const
{
    if (const QLineEdit* edit = textEdits_.value(key))
        return edit->text();
    const NumField* number = numFields_.value(key);
    return number ? number->text() : QString();
}

CustomFoodTexts CustomFoodForm::texts() const
{
    CustomFoodTexts out;
    for (const CustomFoodField& entry : customFoodFields())
        out.insert(entry.key, text(entry.key));
    return out;
}

// Works from the texts on screen, not from food_, so the figure follows each edit before anything
// is saved. The note under it changes with the policy, to name what was subtracted.
void CustomFoodForm::refreshNetCarbs()
{
    const SugarAlcoholPolicy policy = StateAccess::appRead().profile.sugarAlcohol;
    const double net = customFoodNutrients(texts()).netCarbs(policy);
    netCarbs_->setText(tr("Net carbohydrates: %1 g").arg(Fmt::d1(net)));
    netCarbsNote_->setText(
        policy == SugarAlcoholPolicy::none
            ? tr("Calculated automatically: carbohydrates − fibre.")
            : tr("Calculated automatically: carbohydrates − fibre − sugar alcohols under your setting."));
}

bool CustomFoodForm::checkName()
{
    const bool named = !text(QStringLiteral("name")).trimmed().isEmpty();
    nameMessage_->setError(named ? QString() : tr("Enter a name"));
    return named;
}

// Makes a fresh Food from the fields and copies from food_ only what the form does not show: id,
// source, source note and, if none was passed in, the barcode.
Food CustomFoodForm::built() const
{
    const CustomFoodTexts values = texts();
    Food out;
    // An edited food keeps its id, so its entry in favFoods still applies. For a new one each call
    // makes another id, so submit builds once and uses that object throughout.
    out.id = food_ ? food_->id : QStringLiteral("c:") + newId();
    out.name = values.value("name").trimmed();
    out.brand = trimmedOrNone(values.value("brand"));
    out.basis = customFoodNutrients(values);
    // A blank serving is stored as "1 serving", so the label is not left empty.
    out.basisLabel = trimmedOrNone(values.value("serving")).value_or(tr("1 serving"));
    out.basisGrams = parseNumber(values.value("grams"));
    // A checked product is marked as estimated and an edited food keeps its source; a food typed
    // from scratch keeps the default of Food.
    if (isProductCheck())
        out.source = DataSource::estimated;
    else if (food_)
        out.source = food_->source;
    // The barcode passed to the constructor comes first, then that of the edited food, else none.
    out.barcode = barcode_ ? barcode_ : food_ ? food_->barcode : std::nullopt;
    if (isProductCheck())
        out.sourceNote = productNote();
    else if (food_)
        out.sourceNote = food_->sourceNote;
    return out;
}

// Both rules compare a part with its total, and equal values pass: 5 g fibre in 5 g carbohydrates
// is accepted, 6 g in 5 g is refused. A refusal returns before anything is stored, so the page
// stays open with the input intact.
bool CustomFoodForm::submit()
{
    const Nutrients nutrients = customFoodNutrients(texts());
    if (nutrients.fibre() > nutrients.carbs()) {
        toast(this, tr("Fibre cannot be more than total carbohydrates."));
        return false;
    }
    if (nutrients.erythritol() > nutrients.sugarAlcohols()) {
        toast(this, tr("Erythritol cannot be more than total sugar alcohols."));
        return false;
    }
    auto food = std::make_shared<Food>(built());
    AppState& state = StateAccess::appRead();
    state.saveCustomFood(food);
    // The state only offers a toggle, so it is called just when the switch and the state differ.
    // With the switch on and the food already a favourite, a call would remove it.
    if (favourite_->isChecked() != state.favFoods.contains(food->id))
        state.toggleFavFood(food->id);
    finish(food);
    return true;
}

// Does nothing in the new and product check modes, where no stored food exists.
void CustomFoodForm::askDelete()
{
    if (!food_)
        return;
    confirm(this, tr("Delete"), tr("It will be removed from your foods. Meals you already logged keep their values."),
            tr("Delete this food?"), {.destructive = true}, [this](bool yes) {
                // The answer comes later through a callback, so the page may no longer be on show
                // by then; in that case the food is kept.
                if (!yes || !isVisible())
                    return;
                StateAccess::appRead().deleteCustomFood(*food_);
                back();
            });
}
