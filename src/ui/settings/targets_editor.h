#pragma once
// The page on which the five daily targets are edited against the recommendation. It
// closes with the new Targets on save, or with nothing on Back or Esc; it stores nothing
// itself (the opener does):
//
//     Navigator::of(this)->push(new TargetsEditor({...}), guarded(this, [](std::optional<Targets> t) {..}));
//
// Captions, the summary and the warnings follow every keystroke; the fields' range
// messages show once the user has edited them, and all of them on save (or Enter).

#include "domain/models/targets.h"
#include "ui/common/page/form_page.h"
#include "ui/common/page/result_page.h"
#include "ui/settings/targets_form.h"

#include <array>

class InfoBanner;
class NumField;
class QLabel;
class QPushButton;

class TargetsEditor : public ResultPage<Targets, FormPage> {
    Q_OBJECT
public:
    struct Fields {
        Targets current;     // what the fields start from
        Targets recommended; // shown under changed fields, restored by the restore button
        QString title;
        QString saveLabel;
        double minKcal = 0; // below it a warning shows; saving is still allowed
    };

    explicit TargetsEditor(Fields fields, QWidget* parent = nullptr);

    // The targets the page would save now.
    Targets valuesInForce() const;
    NumField* field(const QString& key) const;

    // Writes the recommendation back into every field; nothing is saved until save().
    void restoreRecommended();

protected:
    bool submit() override;

private:
    TargetTexts texts() const;
    void refresh();

    Fields fields_;
    std::array<NumField*, kTargetRowCount> numFields_{};
    QLabel* totalCarbs_;
    QLabel* shares_;
    InfoBanner* mismatch_;
    InfoBanner* belowFloor_;
};
