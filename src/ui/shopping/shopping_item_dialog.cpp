/*
 * Builds the shopping item form, fills it from the given item or with blanks, and writes it back
 * to the state on saving. The null or set item pointer decides the title, the starting values,
 * whether the category follows the name, and whether saving creates an object. The fields are the
 * only working copy while the dialog is open, so leaving it by Cancel needs no undo.
 */
#include "ui/shopping/shopping_item_dialog.h"

#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "domain/recipe_scaler/recipe_scaler.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/field_label.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/td_dialog.h"
#include "ui/shopping/shopping_aisles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kContentWidth = 380;

// Appends a label, its edit and a gap to the column and returns the edit, so the order of the
// calls is the order on screen. The label is made from the edit and therefore comes second in the
// code although it stands first in the layout.
QLineEdit* labelledEdit(const QString& label, const QString& text, const QString& name, QVBoxLayout* column,
                        QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    column->addWidget(makeFieldLabel(label, edit, parent));
    column->addWidget(edit);
    column->addSpacing(8);
    return edit;
}

} // namespace

QDialog* editShoppingItem(const QWidget* context, Shared<ShoppingItem> item)
{
    const bool isNew = !item;
    auto* dialog = new TdDialog(context, isNew ? QCoreApplication::translate("ShoppingItemDialog", "Add item")
                                               : QCoreApplication::translate("ShoppingItemDialog", "Edit item"));
    dialog->setObjectName(QStringLiteral("shoppingItemDialog"));

    auto* content = new QWidget(dialog);
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLineEdit* name = labelledEdit(QCoreApplication::translate("ShoppingItemDialog", "Item"),
                                   isNew ? QString() : item->name, QStringLiteral("shoppingItemName"), column, content);
    QLineEdit* quantity =
        labelledEdit(QCoreApplication::translate("ShoppingItemDialog", "Quantity (optional)"),
                     isNew ? QString() : item->quantity, QStringLiteral("shoppingItemQuantity"), column, content);
    auto* category = new DropDownField(QCoreApplication::translate("ShoppingItemDialog", "Category"), content);
    category->setObjectName(QStringLiteral("shoppingItemCategory"));
    category->setItems(shoppingAisles());
    // An item whose category is none of the aisles shows "Other" here, and saving then stores
    // "Other" as its category.
    category->setValue(isNew ? QStringLiteral("Other") : shownAisle(*item));
    column->addWidget(category);
    dialog->setContent(content);

    if (isNew) {
        // Only the user's own pick stops the category following the name; chosen() is not
        // emitted for the updates made here.
        auto picked = std::make_shared<bool>(false);
        // Both handlers hold the same flag through the shared pointer, which outlives this
        // function for as long as the connections do.
        QObject::connect(category, &DropDownField::chosen, dialog, [picked] { *picked = true; });
        // textEdited fires for the user's typing and not for setText(), and each edit works the
        // category out again from the whole text so far.
        QObject::connect(name, &QLineEdit::textEdited, dialog, [picked, category](const QString& text) {
            if (!*picked)
                category->setValue(RecipeScaler::shoppingCategory(text));
        });
    }

    QPushButton* cancel =
        dialog->addButton(QCoreApplication::translate("ShoppingItemDialog", "Cancel"), TdComponent::textButton);
    cancel->setObjectName(QStringLiteral("shoppingItemCancel"));
    QPushButton* save =
        dialog->addButton(QCoreApplication::translate("ShoppingItemDialog", "Save"), TdComponent::filledButton);
    save->setObjectName(QStringLiteral("shoppingItemSave"));
    // Shared by the Save button and Return in either field. The captured pointer keeps an edited
    // item alive while the dialog is open, even if the state drops it meanwhile.
    auto saveAndClose = [dialog, name, quantity, category, item] {
        const QString trimmed = name->text().trimmed();
        if (!trimmed.isEmpty()) {
            Shared<ShoppingItem> target = item;
            // Only a new item gets an object and an id; an existing one is changed through the
            // shared pointer, so its other fields stay as they are.
            if (!target) {
                target = std::make_shared<ShoppingItem>();
                target->id = newId();
            }
            target->name = trimmed;
            target->quantity = quantity->text().trimmed();
            target->category = category->value();
            StateAccess::appRead().saveShoppingItem(target);
        }
        // Reached for a blank name too: a name of three spaces trims to nothing, so the dialog
        // closes without a save.
        dialog->accept();
    };
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, dialog, saveAndClose);
    for (QLineEdit* edit : {name, quantity})
        QObject::connect(edit, &QLineEdit::returnPressed, dialog, saveAndClose);
    dialog->openModal(name);
    return dialog;
}
