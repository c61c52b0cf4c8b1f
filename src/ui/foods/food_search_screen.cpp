/*
 * Runs the page that searches for foods and passes the chosen one to the quantity sheet. Typing, a
 * change of tab and a change of the state all end in showResults, which recomputes foods_ and
 * shows either the list or a newly built empty view in the stacked layout. A food comes from a
 * row, the custom food form or the barcode page, and each way leads through choose. The sheet's
 * answer then either finishes the page or returns the focus to the search.
 */
#include "ui/foods/food_search_screen.h"

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "domain/models/food.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/control/action_chips.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/foods/barcode_screen.h"
#include "ui/foods/custom_food_form.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/foods/food_search_list.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A row of chips wider than the column scrolls sideways; the room for its scroll bar is
// always kept, so the list below does not jump when the window narrows.
class SidewaysRow : public QScrollArea {
public:
    // QScrollArea::setWidget takes ownership of the content. Both size hints read widget(), so the
    // content must be set here and may not be null.
    SidewaysRow(QWidget* content, QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("foodSearchChips"));
        setFocusPolicy(Qt::NoFocus); // its chips are the stops
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        // Never squeezed below its chips' width: the row scrolls instead.
        content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setWidget(content);
    }
    // With chips 32 high and a scroll bar 14 high the row asks for 32 + 14 + 4 = 50, whether or
    // not the bar is showing.
    QSize sizeHint() const override
    {
        return {widget()->sizeHint().width(),
                widget()->sizeHint().height() + horizontalScrollBar()->sizeHint().height() + 4};
    }
    // A minimum width of 0 lets the page become narrower than the chips, which is when the
    // scrolling sets in; the height is not given up.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};

} // namespace

// The handlers connected here use list_, results_ and the empty pane, so the search text must not
// be changed before those exist.
FoodSearchScreen::FoodSearchScreen(MealType meal, QString date, bool returnOnly, QWidget* parent)
    : ResultPage(returnOnly ? tr("Choose a Food") : tr("Add Food to %1").arg(label(meal)), parent), meal_(meal),
      date_(std::move(date)), returnOnly_(returnOnly)
{
    setObjectName(QStringLiteral("foodSearchScreen"));
    auto* body = new PageBody;
    body->setPadding({16, 12, 16, 0});
    QWidget* column = body->columnWidget();

    search_ = new SearchField(tr("Search foods, e.g. chicken breast"), column);
    search_->setObjectName(QStringLiteral("foodSearchField"));
    search_->installEventFilter(this);
    resultCount_ = new QTimer(this);
    resultCount_->setObjectName(QStringLiteral("foodResultCountTimer"));
    // Each start() begins the wait again: keys at 0, 300 and 600 ms lead to a single message at
    // 1400 ms.
    resultCount_->setSingleShot(true);
    resultCount_->setInterval(resultCountPauseMs);
    connect(resultCount_, &QTimer::timeout, this, &FoodSearchScreen::announceResultCount);
    connect(search_, &QLineEdit::textChanged, this, [this] {
        showResults(true);
        resultCount_->start(); // spoken once typing pauses, not at every key
    });
    body->addWidget(search_);
    body->addWidget(new Gap(12, column));

    auto* chips = new QWidget;
    auto* chipLine = new QHBoxLayout(chips);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(8);
    tabs_ = new ChipChoice(foodSearchTabLabels(), int(tab_), ChipFlow::line, chips);
    tabs_->setObjectName(QStringLiteral("foodSearchTabs"));
    connect(tabs_, &ChipChoice::chosen, this, [this](int index) { setTab(FoodSearchTab(index)); });
    chipLine->addWidget(tabs_);
    auto* actions = new ActionChips({{tr("Create Custom Food"), MaterialIcon::add, [this] { createFood(); }},
                                     {tr("Scan Barcode"), MaterialIcon::barcodeScanner, [this] { scanBarcode(); }}},
                                    ChipFlow::line, chips);
    actions->setObjectName(QStringLiteral("foodSearchActions"));
    chipLine->addWidget(actions);
    chipLine->addStretch(1);
    body->addWidget(new SidewaysRow(chips, column));

    auto* results = new QWidget(column);
    results_ = new QStackedLayout(results);
    list_ = new FoodSearchList(results);
    list_->setAccessibleName(tr("Foods"));
    connect(list_, &FoodSearchList::chosen, this, [this](const std::shared_ptr<const Food>& food) { choose(*food); });
    connect(list_, &FoodSearchList::editRequested, this, &FoodSearchScreen::editFood);
    // Only the state is changed here; the heart in the list follows through refresh().
    connect(list_, &FoodSearchList::favouriteToggled, this,
            [](const std::shared_ptr<const Food>& food) { StateAccess::appRead().toggleFavFood(food->id); });
    connect(list_, &FoodSearchList::leftTop, this, [this] { search_->setFocus(Qt::OtherFocusReason); });
    results_->addWidget(list_);
    emptyPane_ = new QWidget(results);
    emptyColumn_ = new QVBoxLayout(emptyPane_);
    emptyColumn_->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last in this column: an empty view is inserted before it and so keeps to
    // the top.
    emptyColumn_->addStretch(1);
    results_->addWidget(emptyPane_);
    body->addWidget(results);
    // The results take the height below the controls; the list scrolls, not the page.
    QVBoxLayout* layout = body->column();
    layout->setStretch(layout->indexOf(results), 1);
    // Takes the stretch from the column's last item, so that it gets no share of the spare height.
    // That item has to come after the results, or this would cancel the stretch just given to
    // them.
    layout->setStretch(layout->count() - 1, 0);

    setBody(body);
    // Giving the page the focus puts the cursor in the search field.
    setFocusProxy(search_);
    StateAccess::app(this, [this] { refresh(); });
    // The first fill comes last because it needs the list, the empty pane and its column.
    showResults(true);
}

// empty_ keeps pointing to the last empty view after foods have been found again, so the page of
// the stack decides, not the pointer.
QWidget* FoodSearchScreen::emptyState() const
{
    return results_->currentWidget() == emptyPane_ ? empty_ : nullptr;
}

// Serves both a click on a chip and a call from code; setValue brings the chips into line in the
// second case. The query is kept and applied to the new tab.
void FoodSearchScreen::setTab(FoodSearchTab tab)
{
    tab_ = tab;
    tabs_->setValue(int(tab));
    showResults(true);
}

// A change of the state, such as a toggled heart far down the list, must not send the user back to
// the first row.
void FoodSearchScreen::refresh()
{
    showResults(false);
}

// Recomputes the foods from the current text and tab, then fills the list or the empty pane.
// fromTop is true when the user asked for something else, by typing or by changing the tab.
void FoodSearchScreen::showResults(bool fromTop)
{
    const AppState& state = StateAccess::appRead();
    const QString query = search_->text();
    foods_ = foodSearchResults(state, tab_, query);
    if (foods_.isEmpty()) {
        if (empty_) {
            emptyColumn_->removeWidget(empty_);
            // deleteLater() acts only once control is back in the event loop; until then the old
            // view would show beside the new one.
            empty_->hide();
            empty_->deleteLater(); // its own button may be what led here
        }
        const bool all = tab_ == FoodSearchTab::all;
        auto* view = new EmptyState(
            MaterialIcon::searchOff, all ? tr("No foods match \"%1\"").arg(query) : tr("Nothing here yet"),
            all ? tr("Try a simpler word, or create a custom food with the values from the package.")
                : tr("Foods you log, favourite or create appear here."),
            tr("Create Custom Food"), emptyPane_);
        connect(view, &EmptyState::actionTriggered, this, &FoodSearchScreen::createFood);
        emptyColumn_->insertWidget(0, view);
        empty_ = view;
        // The hidden list is emptied too, so that it does not hold on to the rows of the previous
        // search.
        list_->setFoods({}, {}, state.profile.sugarAlcohol, {});
        results_->setCurrentWidget(emptyPane_);
        return;
    }
    results_->setCurrentWidget(list_);
    // The favourites become a set, so that looking up a row's food does not mean walking through
    // the whole list of ids.
    list_->setFoods(foods_, QSet<QString>(state.favFoods.cbegin(), state.favFoods.cend()), state.profile.sugarAlcohol,
                    tr("Reference foods: %1. Values per 100 g.").arg(state.catalog().source()));
    if (fromTop)
        list_->scrollToTop();
}

// Reads the text and foods_ when the timer fires, so a tab changed during the pause is spoken with
// its own count. Text of spaces alone stays silent. The count leaves out the list's reference
// line: 12 foods are 13 rows.
void FoodSearchScreen::announceResultCount()
{
    if (search_->text().trimmed().isEmpty())
        return;
    announce(search_, foods_.isEmpty() ? tr("No foods match \"%1\"").arg(search_->text())
                                       : tr("%n foods found.", nullptr, int(foods_.size())));
}

// An empty entry means nothing was chosen, and the page stays as it is. An entry finishes the page
// only in return-only mode and while it is pushed; with any other entry the search is made ready
// for the next food.
void FoodSearchScreen::choose(const Food& food)
{
    showFoodQuantitySheet(this, food, date_, meal_, returnOnly_, guarded(this, [this](const DiaryResult& entry) {
                              if (entry && returnOnly_ && isPushed())
                                  finish(entry);
                              else if (entry)
                                  searchAgain();
                          }));
}

void FoodSearchScreen::searchAgain()
{
    // The next food can be typed at once, over the last search.
    search_->setFocus(Qt::OtherFocusReason);
    search_->selectAll();
}

// A null food, from a form or scanner that was left without one, ends here. The check for
// isPushed() keeps the sheet from opening over a page that is no longer on the navigator.
void FoodSearchScreen::chooseFrom(const FoodResult& food)
{
    if (food && isPushed())
        choose(*food);
}

void FoodSearchScreen::createFood()
{
    // The result can be missing altogether or be a null food; value_or turns both into null, which
    // chooseFrom ignores. Without a navigator nothing happens.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new CustomFoodForm,
                        guarded(this, [this](std::optional<FoodResult> food) { chooseFrom(food.value_or(nullptr)); }));
}

void FoodSearchScreen::scanBarcode()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new BarcodeScreen,
                        guarded(this, [this](std::optional<FoodResult> food) { chooseFrom(food.value_or(nullptr)); }));
}

// This can be called from outside the list as well, so it checks for itself that the food is the
// user's own.
void FoodSearchScreen::editFood(const std::shared_ptr<const Food>& food)
{
    if (!isOwnFood(*food))
        return;
    // A saved or deleted food changes the state, and the list follows it.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push<FoodResult>(new CustomFoodForm(food), {});
}

// Down in the search field moves to the first row, the counterpart of leftTop. Row 0 exists
// because the list is the current page only when foods were found. Returning true keeps the key
// from the field; with the empty view showing, the key takes its normal way.
bool FoodSearchScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == search_ && key->key() == Qt::Key_Down && results_->currentWidget() == list_) {
            list_->focusRow(0);
            return true;
        }
    }
    return ResultPage::eventFilter(watched, event);
}
