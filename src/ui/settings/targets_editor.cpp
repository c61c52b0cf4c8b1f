/*
 * Lets the user edit the daily targets in number fields and shows at once what the entries add up
 * to. The field texts are the only working state: each edit runs refresh(), which turns them into
 * Targets through the functions of targets_form and rewrites captions, summary and warnings from
 * that one result. Saving goes through submit(), which computes the values in the same way, so the
 * page saves what it last showed. Fields, texts and rows share one index, the order of
 * targetRows().
 */
#include "ui/settings/targets_editor.h"

#include "ui/common/control/num_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The base class is initialised before fields_, so the title is read while the argument is still
// whole; only then is the argument moved. The body must use fields_, not the emptied parameter.
TargetsEditor::TargetsEditor(Fields fields, QWidget* parent)
    : ResultPage(fields.title, parent), fields_(std::move(fields))
{
    setObjectName(QStringLiteral("targetsEditor"));
    auto* body = new PageBody;
    body->column()->setSpacing(16);

    QLabel* intro =
        textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("targetsIntro")}, body);
    intro->setText(tr("These start as calculated recommendations. Any value you change is kept as your "
                      "own until you restore the recommendations."));
    TdTheme::setTextTone(intro, TdTextTone::muted);
    body->addWidget(intro);

    // The fields start from the current targets, not from the recommended ones, so earlier changes
    // show up as customized when the page opens.
    const TargetTexts start = targetTexts(fields_.current);
    for (int i = 0; i < kTargetRowCount; ++i) {
        const TargetRow& row = targetRows()[i];
        auto* field = new NumField(row.label, body);
        field->setObjectName(QStringLiteral("target_") + row.key);
        field->setSuffix(row.suffix);
        field->setMin(row.min);
        field->setMax(row.max);
        field->setRequired(true);
        field->setText(start[i]);
        // refresh() reads every entry of numFields_ and writes to the labels and banners made
        // further down. It must therefore not run before the constructor has finished them, and
        // the starting text is set before this connection is made.
        connect(field, &NumField::edited, this, &TargetsEditor::refresh);
        addField(field);
        numFields_[i] = field;
        body->addWidget(field);
    }

    auto* summary = new QWidget;
    auto* summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(0, 0, 0, 0);
    summaryColumn->setSpacing(8);
    totalCarbs_ = textLabel({}, TdTextRole::bodyMedium,
                            {.wrap = true, .objectName = QStringLiteral("targetsTotalCarbs")}, summary);
    shares_ =
        textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("targetsShares")}, summary);
    // Both banners start without text; refresh() fills them and decides whether they are visible.
    mismatch_ = new InfoBanner({}, MaterialIcon::warning, true, summary);
    mismatch_->setObjectName(QStringLiteral("targetsMismatchWarning"));
    belowFloor_ = new InfoBanner({}, MaterialIcon::warning, true, summary);
    belowFloor_->setObjectName(QStringLiteral("targetsFloorWarning"));
    // The casts give the list one element type; with the mixed pointer types the loop could not
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(totalCarbs_), static_cast<QWidget*>(shares_),
                       static_cast<QWidget*>(mismatch_), static_cast<QWidget*>(belowFloor_)})
        summaryColumn->addWidget(w);
    auto* card = new SectionCard(summary, tr("Summary"));
    card->setObjectName(QStringLiteral("targetsSummary"));
    body->addWidget(card);

    // The two buttons belong together: closer to each other than to the card above.
    auto* buttons = new QWidget;
    auto* buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->setSpacing(8);
    QPushButton* saveButton = makeSaveButton(fields_.saveLabel, buttons);
    saveButton->setObjectName(QStringLiteral("targetsSave"));
    buttonColumn->addWidget(saveButton);

    auto* restoreButton = new QPushButton(tr("Restore recommended targets"), buttons);
    restoreButton->setObjectName(QStringLiteral("targetsRestore"));
    TdTheme::setComponent(restoreButton, TdComponent::outlinedButton);
    setButtonGlyph(restoreButton, MaterialIcon::history, 18, &TdColorScheme::primary);
    connect(restoreButton, &QPushButton::clicked, this, &TargetsEditor::restoreRecommended);
    buttonColumn->addWidget(restoreButton);
    body->addWidget(buttons);

    setBody(body);
    // The first run fills the captions and the summary, which are empty until now, and hides the
    // banners that do not apply.
    refresh();
}

// Collects the raw texts in row order, as targetsInForce() expects them, without checking them.
TargetTexts TargetsEditor::texts() const
{
    TargetTexts texts;
    for (int i = 0; i < kTargetRowCount; ++i)
        texts[i] = numFields_[i]->text();
    return texts;
}

Targets TargetsEditor::valuesInForce() const
{
    return targetsInForce(texts(), fields_.recommended);
}

// Looks the key up among the rows, since the fields are stored by index only. An unknown key gives
// null.
NumField* TargetsEditor::field(const QString& key) const
{
    for (int i = 0; i < kTargetRowCount; ++i) {
        if (targetRows()[i].key == key)
            return numFields_[i];
    }
    return nullptr;
}

void TargetsEditor::refresh()
{
    // One set of values feeds everything below, so captions, totals and warnings cannot disagree.
    // A field without a number counts with its recommended value here.
    const Targets values = valuesInForce();
    for (int i = 0; i < kTargetRowCount; ++i) {
        const TargetRow& row = targetRows()[i];
        numFields_[i]->setCaption(targetCaption(row, values.*row.value, fields_.recommended.*row.value));
    }
    totalCarbs_->setText(totalCarbsText(values));
    shares_->setText(macroSharesText(values));
    const std::optional<QString> mismatch = macroMismatchWarning(values);
    // A banner without a warning is emptied as well as hidden, so no old figures stay in it.
    mismatch_->setText(mismatch.value_or(QString()));
    mismatch_->setVisible(mismatch.has_value());
    const std::optional<QString> floor = calorieFloorWarning(values.kcal, fields_.minKcal);
    belowFloor_->setText(floor.value_or(QString()));
    belowFloor_->setVisible(floor.has_value());
}

// The warnings play no part here: targets below the calorie floor, or macros that do not match the
// calories, are still handed on.
bool TargetsEditor::submit()
{
    finish(valuesInForce());
    return true;
}

void TargetsEditor::restoreRecommended()
{
    // The fields receive the rounded texts, and the values are read back from those. A recommended
    // 143.6 g is written as 144 and would be saved as 144, yet it counts as recommended because it
    // is only 0.4 away.
    const TargetTexts recommended = targetTexts(fields_.recommended);
    for (int i = 0; i < kTargetRowCount; ++i)
        numFields_[i]->setText(recommended[i]);
    // One refresh after the loop brings the captions and the summary in line with all the new
    // texts together.
    refresh();
    toast(this, tr("Recommended values restored. Save to apply."));
}
