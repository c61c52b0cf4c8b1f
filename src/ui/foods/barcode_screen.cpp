/*
 * Turns a typed code into a food in stages. lookUp refuses an invalid code, then searches the
 * user's own foods, and only then asks the service, whose product goes to CustomFoodForm for
 * checking; a food from either route ends in finish. Once the code has passed, busy_ stays set for
 * the whole run, the form included, and blocks a second one, so a path that ends without a food
 * has to clear it. Messages share one box with the manual entry button, which therefore shows only
 * when there is a message.
 */
#include "ui/foods/barcode_screen.h"

#include "data/app_state/app_state.h"
#include "data/services/barcode_service.h"
#include "data/services/http_client.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/control/field_icon.h"
#include "ui/common/control/field_label.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/foods/custom_food_form.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* iconButton(const QString& text, MaterialIcon icon, TdComponent component, ThemeColor glyph,
                        QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    TdTheme::setComponent(button, component);
    setButtonGlyph(button, icon, 18, glyph);
    return button;
}

} // namespace

BarcodeScreen::BarcodeScreen(QWidget* parent) : ResultPage(tr("Scan Barcode"), parent)
{
    setObjectName(QStringLiteral("barcodeScreen"));
    auto* body = new PageBody(this);
    body->column()->setSpacing(16);
    QWidget* column = body->columnWidget();

    body->addWidget(new InfoBanner(tr("On this device, type the number printed under the barcode."), MaterialIcon::info,
                                   false, column));

    auto* field = new QWidget(column);
    auto* fieldColumn = new QVBoxLayout(field);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->setSpacing(6);
    code_ = new QLineEdit(field);
    code_->setObjectName(QStringLiteral("barcodeCode"));
    // Only a hint: letters must get in, so that the lookup can refuse them with its message.
    code_->setInputMethodHints(Qt::ImhDigitsOnly);
    addLeadingFieldIcon(code_, MaterialIcon::barcode, tr("Barcode"));
    fieldColumn->addWidget(makeFieldLabel(tr("Barcode number"), code_, field));
    fieldColumn->addWidget(code_);
    body->addWidget(field);
    connect(code_, &QLineEdit::returnPressed, this, &BarcodeScreen::lookUp);

    lookUp_ = iconButton(tr("Look up product"), MaterialIcon::search, TdComponent::filledButton,
                         &TdColorScheme::onPrimary, column);
    lookUp_->setObjectName(QStringLiteral("barcodeLookUp"));
    lookUp_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(lookUp_, &QPushButton::clicked, this, &BarcodeScreen::lookUp);
    body->addWidget(lookUp_);

    progress_ = new QProgressBar(column);
    progress_->setObjectName(QStringLiteral("barcodeProgress"));
    progress_->setRange(0, 0); // running, with no known end
    progress_->setTextVisible(false);
    progress_->setMaximumHeight(4);
    progress_->hide();
    body->addWidget(progress_);

    messageBox_ = new QWidget(column);
    messageBox_->setObjectName(QStringLiteral("barcodeMessage"));
    auto* messageColumn = new QVBoxLayout(messageBox_);
    messageColumn->setContentsMargins(0, 0, 0, 0);
    messageColumn->setSpacing(12);
    message_ = new InfoBanner({}, MaterialIcon::warning, true, messageBox_);
    messageColumn->addWidget(message_);
    QPushButton* manual = iconButton(tr("Enter manually"), MaterialIcon::edit, TdComponent::outlinedButton,
                                     &TdColorScheme::primary, messageBox_);
    manual->setObjectName(QStringLiteral("barcodeEnterManually"));
    connect(manual, &QPushButton::clicked, this, &BarcodeScreen::enterManually);
    messageColumn->addWidget(manual, 0, Qt::AlignLeft);
    messageBox_->hide();
    body->addWidget(messageBox_);

    QLabel* caption =
        textLabel(tr("Product information comes from Open Food Facts, a volunteer database. "
                     "The barcode number is the only thing sent. You always review the "
                     "values before a food is added."),
                  TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("barcodeCaption")}, column);
    TdTheme::setTextTone(caption, TdTextTone::muted);
    body->addWidget(caption);

    setBody(body);
    setFocusProxy(code_);
}

// The service goes before its client, and a request still in flight dies with the client.
BarcodeScreen::~BarcodeScreen()
{
    service_.reset();
    client_.reset();
}

// Asks isHidden rather than isVisible, since isVisible is also false while the screen itself is
// not on show, although a message is set.
QString BarcodeScreen::message() const
{
    return messageBox_->isHidden() ? QString() : message_->text();
}

// Makes the client and the service at the first lookup that needs them and keeps them for later
// ones. Without an installed client it returns null, so callers must test the result, and the next
// call tries again.
BarcodeService* BarcodeScreen::service()
{
    if (!service_) {
        client_ = HttpClient::createDefault();
        if (client_)
            service_ = std::make_unique<BarcodeService>(*client_);
    }
    return service_.get();
}

// The code field stays enabled, so Enter can still call lookUp during a request and the text may
// change under it.
void BarcodeScreen::setBusy(bool busy)
{
    busy_ = busy;
    lookUp_->setEnabled(!busy);
    progress_->setVisible(busy);
}

// An empty message hides the whole box, manual entry button included, and clears the field's
// description, so showMessage({}) leaves nothing of the last lookup.
void BarcodeScreen::showMessage(const QString& message, bool aboutCode)
{
    message_->setText(message);
    messageBox_->setVisible(!message.isEmpty());
    // A message about the typed code also describes its field, where the focus goes back.
    code_->setAccessibleDescription(aboutCode ? message : QString());
    announce(this, message);
}

void BarcodeScreen::lookUp()
{
    if (busy_) // Enter in the field while the button is disabled
        return;
    const QString code = code_->text().trimmed();
    if (!BarcodeService::isValidCode(code)) {
        showMessage(BarcodeLookupException::invalidCodeMessage(), true);
        return;
    }
    setBusy(true);
    showMessage({});

    // Own foods come first, so a product saved once with its code is found again with no request.
    // The first match wins, and a food without a barcode matches nothing. The comparison is of
    // text: 0123 and 123 would differ.
    for (const Shared<Food>& food : StateAccess::appRead().customFoods) {
        if (food->barcode == code) {
            finish(food);
            return;
        }
    }

    BarcodeService* lookup = service();
    if (!lookup) { // no client installed: as good as no connection
        setBusy(false);
        showMessage(BarcodeLookupException::unreachableMessage());
        return;
    }
    // Both callbacks are guarded because the answer can come after the screen is gone. The code is
    // captured by value, so the food gets the number that was looked up even if the field has been
    // edited since.
    lookup->lookup(code,
                   guarded(this,
                           [this, code](const std::optional<BarcodeProduct>& product) {
                               // No product here means that the lookup worked but the database
                               // does not know the code; failures come to the other callback.
                               if (product) {
                                   // busy_ stays on while the form is open; checkProduct clears it
                                   // if no food comes back.
                                   checkProduct(*product, code);
                                   return;
                               }
                               setBusy(false);
                               showMessage(tr("That product isn't in the database. You can enter it manually from the "
                                              "package."));
                           }),
                   guarded(this, [this](const BarcodeLookupException& failure) {
                       setBusy(false);
                       showMessage(failure.message());
                   }));
}

// The null food puts the form in its product check mode, and the code goes along to be stored as
// the new food's barcode.
void BarcodeScreen::checkProduct(const BarcodeProduct& product, const QString& code)
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator) {
        setBusy(false);
        return;
    }
    // The optional is empty when the form closes without a result, and the food inside it is
    // tested for null as well. In both cases the screen is freed for another code.
    navigator->push(new CustomFoodForm(nullptr, product, code), guarded(this, [this](std::optional<FoodResult> food) {
                        if (food && *food)
                            finish(*food);
                        else
                            setBusy(false);
                    }));
}

// busy_ needs no change here: the button shows only with a message, and lookUp hides the message
// when it sets busy_. If the form gives no food, the screen and its message stay as they were.
void BarcodeScreen::enterManually()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new CustomFoodForm, guarded(this, [this](std::optional<FoodResult> food) {
                            if (food && *food)
                                finish(*food);
                        }));
}
