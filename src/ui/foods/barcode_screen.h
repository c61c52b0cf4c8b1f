#pragma once
// Turns a typed product barcode into one of the user's foods: the user's own food with that
// code, else the product the barcode service finds, checked in the custom food form. Closes
// with that food (FoodResult), or with nothing on back. There is no camera on
// this platform; the screen says so.
//
// The screen owns its HTTP client (the installed default) and its service. Going back during
// a lookup destroys both with the request in flight; a late answer finds the screen gone.

#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"

#include <memory>

class BarcodeService;
class HttpClient;
class InfoBanner;
class QLineEdit;
class QProgressBar;
class QPushButton;
struct BarcodeProduct;

class BarcodeScreen : public ResultPage<FoodResult> {
    Q_OBJECT
public:
    explicit BarcodeScreen(QWidget* parent = nullptr);
    ~BarcodeScreen() override;

    // Looks up the code in the field; ignored while a lookup runs.
    void lookUp();
    bool isBusy() const { return busy_; }
    // The message under the button, empty when none.
    QString message() const;

private:
    BarcodeService* service();
    void setBusy(bool busy);
    void showMessage(const QString& message, bool aboutCode = false);
    void checkProduct(const BarcodeProduct& product, const QString& code);
    void enterManually();

    std::unique_ptr<HttpClient> client_;
    std::unique_ptr<BarcodeService> service_;
    bool busy_ = false;

    QLineEdit* code_;
    QPushButton* lookUp_;
    QProgressBar* progress_;
    QWidget* messageBox_;
    InfoBanner* message_;
};
