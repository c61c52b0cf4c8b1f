/*
 * Makes four cards about progress: a week's calories as a chart, a trend card with four ways
 * onward, the starting and current body pictures, and a list of links. The two that show state
 * keep up with it in different ways. CaloriesCard keeps its chart and gives it new fields in each
 * showState, while BodyStyleCard makes its figures for one set of profile values, remembers the
 * set in shown_ and only answers whether it still holds. The other two read no state and just
 * carry taps to a page, a tab or a toast.
 */
#include "ui/progress/progress_cards.h"

#include "data/app_state/app_state.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/bar_chart.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/kept_page.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/asset_image.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/body_style_screen.h"
#include "ui/progress/weekly_summary_screen.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The room above the arrow. The figures beside it are aligned to the top, so the arrow keeps its
// height against the pictures however many lines the names below them take.
constexpr int kArrowTop = 90;
constexpr int kFigureIconSize = 64;

// The button comes back without a parent: the caller has to place it in a layout or a card.
QPushButton* button(const QString& label, TdComponent look, const QString& name)
{
    auto* view = new QPushButton(label);
    view->setObjectName(name);
    TdTheme::setComponent(view, look);
    return view;
}

// A body-style picture fitted into its box, centred.
class BodyPicture : public QWidget {
public:
    BodyPicture(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image))
    {
        // The same height as the box that figure makes when there is no style, so that both
        // pictures' places stay level.
        setFixedHeight(BodyStyleCard::pictureHeight);
        setMinimumWidth(40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The image is scaled at paint time to the width the layout gives; without this hint the
        // scaling would be coarser.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(fitTargetRect(image_.size(), rect()), image_);
    }

private:
    QImage image_;
};

// Stacks a heading, a picture box and the style's name. `name` is the root of the object names:
// "startBody" also gives "startBodyPicture" and "startBodyLabel". Without a style an outline icon
// takes the picture's place, and the text says so.
QWidget* figure(const QString& label, std::optional<BodyStyle> style, Sex sex, const QString& name, QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(name);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(textLabel(label, TdTextRole::labelLarge, {.alignment = Qt::AlignCenter}, view));
    QWidget* box = nullptr;
    if (style) {
        box = new BodyPicture(loadAssetImage(assetFor(*style, sex), BodyStyleCard::pictureDecodeWidth), view);
    } else {
        box = new QWidget(view);
        box->setFixedHeight(BodyStyleCard::pictureHeight);
        auto* centre = new QVBoxLayout(box);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(
            new IconView(
                MaterialIcon::accessibilityNew, kFigureIconSize, [] { return TdTheme::colors().outline; }, box),
            0, Qt::AlignCenter);
    }
    box->setObjectName(name + QStringLiteral("Picture"));
    // The parameter hides the function of the same name, hence ::label for the style's name. The
    // box is named in both cases, so an empty figure is spoken too: "Starting body style: Not
    // selected".
    box->setAccessibleName(
        BodyStyleCard::tr("%1 body style: %2").arg(label, style ? ::label(*style) : BodyStyleCard::tr("Not selected")));
    makeAccessibleLeaf(box, QAccessible::Graphic);
    column->addWidget(box);
    column->addWidget(
        textLabel(style ? ::label(*style) : BodyStyleCard::tr("Not selected"), TdTextRole::bodySmall,
                  {.wrap = true, .alignment = Qt::AlignCenter, .objectName = name + QStringLiteral("Label")}, view));
    return view;
}

} // namespace

CaloriesCard::CaloriesCard(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("caloriesCard"));
    rebuild();
}

QWidget* CaloriesCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, tr("Calories — last 7 days"), this);
    chart_ = new BarChart({.color = &TdColors::kcal, .height = 160}, card);
    chart_->setObjectName(QStringLiteral("caloriesChart"));
    card->setChild(chart_);
    return card;
}

// Fills three lists in step, one entry a day, so that a bar, its weekday and its spoken value
// share an index.
bool CaloriesCard::showState(AppState& state)
{
    const QString today = state.today();
    QList<double> values;
    QStringList labels;
    QStringList spoken;
    // Counts down from 6 to 0, which gives seven days, oldest first and today last. If today is a
    // Sunday, the first bar is the Monday before it.
    for (int back = 6; back >= 0; --back) {
        const QString day = Day::addDays(today, -back);
        values.append(state.dayNutrients(day).kcal());
        labels.append(Day::weekdayShort(Day::parse(day).dayOfWeek()));
        spoken.append(Fmt::kcal(values.last()));
    }
    // Starts from the chart's present fields, so that the colour and height given in build are
    // kept.
    BarChart::Fields fields = chart_->fields();
    fields.values = values;
    fields.labels = labels;
    fields.target = state.targets().kcal;
    fields.semanticsLabel = tr("Calories for the last 7 days: %1").arg(spoken.join(QStringLiteral(", ")));
    chart_->setFields(std::move(fields));
    return true;
}

// The text states that the weight is stable, but nothing here tests it: whoever makes the card
// must have found that out first.
TrendCheckCard::TrendCheckCard(QWidget* parent) : SectionCard(nullptr, tr("Progress Trend Check"), parent)
{
    setObjectName(QStringLiteral("trendCheckCard"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(textLabel(tr("Your recent weight trend has been relatively stable. Weight is affected "
                                   "by many things, and a stable period is common. Here are some ways to "
                                   "review it."),
                                TdTextRole::bodyMedium, {.wrap = true}, body));
    auto* buttons = new QWidget(body);
    auto* flow = new FlowLayout(buttons, 8, 8);
    QPushButton* recalculate =
        button(tr("Recalculate My Targets"), TdComponent::filledButton, QStringLiteral("recalculateButton"));
    // With the card as the context object, the connection ends when the card is destroyed, so the
    // lambda cannot run on a dead card.
    connect(recalculate, &QPushButton::clicked, this, [this] { Navigator::of(this)->push(new CheckInFlow); });
    QPushButton* food =
        button(tr("Review My Food Log"), TdComponent::outlinedButton, QStringLiteral("reviewFoodButton"));
    connect(food, &QPushButton::clicked, this, [this] { ShellNav::to(this, mealsTab); });
    QPushButton* activity =
        button(tr("Review Activity"), TdComponent::outlinedButton, QStringLiteral("reviewActivityButton"));
    connect(activity, &QPushButton::clicked, this, [this] { ShellNav::to(this, exerciseTab); });
    QPushButton* keep = button(tr("Keep My Current Plan"), TdComponent::textButton, QStringLiteral("keepPlanButton"));
    // The message is the whole effect; no state is touched.
    connect(keep, &QPushButton::clicked, this,
            [this] { toast(this, tr("Keeping your current plan. Nothing was changed.")); });
    for (QPushButton* view : {recalculate, food, activity, keep})
        flow->addWidget(view);
    column->addWidget(buttons);
    setChild(body);
}

BodyStyleCard::BodyStyleCard(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("bodyStyleCard"));
    rebuild();
}

// The one list of what the figures depend on. A further profile value used in build has to be
// added here and to Shown, or a change of it would leave the old figures standing.
BodyStyleCard::Shown BodyStyleCard::shownFor(const AppState& state)
{
    return {state.profile.startBody, state.profile.currentBody, state.profile.sex};
}

// Changes no view. The answer turns false once the starting style, the current style or the sex
// differs from what was built, as after the first choice ever, when both styles go from empty to
// the chosen one.
bool BodyStyleCard::showState(AppState& state)
{
    return shownFor(state) == shown_;
}

QWidget* BodyStyleCard::build(AppState& state)
{
    // Taken from the same state as the figures below, so that showState compares with what they
    // really show.
    shown_ = shownFor(state);
    const Profile& profile = state.profile;
    auto* card = new SectionCard(nullptr, tr("Body-style progress"), this);
    QPushButton* update = button(tr("Update"), TdComponent::textButton, QStringLiteral("bodyUpdateButton"));
    // Nothing comes back to handle here: chooseBodyStyle stores the choice in the profile, where
    // showState finds it.
    connect(update, &QPushButton::clicked, this, [this] { chooseBodyStyle(this); });
    card->setTrailing(update);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* figures = new QHBoxLayout;
    figures->setSpacing(8);
    // Both figures have a stretch of 1 and the arrow has none, so the spare width is shared
    // between the figures.
    figures->addWidget(figure(tr("Starting"), profile.startBody, profile.sex, QStringLiteral("startBody"), body), 1,
                       Qt::AlignTop);
    auto* arrow = new IconView(MaterialIcon::arrowForward, 24, {}, body);
    auto* arrowBox = new QVBoxLayout;
    arrowBox->addSpacing(kArrowTop);
    arrowBox->addWidget(arrow);
    arrowBox->addStretch(1);
    figures->addLayout(arrowBox);
    figures->addWidget(figure(tr("Current"), profile.currentBody, profile.sex, QStringLiteral("currentBody"), body), 1,
                       Qt::AlignTop);
    column->addLayout(figures);
    auto* note = textLabel(tr("A visual reference for motivation only. It is not used to calculate body "
                              "fat, calories or macros."),
                           TdTextRole::bodySmall, {.wrap = true}, body);
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    card->setChild(body);
    return card;
}

QWidget* makeProgressLinksCard(QWidget* parent)
{
    auto* card = new SectionCard(nullptr, {}, parent);
    card->setObjectName(QStringLiteral("progressLinks"));
    card->setPadding({4, 8, 4, 8});
    auto* rows = new QWidget(card);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Takes a function that makes the page, not the page itself, so nothing is created for a link
    // until it is tapped.
    const auto link = [column, rows](const QString& title, const QString& name, std::function<Page*()> make) {
        auto* row = new ListRow(title, {}, rows);
        row->setObjectName(name);
        row->setChevron(true);
        // `make` moves into the connection, which lasts as long as the row, well after this
        // function has returned.
        QObject::connect(row, &ListRow::tapped, row,
                         [row, make = std::move(make)] { Navigator::of(row)->push(make()); });
        column->addWidget(row);
    };
    // A free function has no tr of its own, so the translation context is named in each call.
    link(QCoreApplication::translate("ProgressCards", "Progress Check-In History"),
         QStringLiteral("checkInHistoryLink"), [] { return new CheckInHistoryScreen; });
    link(QCoreApplication::translate("ProgressCards", "Weekly Progress Summary"), QStringLiteral("weeklySummaryLink"),
         [] { return new WeeklySummaryScreen; });
    // The two links above make a new page at each tap; this one asks keptPage for it, with the
    // rows as its argument.
    link(QCoreApplication::translate("ProgressCards", "Streaks & Achievements"), QStringLiteral("achievementsLink"),
         [rows] { return keptPage<AchievementsScreen>(rows); });
    card->setChild(rows);
    return card;
}
