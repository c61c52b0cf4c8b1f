#pragma once
// A row of one-shot chips ("Create Custom Food", "Scan Barcode"): each runs its action when
// tapped and is never selected. A chip may lead with an 18-pixel glyph in the primary colour.
// Space presses the focused chip.

#include "ui/common/private/chip_row.h"
#include "ui/common/text_icon/material_icon.h"

#include <optional>

struct ActionChip {
    QString label;
    std::optional<MaterialIcon> icon;
    std::function<void()> action;
};

class ActionChips : public ChipRow {
    Q_OBJECT
public:
    explicit ActionChips(std::vector<ActionChip> chips, ChipFlow flow = ChipFlow::wrap, QWidget* parent = nullptr);

Q_SIGNALS:
    // After the chip's action has run.
    void triggered(int index);

protected:
    void chipClicked(int index) override;

private:
    std::vector<std::function<void()>> actions_;
};
