#pragma once
// The result list of the food search: one painted row per food (no widgets per row, so a
// keystroke costs little more than the search), then a muted line naming the reference
// data. A row shows the food's name (two lines at most), a line of its basis amount's energy
// and macros, and a heart that adds it to or removes it from the favourites; rows are
// separated by dividers.
//
// A click or Enter on a row chooses its food; a click on the heart toggles the favourite; on
// the user's own foods a long press, a right-click or the context-menu key asks to edit it.
// Up on the first row hands the focus back (leftTop()).
//
// The list is one Tab stop; a row is read with its food's texts and whether it is a
// favourite. Tab (or Right) from a row goes on to the row's heart, a button of its own laid
// over the painted one while it has the focus (Enter or Space toggles it); Shift+Tab (or
// Left) goes back to the row.

#include "domain/models/food.h"
#include "domain/nutrients.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QSet>

#include <memory>

class FoodSearchModel;
class IconButton;
class QTimer;

// "[brand · ]Per 100 g: 165 kcal · P 31 · F 3.6 · Net 0 g" of the food's basis amount.
QString foodSearchSubtitle(const Food& food, SugarAlcoholPolicy policy);
// The same as it is spoken: "[brand · ]Per 100 g: 165 kcal, protein 31 g, fat 3.6 g, net carbs 0 g".
QString foodSearchSpokenSubtitle(const Food& food, SugarAlcoholPolicy policy);
bool isOwnFood(const Food& food);

class FoodSearchList : public QListView {
    Q_OBJECT
public:
    using FoodPtr = std::shared_ptr<const Food>;

    explicit FoodSearchList(QWidget* parent = nullptr);

    void setFoods(QList<FoodPtr> foods, QSet<QString> favourites, SugarAlcoholPolicy policy, QString reference);
    // Rows, the reference line included.
    int count() const;
    // The food of a row; null for the reference line.
    FoodPtr food(int row) const;
    QString subtitle(int row) const;
    QString reference() const;
    bool isFavourite(int row) const;
    // Where a row and its heart are in the viewport.
    QRect rowRect(int row) const;
    QRect heartRect(int row) const;
    // The heart's tooltip: "Add to favourites" or "Remove from favourites".
    QString heartToolTip(int row) const;
    // The row with the keyboard's focus.
    int currentRow() const;
    void focusRow(int row);
    // The heart of the current row while it has the focus (hidden otherwise).
    IconButton* heartButton() const { return heart_; }

Q_SIGNALS:
    void chosen(const FoodPtr& food);
    void favouriteToggled(const FoodPtr& food);
    void editRequested(const FoodPtr& food);
    void leftTop();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void askEdit(int row);
    // Lays the heart button over the current row's heart and names it for its food.
    void placeHeart();
    void focusHeart();

    FoodSearchModel* model_;
    QTimer* hold_;
    IconButton* heart_;
    QPersistentModelIndex pressed_; // the row under a press that may still become a tap
};
