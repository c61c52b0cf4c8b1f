#include "ui/home/meals_card.h"

#include "core/enum_names.h"
#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "ui/common/elided_label.h"
#include "ui/common/icon_view.h"
#include "ui/common/section_card.h"
#include "ui/common/shell_nav.h"
#include "ui/common/tap_surface.h"
#include "ui/common/text_label.h"
#include "ui/home/home_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const TextLabelOptions rightAligned{.alignment = Qt::AlignRight | Qt::AlignVCenter};

TapSurface* mealRow(AppState& state, const QString& day, MealType meal)
{
    const SharedList<DiaryEntry> entries = state.entriesForMeal(day, meal);
    QStringList names;
    for (const auto& entry : entries)
        names.append(entry->name);

    auto* row = new TapSurface(12);
    row->setObjectName(QStringLiteral("mealRow_") + enumName(meal));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString title = label(meal);
    texts->addWidget(textLabel(title, TdTextRole::titleSmall, {.alignment = Qt::AlignLeft | Qt::AlignVCenter}));
    const QString subtitle = HomeTexts::mealSubtitle(names);
    auto* sub = new ElidedLabel(subtitle);
    sub->setObjectName(QStringLiteral("mealSubtitle"));
    TdTheme::setTextRole(sub, TdTextRole::bodyMedium);
    TdTheme::setTextTone(sub, TdTextTone::muted);
    texts->addWidget(sub);
    layout->addLayout(texts, 1);

    QString spoken = title + QStringLiteral(", ") + subtitle;
    if (entries.isEmpty()) {
        layout->addWidget(new IconView(MaterialIcon::addCircle, 24, [] { return TdTheme::colors().primary; }), 0,
                          Qt::AlignVCenter);
    } else {
        const Nutrients n = state.mealNutrients(day, meal);
        const QString kcal = HomeTexts::mealKcalText(n.kcal());
        const QString net = HomeTexts::mealNetText(n.netCarbs(state.profile.sugarAlcohol));
        auto* figures = new QVBoxLayout;
        figures->setSpacing(0);
        figures->addWidget(textLabel(kcal, TdTextRole::titleSmall, rightAligned));
        auto* netLabel = textLabel(net, TdTextRole::bodySmall, rightAligned);
        TdTheme::setTextTone(netLabel, TdTextTone::muted);
        figures->addWidget(netLabel);
        layout->addLayout(figures);
        spoken += QStringLiteral(", ") + kcal + QStringLiteral(", ") + net;
    }
    row->setAccessibleName(spoken);
    QObject::connect(row, &TapSurface::tapped, row, [row] { ShellNav::to(row, mealsTab); });
    return row;
}

} // namespace

MealsCard::MealsCard(const QString& date, QWidget* parent) : StateCard(date, parent)
{
    setObjectName(QStringLiteral("homeMealsCard"));
    rebuild();
}

QWidget* MealsCard::build(AppState& state)
{
    const QString day = date();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (MealType meal : HomeTexts::shownMeals(state.profile.activeMeals(), state.loggedMeals(day)))
        column->addWidget(mealRow(state, day, meal));

    auto* card = new SectionCard(body, QStringLiteral("Today's Meals"));
    auto* seeAll = new QPushButton(QStringLiteral("See All"));
    seeAll->setObjectName(QStringLiteral("seeAllMeals"));
    TdTheme::setComponent(seeAll, TdComponent::textButton);
    QObject::connect(seeAll, &QPushButton::clicked, seeAll, [seeAll] { ShellNav::to(seeAll, mealsTab); });
    card->setTrailing(seeAll);
    return card;
}
