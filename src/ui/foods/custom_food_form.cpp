#include "ui/foods/custom_food_form.h"

#include "core/theme.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "ui/common/confirm.h"
#include "ui/common/field_label.h"
#include "ui/common/icon_button.h"
#include "ui/common/info_banner.h"
#include "ui/common/num_field.h"
#include "ui/common/page_body.h"
#include "ui/common/parse_number.h"
#include "ui/common/section_card.h"
#include "ui/common/state_access.h"
#include "ui/common/toast.h"
#include "ui/foods/form_keys.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kProductNote = QStringLiteral("Open Food Facts product data, checked by you");

QString titleFor(bool edit, bool productCheck)
{
    if (edit)
        return QStringLiteral("Edit Food");
    return productCheck ? QStringLiteral("Check Product Details") : QStringLiteral("Create Custom Food");
}

QLabel* textLabel(const QString& text, TdTextRole role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    TdTheme::setTextRole(label, role);
    return label;
}

InfoBanner* productBanner(const BarcodeProduct& product, QWidget* parent)
{
    if (product.missing.isEmpty())
        return new InfoBanner(QStringLiteral("These values came from the Open Food Facts database. Please check "
                                             "them against the package before saving."),
                              MaterialIcon::info, false, parent);
    return new InfoBanner(QStringLiteral("The database had no value for: ") +
                              product.missing.join(QStringLiteral(", ")) +
                              QStringLiteral(". Please fill these in from the package and check the rest."),
                          MaterialIcon::warning, true, parent);
}

std::optional<QString> trimmedOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

CustomFoodForm::CustomFoodForm(std::shared_ptr<const Food> food, std::optional<BarcodeProduct> product,
                               std::optional<QString> barcode, QWidget* parent)
    : Page(titleFor(food != nullptr, product && !food), parent), food_(std::move(food)), product_(std::move(product)),
      barcode_(std::move(barcode))
{
    setObjectName(QStringLiteral("customFoodForm"));
    AppState& state = StateAccess::app(this, [this] { refreshNetCarbs(); });

    if (food_) {
        auto* remove = new IconButton(MaterialIcon::delete_, QStringLiteral("Delete food"), this);
        remove->setObjectName(QStringLiteral("customFoodDelete"));
        connect(remove, &IconButton::clicked, this, &CustomFoodForm::askDelete);
        addBarWidget(remove);
    }

    // Made with its parent at once, so that Tab walks the fields in the order made here.
    auto* body = new PageBody(this);
    body->column()->setSpacing(16);
    auto* keys = new FormKeys(body, [this] { save(); });
    QWidget* column = body->columnWidget();

    if (isProductCheck()) {
        InfoBanner* banner = productBanner(*product_, column);
        banner->setObjectName(QStringLiteral("customFoodBanner"));
        body->addWidget(banner);
    }

    const CustomFoodTexts start = food_              ? customFoodTexts(*food_)
                                  : isProductCheck() ? customFoodTexts(*product_)
                                                     : newCustomFoodTexts();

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
        if (entry.isNumber()) {
            auto* field = new NumField(entry.label, holder);
            field->setSuffix(entry.unit);
            field->setRequired(entry.required);
            field->setMin(*entry.min);
            field->setText(start.value(entry.key));
            connect(field, &NumField::edited, this, &CustomFoodForm::refreshNetCarbs);
            keys->addField(field->lineEdit());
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
            keys->addField(edit);
            textEdits_.insert(entry.key, edit);
            if (entry.key == QLatin1String("serving"))
                edit->setPlaceholderText(QStringLiteral("e.g. 1 bar, ½ cup"));
            if (entry.key == QLatin1String("name")) {
                nameError_ = textLabel(QStringLiteral("Enter a name"), TdTextRole::bodySmall, view);
                nameError_->setObjectName(QStringLiteral("customFoodNameError"));
                TdTheme::setTextTone(nameError_, TdTextTone::error);
                nameError_->hide();
                fieldColumn->addWidget(nameError_);
                connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                    if (!text.trimmed().isEmpty())
                        nameError_->hide();
                });
            }
        }
        view->setObjectName(QStringLiteral("customFoodField_") + entry.key);
        if (inServingRow) {
            // Serving three fifths of the row, weight two fifths; both tops in line.
            servingLayout->addWidget(view, entry.key == QLatin1String("serving") ? 3 : 2, Qt::AlignTop);
        } else {
            body->addWidget(view);
        }
        if (entry.key == QLatin1String("grams")) {
            QLabel* caption = textLabel(QStringLiteral("Enter the values for one serving. Adding the serving weight "
                                                       "lets you log this food in grams or ounces too."),
                                        TdTextRole::bodySmall, column);
            caption->setObjectName(QStringLiteral("customFoodCaption"));
            TdTheme::setTextTone(caption, TdTextTone::muted);
            body->addWidget(caption);
        }
    }

    auto* netCarbs = new QWidget;
    auto* netColumn = new QVBoxLayout(netCarbs);
    netColumn->setContentsMargins(0, 0, 0, 0);
    netColumn->setSpacing(4);
    netCarbs_ = textLabel({}, TdTextRole::titleMedium, netCarbs);
    netCarbs_->setObjectName(QStringLiteral("customFoodNetCarbs"));
    netCarbsNote_ = textLabel({}, TdTextRole::bodySmall, netCarbs);
    netCarbsNote_->setObjectName(QStringLiteral("customFoodNetCarbsNote"));
    TdTheme::setTextTone(netCarbsNote_, TdTextTone::muted);
    netColumn->addWidget(netCarbs_);
    netColumn->addWidget(netCarbsNote_);
    auto* card = new SectionCard(netCarbs, {}, column);
    card->setObjectName(QStringLiteral("customFoodNetCarbsCard"));
    body->addWidget(card);

    favourite_ = new QCheckBox(QStringLiteral("Favourite"), column);
    favourite_->setObjectName(QStringLiteral("customFoodFavourite"));
    TdTheme::setComponent(favourite_, TdComponent::switchToggle);
    favourite_->setChecked(food_ && state.favFoods.contains(food_->id));
    keys->follow(favourite_);
    body->addWidget(favourite_);

    saveButton_ =
        new QPushButton(isProductCheck() ? QStringLiteral("Confirm and save") : QStringLiteral("Save food"), column);
    saveButton_->setObjectName(QStringLiteral("customFoodSave"));
    TdTheme::setComponent(saveButton_, TdComponent::filledButton);
    saveButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(saveButton_, &QPushButton::clicked, this, &CustomFoodForm::save);
    keys->follow(saveButton_);
    body->addWidget(saveButton_);

    setBody(body);
    body->alignWithColumn(appBar()->layout());
    refreshNetCarbs();
}

QWidget* CustomFoodForm::field(const QString& key) const
{
    if (QLineEdit* edit = textEdits_.value(key))
        return edit;
    return numFields_.value(key);
}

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

void CustomFoodForm::refreshNetCarbs()
{
    const SugarAlcoholPolicy policy = StateAccess::appRead().profile.sugarAlcohol;
    const double net = customFoodNutrients(texts()).netCarbs(policy);
    netCarbs_->setText(QStringLiteral("Net carbohydrates: ") + Fmt::d1(net) + QStringLiteral(" g"));
    netCarbsNote_->setText(
        QStringLiteral("Calculated automatically: carbohydrates − fibre") +
        (policy == SugarAlcoholPolicy::none ? QString() : QStringLiteral(" − sugar alcohols under your setting")) +
        QStringLiteral("."));
}

bool CustomFoodForm::validate()
{
    // Every field shows its own message, not only the first one that is wrong.
    bool valid = !text(QStringLiteral("name")).trimmed().isEmpty();
    nameError_->setVisible(!valid);
    for (const CustomFoodField& entry : customFoodFields()) {
        if (NumField* number = numFields_.value(entry.key))
            valid = number->validate() && valid;
    }
    return valid;
}

Food CustomFoodForm::built() const
{
    const CustomFoodTexts values = texts();
    Food out;
    out.id = food_ ? food_->id : QStringLiteral("c:") + newId();
    out.name = values.value("name").trimmed();
    out.brand = trimmedOrNone(values.value("brand"));
    out.basis = customFoodNutrients(values);
    out.basisLabel = trimmedOrNone(values.value("serving")).value_or(QStringLiteral("1 serving"));
    out.basisGrams = parseNumber(values.value("grams"));
    if (isProductCheck())
        out.source = DataSource::estimated;
    else if (food_)
        out.source = food_->source;
    out.barcode = barcode_ ? barcode_ : food_ ? food_->barcode : std::nullopt;
    if (isProductCheck())
        out.sourceNote = kProductNote;
    else if (food_)
        out.sourceNote = food_->sourceNote;
    return out;
}

void CustomFoodForm::save()
{
    if (!validate())
        return;
    const Nutrients nutrients = customFoodNutrients(texts());
    if (nutrients.fibre() > nutrients.carbs()) {
        toast(this, QStringLiteral("Fibre cannot be more than total carbohydrates."));
        return;
    }
    if (nutrients.erythritol() > nutrients.sugarAlcohols()) {
        toast(this, QStringLiteral("Erythritol cannot be more than total sugar alcohols."));
        return;
    }
    auto food = std::make_shared<Food>(built());
    AppState& state = StateAccess::appRead();
    state.saveCustomFood(food);
    if (favourite_->isChecked() != state.favFoods.contains(food->id))
        state.toggleFavFood(food->id);
    finish(food);
}

void CustomFoodForm::askDelete()
{
    if (!food_)
        return;
    confirm(this, QStringLiteral("Delete"),
            QStringLiteral("It will be removed from your foods. Meals you already logged keep their values."),
            QStringLiteral("Delete this food?"), {.destructive = true}, [this](bool yes) {
                if (!yes || !isVisible())
                    return;
                StateAccess::appRead().deleteCustomFood(*food_);
                back();
            });
}
