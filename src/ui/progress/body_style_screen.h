#pragma once
// Chooses the body-style picture that looks most like the user now. Stores nothing: it
// closes with the chosen style, and the opener stores it (chooseBodyStyle below does both).

#include "domain/models/enums.h"
#include "ui/common/page/result_page.h"

#include <optional>

class BodyStylePicker;
class QPushButton;
class QWidget;

class BodyStyleScreen : public ResultPage<BodyStyle> {
    Q_OBJECT
public:
    BodyStyleScreen(Sex sex, std::optional<BodyStyle> style, QWidget* parent = nullptr);

    BodyStylePicker* picker() const { return picker_; }
    QPushButton* saveButton() const { return save_; }

private:
    void select(BodyStyle style);

    std::optional<BodyStyle> selected_;
    BodyStylePicker* picker_;
    QPushButton* save_;
};

// Opens the screen over `opener` for the profile's sex and current style; a style that
// comes back while `opener` exists is stored by storeBodyStyle.
void chooseBodyStyle(QWidget* opener);
