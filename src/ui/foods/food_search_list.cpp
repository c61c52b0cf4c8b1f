/*
 * Shows foods as rows of equal height with a heart on each, then one line of reference text, and
 * reports taps, long presses and keys as signals. The model holds the foods and caches their row
 * texts, written when first asked for, and the delegate paints from that cache. Mouse input runs
 * through pressed_: a press on a food sets it, and leaving the row, a completed hold or the
 * release clears it. A painted heart cannot take the focus, so one real button, heart_, is laid
 * over the current row's heart for the keyboard.
 */
#include "ui/foods/food_search_list.h"

#include "core/units.h"
#include "ui/common/chart/macro_text.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/text_icon/material_icon.h"
#include "ui/foods/food_row_lines.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_focus.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 8;
constexpr int kHeart = 48;
constexpr int kGap = 16;
constexpr int kTextLines = 2;
constexpr int kCornerRadius = 12;
constexpr int kMinHeight = 56;

// A food's figures as its row shows them.
QString macrosLine(const QString& basis, const QString& kcal, const QString& protein, const QString& fat,
                   const QString& netCarbs)
{
    return FoodSearchList::tr("Per %1: %2 kcal \u00b7 P %3 \u00b7 F %4 \u00b7 Net %5 g")
        .arg(basis, kcal, protein, fat, netCarbs);
}

// The widest macro line of a food without a brand: the shared row height allows for it.
QString widestMacros()
{
    return macrosLine(QStringLiteral("100 g"), QStringLiteral("1,000"), QStringLiteral("100.0"),
                      QStringLiteral("100.0"), QStringLiteral("100.0"));
}

QFont titleFont()
{
    return TdTheme::text()[TdTextRole::bodyLarge].font();
}
QFont subtitleFont()
{
    return TdTheme::text()[TdTextRole::bodyMedium].font();
}

// QRect::right() is the last pixel inside the row, hence the + 1. In a row 400 wide starting at 0,
// right() is 399 and the heart starts at 340, so it ends 12 pixels before the edge. Painting, hit
// tests and the focusable button all use this rectangle and so stay in line.
QRect heartIn(const QRect& row)
{
    return {row.right() - kPadX - kHeart + 1, row.top() + (row.height() - kHeart) / 2, kHeart, kHeart};
}

// The text gets what the heart leaves: in the same 400 wide row it starts at 12 and is 340 - 16 -
// 12 = 312 wide. The lower bound of 1 keeps the width positive while the view is very narrow.
QRect textIn(const QRect& row)
{
    const int left = row.left() + kPadX;
    return {left, row.top() + kPadY, std::max(1, heartIn(row).left() - kGap - left), row.height() - 2 * kPadY};
}

// The brand, when there is one, before the figures; `pattern` joins them.
QString withBrand(const Food& food, const QString& figures, const QString& pattern)
{
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // a brand is not taken for a place to fill.
    return food.brand && !food.brand->isEmpty() ? pattern.arg(*food.brand, figures) : figures;
}

} // namespace

QString foodSearchSubtitle(const Food& food, SugarAlcoholPolicy policy)
{
    const Nutrients& n = food.basis;
    return withBrand(food,
                     macrosLine(food.basisLabel, Fmt::thousands(n.kcal()), Fmt::d1(n.protein()), Fmt::d1(n.fat()),
                                Fmt::d1(n.netCarbs(policy))),
                     FoodSearchList::tr("%1 \u00b7 %2", "a brand and a food's figures"));
}

// Carries the same figures as foodSearchSubtitle, but with MacroText's wording and a comma after
// the brand in place of the dot, as it goes into the row's accessible text.
QString foodSearchSpokenSubtitle(const Food& food, SugarAlcoholPolicy policy)
{
    const Nutrients& n = food.basis;
    const QString macros = MacroText::spokenMacros(Fmt::thousands(n.kcal()), Fmt::d1(n.protein()), Fmt::d1(n.fat()),
                                                   Fmt::d1(n.netCarbs(policy)));
    return withBrand(
        food, FoodSearchList::tr("Per %1: %2", "a basis amount and its figures in words").arg(food.basisLabel, macros),
        FoodSearchList::tr("%1, %2", "a brand and a food's figures, spoken"));
}

// Decides what can be edited: askEdit ignores foods whose id has this prefix, and a press on them
// starts no hold timer.
bool isOwnFood(const Food& food)
{
    return !food.id.startsWith(QLatin1String("cnf:"));
}

// The foods, their texts and hearts, and the reference line after them.
class FoodSearchModel : public QAbstractListModel {
public:
    using FoodPtr = FoodSearchList::FoodPtr;
    enum Role { subtitleRole = Qt::UserRole + 1, favouriteRole, referenceRole };

    using QAbstractListModel::QAbstractListModel;

    // False when the rows stay as they are. Rows of foods listed before keep their texts.
    bool set(QList<FoodPtr> foods, QSet<QString> favourites, SugarAlcoholPolicy policy, QString reference)
    {
        // Foods are compared by pointer, not by content, so a food whose figures changed must come
        // as a new object, or its row keeps the old text.
        if (foods == foods_ && policy == policy_ && reference == reference_) {
            if (favourites == favourites_)
                return false;
            // Only hearts change: the rows are painted again, not laid out.
            favourites_ = std::move(favourites);
            // The range ends at the last food; the reference line after it has no heart to
            // repaint.
            if (!foods_.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(foods_.size()) - 1), {favouriteRole});
            return true;
        }
        // Maps a food's address to its old row. foods_ still holds the old foods while the new
        // list is matched, so an address cannot have passed to another food. After a change of
        // policy the map stays empty, because the net carbs in the old subtitles no longer hold.
        QHash<const Food*, qsizetype> before;
        if (policy == policy_) {
            before.reserve(foods_.size());
            for (qsizetype i = 0; i < foods_.size(); ++i)
                before.insert(foods_[i].get(), i);
        }
        // Written when a row is first shown: most of a long list never is.
        QStringList subtitles(foods.size());
        std::vector<FoodRowLines> lines(size_t(foods.size()));
        for (qsizetype i = 0; i < foods.size() && !before.isEmpty(); ++i) {
            if (const auto it = before.constFind(foods[i].get()); it != before.cend()) {
                // Moved and not copied, since the old caches are replaced below. A food at row 5
                // that is now at row 0 brings its texts along and is not laid out again.
                subtitles[i] = std::move(subtitles_[*it]);
                lines[size_t(i)] = std::move(lines_[size_t(*it)]);
            }
        }
        // A reset makes the view forget its current index, which is why setFoods notes the row
        // before calling here and sets it again afterwards.
        beginResetModel();
        foods_ = std::move(foods);
        favourites_ = std::move(favourites);
        policy_ = policy;
        reference_ = std::move(reference);
        subtitles_ = std::move(subtitles);
        lines_ = std::move(lines);
        endResetModel();
        return true;
    }
    // The row's lines laid out for painting, kept until the layout changes.
    const FoodRowLines& lines(int row, const FoodRowLayout& layout) const
    {
        // One layout holds for the whole cache: a new width or font empties the lines of all rows,
        // and each row is laid out again when it is next painted. The returned reference points
        // into that cache, so use it before the next call of set() or a call with another layout.
        if (layout != laidOutFor_) {
            for (FoodRowLines& kept : lines_)
                kept = {};
            laidOutFor_ = layout;
        }
        FoodRowLines& kept = lines_[size_t(row)];
        if (kept.isEmpty())
            kept = layOutFoodRow(foods_[row]->name, subtitle(row), layout);
        return kept;
    }
    // Null for -1, for the reference line and for rows past the end. The list's handlers lean on
    // this: they pass in whatever row they have and test the result.
    FoodPtr food(int row) const { return row >= 0 && row < foods_.size() ? foods_[row] : nullptr; }
    const QString& reference() const { return reference_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The reference line counts as a row, so 3 foods give 4 rows, but an empty list has no
        // rows at all.
        return parent.isValid() || foods_.isEmpty() ? 0 : int(foods_.size()) + 1;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        // Has to come before foods_ is indexed: the reference line's row is one past the last
        // food.
        if (row == foods_.size()) {
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
                return reference_;
            return role == referenceRole ? QVariant(true) : QVariant();
        }
        const FoodPtr& food = foods_[row];
        switch (role) {
        case Qt::DisplayRole:
            return food->name;
        case Qt::AccessibleTextRole:
            // The heart is only painted, so the favourite state has to be said in the row's
            // accessible text.
            return (favourites_.contains(food->id) ? FoodSearchList::tr("%1, favourite, %2")
                                                   : FoodSearchList::tr("%1, %2", "a food's name and figures"))
                .arg(food->name, foodSearchSpokenSubtitle(*food, policy_));
        case subtitleRole:
            return subtitle(row);
        case favouriteRole:
            return favourites_.contains(food->id);
        case referenceRole:
            return false;
        default:
            return {};
        }
    }

private:
    const QString& subtitle(int row) const
    {
        // An empty text means not written yet. The figures make a finished subtitle non-empty, so
        // it is built once and then kept.
        QString& text = subtitles_[row];
        if (text.isEmpty())
            text = foodSearchSubtitle(*foods_[row], policy_);
        return text;
    }

    QList<FoodPtr> foods_;
    // These two run parallel to foods_, with the same index for the same food, and must change
    // size together with it. They are mutable because the const calls made while painting fill
    // them.
    mutable QStringList subtitles_;
    mutable std::vector<FoodRowLines> lines_;
    mutable FoodRowLayout laidOutFor_;
    SugarAlcoholPolicy policy_ = SugarAlcoholPolicy::none;
    QSet<QString> favourites_;
    QString reference_;
};

namespace {

class FoodSearchDelegate : public QStyledItemDelegate {
public:
    // The pressed index is held by reference to the list's own member, so painting sees the press
    // as it is at that moment without being told of changes.
    FoodSearchDelegate(const QPersistentModelIndex& pressed, QListView* view)
        : QStyledItemDelegate(view), view_(view), pressed_(pressed), heartFont_(materialIconFont(24)),
          emptyHeart_(glyph(MaterialIcon::favorite)), filledHeart_(glyph(MaterialIcon::favoriteFilled))
    {
    }

    // Every row is as high as two lines of name and the widest macro line need at the list's
    // width now (kept per width and text size).
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const int width = view_->viewport()->width();
        const QFont subtitle = subtitleFont();
        const QFont title = titleFont();
        if (width != cachedWidth_ || subtitle != cachedSubtitle_ || title != cachedTitle_) {
            // Only the width of this rectangle is used; the height of 100 has no effect on it.
            const QRect text = textIn(QRect(0, 0, width, 100));
            const int subtitleLines = int(fittedLines(widestMacros(), subtitle, text.width(), kTextLines).size());
            // With a title line of 24, a subtitle line of 20 and figures that wrap to two lines,
            // the height is 16 + 48 + 2 + 40 = 106. The 2 is the gap between name and figures that
            // paint() leaves as well, so a change to one needs the other.
            cachedHeight_ = std::max(kMinHeight, 2 * kPadY + kTextLines * QFontMetrics(title).lineSpacing() + 2 +
                                                     subtitleLines * QFontMetrics(subtitle).lineSpacing());
            cachedWidth_ = width;
            cachedSubtitle_ = subtitle;
            cachedTitle_ = title;
        }
        return {width, cachedHeight_};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TdColorScheme& colors = TdTheme::colors();
        const QRect row = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The reference line gets text alone: it returns before the hover layer, the heart and the
        // divider, since it cannot be tapped.
        if (index.data(FoodSearchModel::referenceRole).toBool()) {
            p->setFont(TdTheme::text()[TdTextRole::bodySmall].font());
            p->setPen(TdTheme::td().muted);
            p->drawText(row.adjusted(kPadX, kPadX, -kPadX, -kPadX), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        index.data().toString());
            p->restore();
            return;
        }
        // Painted first, so that the tint lies under the text and the heart.
        paintLayer(p, option, index);

        const QRect text = textIn(row);
        const FoodRowLayout layout{text.width(), titleFont(), subtitleFont(), kTextLines};
        // The cast relies on the list being set directly on a FoodSearchModel; a proxy model in
        // between would break it.
        const FoodRowLines& lines = static_cast<const FoodSearchModel*>(index.model())->lines(index.row(), layout);
        // The height the lines really take, which can be less than the shared row height allows
        // for. A block of 46 in a space of 90 starts 22 further down, so short names sit centred.
        const int used = int(lines.title.size()) * QFontMetrics(layout.title).lineSpacing() + 2 +
                         int(lines.subtitle.size()) * QFontMetrics(layout.subtitle).lineSpacing();
        const qreal y = text.top() + std::max(0, (text.height() - used) / 2);
        p->setPen(colors.onSurface);
        const qreal under = drawLines(p, lines.title, layout.title, QPointF(text.left(), y));
        p->setPen(TdTheme::td().muted);
        drawLines(p, lines.subtitle, layout.subtitle, QPointF(text.left(), under + 2));

        const bool favourite = index.data(FoodSearchModel::favouriteRole).toBool();
        const QStaticText& heart = favourite ? filledHeart_ : emptyHeart_;
        p->setFont(heartFont_);
        p->setPen(favourite ? colors.primary : colors.onSurfaceVariant);
        // Drawn from its top left corner, so half the glyph's size is taken off the centre of the
        // heart's rectangle.
        p->drawStaticText(QRectF(heartIn(row)).center() - QPointF(heart.size().width(), heart.size().height()) / 2,
                          heart);

        // The divider takes the row's last line of pixels; paintLayer stops its shape short of it.
        p->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), colors.outlineVariant);
        p->restore();
    }

private:
    QStaticText glyph(MaterialIcon icon) const
    {
        QStaticText text(materialIconText(icon));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), heartFont_);
        return text;
    }

    // The hover, press and keyboard-focus layers of a tappable row.
    void paintLayer(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const bool focused = (option.state & QStyle::State_HasFocus) && showsFocusRing(view_);
        const bool pressed = pressed_ == index;
        const bool hovered = option.state & QStyle::State_MouseOver;
        // One state sets the tint, in the order press, focus, hover; they do not add up. The focus
        // ring below is drawn by its own test, so a focused row keeps it while pressed.
        const qreal opacity = pressed ? 0.12 : focused ? 0.10 : hovered ? 0.08 : 0;
        if (opacity == 0)
            return;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -2), kCornerRadius, kCornerRadius);
        QColor tint = TdTheme::colors().onSurface;
        tint.setAlphaF(opacity);
        p->fillPath(shape, tint);
        if (focused) {
            p->setPen(QPen(TdTheme::colors().primary, 2));
            p->drawPath(shape);
        }
    }

    QListView* view_;
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = kMinHeight;
    mutable QFont cachedTitle_;
    mutable QFont cachedSubtitle_;
    const QPersistentModelIndex& pressed_;
    // Must stay declared before the two glyphs: glyph() prepares them with this font, and members
    // are initialised in order of declaration.
    QFont heartFont_;
    QStaticText emptyHeart_;
    QStaticText filledHeart_;
};

} // namespace

FoodSearchList::FoodSearchList(QWidget* parent) : QListView(parent), model_(new FoodSearchModel(this))
{
    setObjectName(QStringLiteral("foodSearchList"));
    setModel(model_);
    // Lets the view measure one row for all of them. This holds because sizeHint ignores the index
    // and gives the reference line the same height too.
    setUniformItemSizes(true);
    setItemDelegate(new FoodSearchDelegate(pressed_, this));
    setResizeMode(QListView::Adjust);
    // No row is ever selected; the current index alone marks the row that the keys act on.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);

    // A child of the viewport and not of the list, so that heartRect, which is in viewport
    // coordinates, can be used as its geometry.
    heart_ = new IconButton(MaterialIcon::favorite, {}, viewport());
    heart_->setObjectName(QStringLiteral("foodSearchHeart"));
    heart_->setMetrics(kHeart, 24);
    heart_->hide();
    connect(heart_, &QAbstractButton::clicked, this, [this] {
        if (const FoodPtr hearted = food(currentRow()))
            Q_EMIT favouriteToggled(hearted);
    });
    // Shown only while it has the focus; the row paints the heart otherwise.
    heart_->installEventFilter(this);

    hold_ = new QTimer(this);
    hold_->setSingleShot(true);
    connect(hold_, &QTimer::timeout, this, [this] {
        if (!pressed_.isValid())
            return;
        // Read before pressed_ is cleared, as an empty index would give row -1.
        const int row = pressed_.row();
        pressed_ = QPersistentModelIndex(); // the release that follows is no tap
        viewport()->update();
        askEdit(row);
    });
}

void FoodSearchList::setFoods(QList<FoodPtr> foods, QSet<QString> favourites, SugarAlcoholPolicy policy,
                              QString reference)
{
    // Noted before the model changes. hasFocus() speaks for the list itself and is false while the
    // heart button has the focus, which is handled separately at the end.
    const int current = currentRow();
    const bool focused = hasFocus();
    const FoodPtr pressedFood = food(pressed_.row());
    if (!model_->set(std::move(foods), std::move(favourites), policy, std::move(reference)))
        return; // the same rows: nothing to lay out or paint
    // A press stays a press while its row still holds the same food.
    if (!pressedFood || food(pressed_.row()) != pressedFood) {
        pressed_ = QPersistentModelIndex();
        hold_->stop();
    }
    if (count() > 0 && current >= 0) {
        // Keeps the position, not the food: from row 7 in a list cut down to 2 foods, count() is 3
        // and the current row becomes 2, the reference line.
        setCurrentIndex(model_->index(std::min(current, count() - 1)));
        if (focused)
            setFocus(Qt::OtherFocusReason);
    }
    if (heart_->hasFocus()) {
        // The heart stays with its row while the row still holds a food (its state changed).
        if (food(currentRow()))
            placeHeart();
        else
            setFocus(Qt::OtherFocusReason);
    }
}

// Includes the reference line, so count() - 1 is that line's row and not the last food's.
int FoodSearchList::count() const
{
    return model_->rowCount();
}

FoodSearchList::FoodPtr FoodSearchList::food(int row) const
{
    return model_->food(row);
}

QString FoodSearchList::subtitle(int row) const
{
    return model_->data(model_->index(row), FoodSearchModel::subtitleRole).toString();
}

QString FoodSearchList::reference() const
{
    return model_->reference();
}

// The row must lie within the list, as data() does not check it. The callers here first make sure
// that it holds a food.
bool FoodSearchList::isFavourite(int row) const
{
    return model_->data(model_->index(row), FoodSearchModel::favouriteRole).toBool();
}

QRect FoodSearchList::rowRect(int row) const
{
    return visualRect(model_->index(row));
}

// Empty for a row without a food. An empty rectangle contains no point, so the hit tests on the
// heart need no check of their own.
QRect FoodSearchList::heartRect(int row) const
{
    return food(row) ? heartIn(rowRect(row)) : QRect();
}

QString FoodSearchList::heartToolTip(int row) const
{
    return isFavourite(row) ? tr("Remove from favourites") : tr("Add to favourites");
}

int FoodSearchList::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void FoodSearchList::focusRow(int row)
{
    if (count() == 0)
        return;
    // Rows out of range go to the nearest end: in a list of 4, row 9 becomes 3 and -1 becomes 0.
    // The clamp needs at least one row, hence the return above.
    const QModelIndex index = model_->index(std::clamp(row, 0, count() - 1));
    setCurrentIndex(index);
    scrollTo(index);
    setFocus(Qt::OtherFocusReason);
    // Assistive technology is told of the list taking the focus after any row: without the row
    // told last, a screen reader says only the list, and takes the next Down from a row it
    // never said.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(index.row());
        QAccessible::updateAccessibility(&event);
    }
    viewport()->update();
}

// The hold timer and the context menu both end here. Without a food, or with one that is not the
// user's own, nothing is emitted.
void FoodSearchList::askEdit(int row)
{
    const FoodPtr picked = food(row);
    if (picked && isOwnFood(*picked))
        Q_EMIT editRequested(picked);
}

void FoodSearchList::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    switch (event->key()) {
    case Qt::Key_Right:
        if (food(row)) {
            event->accept();
            focusHeart();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // On the reference line food() is null, so these keys do nothing there.
        if (const FoodPtr picked = food(row)) {
            event->accept();
            Q_EMIT chosen(picked);
        }
        return;
    case Qt::Key_Up:
        // Covers the first row and also -1, when no row is current. The signal takes the place of
        // a move, and the base class does not see the key.
        if (row <= 0) {
            event->accept();
            Q_EMIT leftTop();
            return;
        }
        break;
    case Qt::Key_Escape:
        event->ignore(); // for the sheet or the page
        return;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void FoodSearchList::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so that its own handling of the press, such as moving the current
    // index, is done before the press is noted here.
    QListView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press on the reference line or on blank space leaves pressed_ empty, so its release is no
    // tap.
    pressed_ = food(index.row()) ? QPersistentModelIndex(index) : QPersistentModelIndex();
    const FoodPtr pressedFood = food(index.row());
    // The heart is left out, so a long press on it still ends as a tap on the heart when released.
    if (pressedFood && isOwnFood(*pressedFood) && !heartRect(index.row()).contains(event->position().toPoint()))
        hold_->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    viewport()->update();
}

void FoodSearchList::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    // A press that leaves its row is no tap.
    if (pressed_.isValid() && indexAt(event->position().toPoint()) != QModelIndex(pressed_)) {
        pressed_ = QPersistentModelIndex();
        hold_->stop();
        viewport()->update();
    }
}

void FoodSearchList::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    hold_->stop();
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Needs the release on the row of the press. After a hold has fired, pressed_ is already
    // empty, so asking to edit does not also choose the food.
    const bool tap = pressed_.isValid() && index == QModelIndex(pressed_);
    pressed_ = QPersistentModelIndex();
    viewport()->update();
    // Held by value, so the food stays alive even if a slot of the signals below replaces the
    // list.
    const FoodPtr tapped = tap ? food(index.row()) : nullptr;
    if (!tapped)
        return;
    // The place of the release decides between heart and row, not the place of the press.
    if (heartRect(index.row()).contains(pos))
        Q_EMIT favouriteToggled(tapped);
    else
        Q_EMIT chosen(tapped);
}

void FoodSearchList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click is one more press, not an activation.
    mousePressEvent(event);
}

void FoodSearchList::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // Stopped so that a button still held down does not ask for the same edit a second time.
    hold_->stop();
    pressed_ = QPersistentModelIndex();
    // A menu asked for with the mouse means the row under the pointer; otherwise there may be no
    // useful position, and the current row is meant.
    askEdit(event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()).row() : currentRow());
}

bool FoodSearchList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = indexAt(help->pos()).row();
        // Passing the heart's rectangle on makes the tooltip go away once the pointer leaves the
        // heart. Elsewhere on the row any tooltip is hidden, and the base class is not asked for
        // one.
        if (heartRect(row).contains(help->pos()))
            QToolTip::showText(help->globalPos(), heartToolTip(row), viewport(), heartRect(row));
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

bool FoodSearchList::focusNextPrevChild(bool next)
{
    // Tab from a row goes on to its heart; from the heart, past the list.
    if (next && hasFocus() && food(currentRow())) {
        focusHeart();
        return true;
    }
    return QListView::focusNextPrevChild(next);
}

void FoodSearchList::focusHeart()
{
    // The order matters: scrolling first brings the row to its final place, the button is then put
    // there, and it has to be shown before it can take the focus.
    scrollTo(currentIndex());
    placeHeart();
    heart_->show();
    heart_->setFocus(Qt::TabFocusReason);
}

// One button serves whichever row is current, so place, icon, colour and names are all set anew
// here. It must be called again whenever the row moves or its favourite state changes.
void FoodSearchList::placeHeart()
{
    const int row = currentRow();
    const FoodPtr hearted = food(row);
    if (!hearted)
        return;
    const bool favourite = isFavourite(row);
    heart_->setGeometry(heartRect(row));
    heart_->setIcon(favourite ? MaterialIcon::favoriteFilled : MaterialIcon::favorite);
    heart_->setColorSource(favourite ? IconView::ColorSource([] { return TdTheme::colors().primary; })
                                     : IconView::ColorSource());
    heart_->setToolTip(heartToolTip(row));
    // Names the food, because the button by itself does not tell a screen reader which row it
    // belongs to.
    heart_->setAccessibleName(favourite ? tr("Remove %1 from favourites").arg(hearted->name)
                                        : tr("Add %1 to favourites").arg(hearted->name));
}

void FoodSearchList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Asks for visibility and not for focus: while another window is active the button stays shown
    // without the focus and still has to follow its row.
    if (heart_->isVisible())
        placeHeart();
}

void FoodSearchList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // The heart sits at the right edge, so a new width moves it.
    if (heart_->isVisible())
        placeHeart();
}

bool FoodSearchList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == heart_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Taking the focus away sends the button a FocusOut, which hides it further down. Up on
        // the first row then reaches keyPressEvent and emits leftTop, just as from the row itself.
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Down) {
            // Back to the rows; Up and Down then move along them as from the row.
            setFocus(Qt::BacktabFocusReason);
            if (key != Qt::Key_Left)
                QCoreApplication::sendEvent(this, event);
            // The key has been dealt with, so the button must not get it as well.
            return true;
        }
    }
    if (watched == heart_ && event->type() == QEvent::FocusOut) {
        // Not for another window's turn: the heart keeps the focus for when it comes back.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // After a Tab or a click elsewhere the button hides and the row's painted heart is seen
        // again; a switch of window or an opened popup leaves it in place.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            heart_->hide();
    }
    return QListView::eventFilter(watched, event);
}
