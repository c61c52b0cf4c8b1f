/*
 * Shows the day's meals as tappable rows under a heading with a "See All" button. build() makes
 * the frame and an empty row holder; showState() then asks HomeTexts::shownMeals which meals to
 * list, and the holder pairs them with HomeMealRow widgets that showMeal() fills from the state.
 * The holder is bound to the body made in build(), so build() has to run before showState().
 * Nothing here changes the state: taps only switch to the Meals tab.
 */
#include "ui/home/meals_card.h"

#include "core/enum_names.h"
#include "data/app_state/app_state.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/home/home_texts.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const TextLabelOptions rightAligned{.alignment = Qt::AlignRight | Qt::AlignVCenter};

} // namespace

// One meal of the day: its name and logged foods, and either its calories and net carbs or
// an "add" mark while nothing is logged. Kept across refreshes and shown any meal in place.
class HomeMealRow : public TapSurface {
public:
    // Creates the widgets for both the logged and the empty case, without texts. showMeal() has to
    // run before the row reads correctly, as it fills the texts and hides the side that does not
    // apply.
    explicit HomeMealRow(QWidget* parent) : TapSurface(12, parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        title_ = textLabel({}, TdTextRole::titleSmall, {.alignment = Qt::AlignLeft | Qt::AlignVCenter}, this);
        texts->addWidget(title_);
        subtitle_ = new ElidedLabel({}, 1, this);
        subtitle_->setObjectName(QStringLiteral("mealSubtitle"));
        TdTheme::setTextRole(subtitle_, TdTextRole::bodyMedium);
        TdTheme::setTextTone(subtitle_, TdTextTone::muted);
        texts->addWidget(subtitle_);
        // The texts take all the spare width, which keeps the add mark and the figures at the
        // right edge.
        layout->addLayout(texts, 1);
        // The colour is passed as a function that asks the theme, not as a value fixed when the
        // row is made.
        add_ = new IconView(
            MaterialIcon::addCircle, 24, [] { return TdTheme::colors().primary; }, this);
        layout->addWidget(add_, 0, Qt::AlignVCenter);
        auto* figures = new QVBoxLayout;
        figures->setSpacing(0);
        kcal_ = textLabel({}, TdTextRole::titleSmall, rightAligned, this);
        figures->addWidget(kcal_);
        net_ = textLabel({}, TdTextRole::bodySmall, rightAligned, this);
        TdTheme::setTextTone(net_, TdTextTone::muted);
        figures->addWidget(net_);
        layout->addLayout(figures);
        // The whole row is the target, so a tap on the add mark also just opens the Meals tab.
        connect(this, &TapSurface::tapped, this, [this] { ShellNav::to(this, mealsTab); });
    }

    void showMeal(AppState& state, const QString& day, MealType meal)
    {
        const SharedList<DiaryEntry> entries = state.entriesForMeal(day, meal);
        QStringList names;
        for (const auto& entry : entries)
            names.append(entry->name);
        // Set on each call because a kept row may be given another meal than before.
        setObjectName(QStringLiteral("mealRow_") + enumName(meal));
        const QString title = label(meal);
        const QString subtitle = HomeTexts::mealSubtitle(names);
        title_->setText(title);
        subtitle_->setFullText(subtitle);
        // The row has no Q_OBJECT of its own, so its texts are looked up in the translation
        // context of MealsCard.
        QString spoken = MealsCard::tr("%1, %2", "a meal and what was eaten").arg(title, subtitle);
        const bool logged = !entries.isEmpty();
        if (logged) {
            // While nothing is logged the two figure labels keep their former texts; they are
            // hidden below and left out of the spoken name.
            const Nutrients n = state.mealNutrients(day, meal);
            kcal_->setText(HomeTexts::mealKcalText(n.kcal()));
            // Net carbs depend on the profile's sugar alcohol setting, so a change there alters
            // this text even when the entries stay the same.
            net_->setText(HomeTexts::mealNetText(n.netCarbs(state.profile.sugarAlcohol)));
            // Extends the name built above: a meal titled "Lunch" could read "Lunch, Rice, Egg,
            // 540 kcal, 12 g net".
            spoken = MealsCard::tr("%1, %2, %3", "a meal's description, calories and net carbs")
                         .arg(spoken, kcal_->text(), net_->text());
        }
        // All three are set in both cases, because a kept row can go from logged to empty and
        // back; otherwise old figures would stay beside the add mark.
        add_->setVisible(!logged);
        kcal_->setVisible(logged);
        net_->setVisible(logged);
        setAccessibleName(spoken);
    }

private:
    QLabel* title_;
    ElidedLabel* subtitle_;
    IconView* add_;
    QLabel* kcal_;
    QLabel* net_;
};

MealsCard::MealsCard(const QString& date, QWidget* parent) : StateView(date, parent)
{
    setObjectName(QStringLiteral("homeMealsCard"));
    // Called here and not left to the base constructor, where a virtual call would not yet reach
    // this class's build() and showState().
    rebuild();
}

QWidget* MealsCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, tr("Today's Meals"), this);
    // The heading's button before the rows, in Tab order as on screen.
    auto* seeAll = new QPushButton(tr("See All"));
    seeAll->setObjectName(QStringLiteral("seeAllMeals"));
    TdTheme::setComponent(seeAll, TdComponent::textButton);
    QObject::connect(seeAll, &QPushButton::clicked, seeAll, [seeAll] { ShellNav::to(seeAll, mealsTab); });
    card->setTrailing(seeAll);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Replaced along with the body, so that a further build starts with a holder bound to the new
    // widget.
    rows_ = KeptRows<HomeMealRow>(body);
    card->setChild(body);
    return card;
}

bool MealsCard::showState(AppState& state)
{
    const QString day = date();
    const QList<MealType> meals = HomeTexts::shownMeals(state.profile.activeMeals(), state.loggedMeals(day));
    // The first function gives a row's key, the second makes a missing row and the third fills it.
    // They hold references to local variables, so they are valid only during this call. The key is
    // the meal's name, not its position, so a row can stay with its meal when another one appears
    // above it.
    rows_.show(
        int(meals.size()), [&meals](int i) { return enumName(meals[i]); },
        [this](int) { return new HomeMealRow(rows_.container()); },
        [&](HomeMealRow* row, int i) { row->showMeal(state, day, meals[i]); });
    return true;
}
