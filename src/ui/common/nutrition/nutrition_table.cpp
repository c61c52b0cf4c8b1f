#include "ui/common/nutrition/nutrition_table.h"

#include "core/units.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString grams(double x)
{
    return NutritionTable::tr("%1 g").arg(Fmt::d1(x));
}

// An amount a source may leave out: "Not reported" when absent, else the number and unit,
// marked when some part of a total had no figure for it.
QString optionalAmount(const Nutrients& n, const std::optional<double>& value, const QString& unit, const QString& name,
                       bool whole)
{
    if (!value)
        return NutritionTable::tr("Not reported");
    const QString text =
        NutritionTable::tr("%1 %2", "amount and unit").arg(whole ? Fmt::thousands(*value) : Fmt::d1(*value), unit);
    if (n.incomplete().contains(name))
        return NutritionTable::tr("%1 (incomplete)").arg(text);
    return text;
}

// A row's amount, on one line at the right. A plain label measures each new text three
// times over (its preferred, least and one-line sizes, all the same for a line that never
// wraps), and a table shows twelve new amounts at every change of its figures: this one
// measures a text once, as a plain label does.
class NutritionValueLabel : public QLabel {
public:
    explicit NutritionValueLabel(QWidget* parent) : QLabel(parent) {}

    QSize sizeHint() const override { return oneLineSize(); }
    QSize minimumSizeHint() const override { return oneLineSize(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            measured_ = QSize();
        QLabel::changeEvent(event);
    }

private:
    QSize oneLineSize() const
    {
        ensurePolished(); // the theme gives the font at the polish
        if (!measured_.isValid() || measuredText_ != text()) {
            // The box a plain label lays its text out in when it prefers no width; its
            // centring is left out, as it does, all that counts being the size.
            const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
            const QSize text = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, this->text()).size();
            const QMargins m = contentsMargins();
            measured_ = (text + QSize(2 * margin() + m.left() + m.right(), 2 * margin() + m.top() + m.bottom()))
                            .expandedTo(minimumSize());
            measuredText_ = this->text();
        }
        return measured_;
    }

    mutable QSize measured_;
    mutable QString measuredText_;
};

// One row with its rule underneath, in outline-variant at 60 %.
class NutritionRowView : public QWidget {
public:
    NutritionRowView(const NutritionRow& row, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("nutritionRow"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(row.indented ? NutritionTable::indent : 0, 7, 0, 7 + 1);
        layout->setSpacing(12);
        layout->addWidget(
            textLabel(row.label, row.indented ? TdTextRole::bodyMedium : TdTextRole::titleSmall, {.wrap = true}, this),
            1);
        value_ = new NutritionValueLabel(this);
        value_->setObjectName(QStringLiteral("nutritionValue"));
        value_->setTextFormat(Qt::PlainText);
        value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TdTheme::setTextRole(value_, TdTextRole::bodyMedium);
        layout->addWidget(value_);
        makeAccessibleLeaf(this, QAccessible::StaticText);
        setRow(row);
    }

    // The label stays; the rows of a table are always the same twelve.
    void setRow(const NutritionRow& row)
    {
        value_->setText(row.value);
        setAccessibleName(NutritionTable::tr("%1: %2", "a nutrient and its amount").arg(row.label, row.value));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor rule = TdTheme::colors().outlineVariant;
        rule.setAlphaF(rule.alphaF() * 0.6);
        p.fillRect(QRect(0, height() - 1, width(), 1), rule);
    }

private:
    QLabel* value_;
};

} // namespace

std::vector<NutritionRow> nutritionRows(const Nutrients& n, SugarAlcoholPolicy policy)
{
    const QString g = QStringLiteral("g");
    const QString mg = QStringLiteral("mg");
    return {
        {NutritionTable::tr("Calories"), NutritionTable::tr("%1 kcal").arg(Fmt::thousands(n.kcal()))},
        {NutritionTable::tr("Protein"), grams(n.protein())},
        {NutritionTable::tr("Total fat"), grams(n.fat())},
        {NutritionTable::tr("Saturated fat"), optionalAmount(n, n.satFat(), g, QStringLiteral("satFat"), false), true},
        {NutritionTable::tr("Monounsaturated fat"), optionalAmount(n, n.monoFat(), g, QStringLiteral("monoFat"), false),
         true},
        {NutritionTable::tr("Polyunsaturated fat"), optionalAmount(n, n.polyFat(), g, QStringLiteral("polyFat"), false),
         true},
        {NutritionTable::tr("Total carbohydrates"), grams(n.carbs())},
        {NutritionTable::tr("Fibre"),
         n.fibreKnown() ? grams(n.fibre()) : NutritionTable::tr("%1 (incomplete)").arg(grams(n.fibre())), true},
        {NutritionTable::tr("Sugar"), optionalAmount(n, n.sugar(), g, QStringLiteral("sugar"), false), true},
        {NutritionTable::tr("Net carbohydrates"), grams(n.netCarbs(policy))},
        {NutritionTable::tr("Sodium"), optionalAmount(n, n.sodium(), mg, QStringLiteral("sodium"), true)},
        {NutritionTable::tr("Potassium"), optionalAmount(n, n.potassium(), mg, QStringLiteral("potassium"), true)},
    };
}

QString netCarbsNote(const Nutrients& n, SugarAlcoholPolicy policy)
{
    const QString carbs = Fmt::d1(n.carbs());
    const QString fibre = Fmt::d1(n.fibre());
    const QString net = Fmt::d1(n.netCarbs(policy));
    const QString note =
        n.sugarAlcohols() > 0 && policy != SugarAlcoholPolicy::none
            ? NutritionTable::tr(
                  "Net carbs = total carbohydrates (%1 g) \u2212 fibre (%2 g) \u2212 sugar alcohols under "
                  "your setting = %3 g.")
                  .arg(carbs, fibre, net)
            : NutritionTable::tr("Net carbs = total carbohydrates (%1 g) \u2212 fibre (%2 g) = %3 g.")
                  .arg(carbs, fibre, net);
    if (!n.fibreKnown())
        return NutritionTable::tr("%1 Fibre was not reported for every item, so net carbs may be overstated.")
            .arg(note);
    return note;
}

NutritionTable::NutritionTable(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol, bool showNote,
                               QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nutritionTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const NutritionRow& row : nutritionRows(nutrients, sugarAlcohol)) {
        rows_.push_back(new NutritionRowView(row, this));
        column->addWidget(rows_.back());
    }
    if (showNote) {
        column->addSpacing(8);
        note_ = textLabel(netCarbsNote(nutrients, sugarAlcohol), TdTextRole::bodySmall,
                          {.wrap = true, .objectName = QStringLiteral("nutritionNote")}, this);
        TdTheme::setTextTone(note_, TdTextTone::muted);
        column->addWidget(note_);
    }
}

void NutritionTable::setNutrients(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol)
{
    const std::vector<NutritionRow> rows = nutritionRows(nutrients, sugarAlcohol);
    for (std::size_t i = 0; i < rows.size() && i < rows_.size(); ++i)
        static_cast<NutritionRowView*>(rows_[i])->setRow(rows[i]);
    if (note_)
        note_->setText(netCarbsNote(nutrients, sugarAlcohol));
}
