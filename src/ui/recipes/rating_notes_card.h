#pragma once
// The card of the user's own rating (five stars; tapping the current rating removes it)
// and personal note of a recipe. It shows what the state holds; refresh() reads it again.

#include "ui/common/list_card/section_card.h"

#include <QList>
#include <QString>

class IconButton;
class QLabel;
class TapSurface;

class RatingNotesCard : public SectionCard {
    Q_OBJECT
public:
    static constexpr int starGlyph = 30;

    explicit RatingNotesCard(const QString& recipeId, QWidget* parent = nullptr);

    void refresh();
    // Rates n stars, or removes the rating when it already is n.
    void tapStar(int n);
    // Asks for the note in a dialog; a blank answer removes it.
    void editNote();

    IconButton* star(int n) const { return stars_.value(n - 1); }
    QLabel* ratingLabel() const { return rating_; }
    QLabel* noteLabel() const { return note_; }
    TapSurface* noteBox() const { return noteBox_; }

private:
    QString recipeId_;
    QList<IconButton*> stars_;
    QLabel* rating_;
    TapSurface* noteBox_;
    QLabel* note_;
};
