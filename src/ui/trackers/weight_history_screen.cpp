#include "ui/trackers/weight_history_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/lazy_list.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/theme/theme.h"
#include "ui/trackers/weight_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

namespace {

// The list in the page's centred column: the room beside the column, and the floating
// button's clearance under the list, are left out of the scrolling area, whose bar stays at
// the page's edge.
class ColumnList : public LazyList {
public:
    ColumnList() { setFrameShape(QFrame::NoFrame); }

protected:
    // The scroll area hands its viewport's resizes here too: the margins are taken from the
    // list's own width, and set only when they change, so that the viewport they resize does
    // not set them anew in turn.
    void resizeEvent(QResizeEvent* event) override
    {
        const QMargins padding = PageBody::defaultPadding;
        const int side = std::max(0, (width() - PageBody::defaultMaxWidth) / 2);
        const QMargins margins(side + padding.left(), padding.top(), side + padding.right(), ExtendedFab::clearance());
        if (viewportMargins() != margins)
            setViewportMargins(margins);
        LazyList::resizeEvent(event);
    }
};

// The Delete key on a row presses its delete button: the list is one Tab stop, so the button
// is reached from the keyboard through its row.
class DeleteKey : public QObject {
public:
    DeleteKey(QWidget* row, QAbstractButton* remove) : QObject(row), remove_(remove) { row->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier)
            return false;
        remove_->click();
        return true;
    }

private:
    QAbstractButton* remove_;
};

QWidget* weightRow(WeightHistoryScreen* screen, QWidget* parent, const Shared<WeightEntry>& entry,
                   const WeightEntry* older, UnitSystem units)
{
    const WeightRowTexts texts = weightRowTexts(*entry, older, units);
    // Made in place: a row moved into the list afterwards would be restyled again.
    auto* row = new ListRow(texts.title, texts.subtitle, parent);
    row->setObjectName(QStringLiteral("weightRow"));
    // Its role before its text: shown first, the label would be styled twice.
    TdTheme::setTextRole(row->trailingTextLabel(), TdTextRole::bodySmall);
    row->setTrailingText(texts.change);
    auto* remove = new IconButton(MaterialIcon::delete_, WeightHistoryScreen::tr("Delete"), row);
    remove->setObjectName(QStringLiteral("weightDelete"));
    remove->setAccessibleName(WeightHistoryScreen::tr("Delete %1, %2").arg(texts.title, texts.subtitle));
    QObject::connect(remove, &QAbstractButton::clicked, screen, [screen, entry] { screen->askDelete(entry); });
    row->setTrailing(remove);
    new DeleteKey(row, remove);
    QObject::connect(row, &ListRow::tapped, row, [row, entry] { showWeightForm(row, entry); });
    return row;
}

} // namespace

WeightRowTexts weightRowTexts(const WeightEntry& entry, const WeightEntry* older, UnitSystem units)
{
    WeightRowTexts out;
    out.title = Fmt::weight(units, entry.kg);
    // A stored day that is no day key is shown as it is rather than failing.
    QStringList parts{Day::tryParse(entry.date) ? Day::withYear(entry.date) : entry.date};
    if (entry.waist)
        parts.append(WeightHistoryScreen::tr("Waist %1").arg(Fmt::length(units, *entry.waist)));
    if (entry.bodyFat)
        parts.append(WeightHistoryScreen::tr("Body fat %1%").arg(Fmt::d1(*entry.bodyFat)));
    if (entry.notes && !entry.notes->isEmpty())
        parts.append(*entry.notes);
    out.subtitle = parts.join(QStringLiteral(" · "));
    if (older)
        out.change = Fmt::weightDelta(units, entry.kg - older->kg);
    return out;
}

WeightHistoryScreen::WeightHistoryScreen(QWidget* parent) : Page(tr("Weight History"), parent)
{
    setObjectName(QStringLiteral("weightHistoryScreen"));
    add_ = new ExtendedFab(MaterialIcon::add, tr("Log Weight"), this);
    add_->setObjectName(QStringLiteral("weightAdd"));
    add_->anchorTo(this);
    connect(add_, &QAbstractButton::clicked, this, [this] { showWeightForm(this); });
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

void WeightHistoryScreen::refresh()
{
    const AppState& state = StateAccess::appRead();
    const SharedList<WeightEntry> weights = state.weights;
    const UnitSystem units = state.profile.units;
    if (weights.isEmpty()) {
        if (qobject_cast<LazyList*>(body()) || !body()) {
            auto* page = new PageBody;
            auto* empty = new EmptyState(MaterialIcon::scale, tr("No weight recorded yet"), {}, tr("Log Weight"));
            empty->setObjectName(QStringLiteral("weightEmpty"));
            empty->actionButton()->setAccessibleName(
                tr("Log Weight for the first time")); // apart from the button below
            connect(empty, &EmptyState::actionTriggered, this, [this] { showWeightForm(this); });
            page->addWidget(empty);
            setBody(page);
        }
    } else {
        auto* list = qobject_cast<LazyList*>(body());
        if (!list) {
            list = new ColumnList;
            list->setObjectName(QStringLiteral("weightList"));
            list->setAccessibleName(tr("Weigh-ins"));
            setBody(list);
        }
        // Newest first: row i is the record stored i places from the end.
        const auto count = int(weights.size());
        const auto older = [weights, count](int i) {
            const qsizetype at = count - 1 - i;
            return at > 0 ? weights[at - 1].get() : nullptr;
        };
        list->setRows(
            count,
            [this, list, weights, units, count, older](int i) {
                return weightRow(this, list->viewport(), weights[count - 1 - i], older(i), units);
            },
            // A row stays while it shows the same texts of the same record.
            [weights, units, count, older](int i) {
                const WeightEntry* entry = weights[count - 1 - i].get();
                const WeightRowTexts texts = weightRowTexts(*entry, older(i), units);
                return QString::number(quintptr(entry), 16) + QLatin1Char('\n') + texts.title + QLatin1Char('\n') +
                       texts.subtitle + QLatin1Char('\n') + texts.change;
            });
    }
    add_->raise();
}

void WeightHistoryScreen::askDelete(const std::shared_ptr<WeightEntry>& entry)
{
    const UnitSystem units = StateAccess::appRead().profile.units;
    const QString day = Day::tryParse(entry->date) ? Day::withYear(entry->date) : entry->date;
    confirm(this, tr("Delete"),
            tr("%1 on %2 will be removed from your history.").arg(Fmt::weight(units, entry->kg), day),
            tr("Delete this weight record?"), {.destructive = true}, [entry](bool yes) {
                if (yes)
                    StateAccess::appRead().deleteWeight(*entry);
            });
}
