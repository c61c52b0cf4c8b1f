#pragma once
// A recipe's picture, covering its box and cropped, with rounded corners; a tinted box
// with the restaurant icon when the recipe has no picture or it cannot be loaded.
//
// The picture is decoded at the width it is shown at (times the screen's pixel ratio),
// not at its full size, and taken from the shared picture cache, so that long lists of
// recipes stay light: a view made or shown again does not read the file again. The
// picture is also kept cropped and rounded at the box's size, so that a paint is a plain
// copy rather than a smooth scale under an antialiased clip. A hidden view lets go of
// both (the cache may keep them).

#include "domain/models/recipe.h"

#include <QImage>
#include <QWidget>

// The pixel width to decode at: width × ratio rounded, kept between 96 and 1200; 900
// when the width is not known.
int recipeDecodeWidth(double width, double devicePixelRatio);

class RecipeImage : public QWidget {
    Q_OBJECT
public:
    // `width` may be infinite: the view then takes the width its layout offers.
    RecipeImage(const Recipe& recipe, double width, double height, double radius, QWidget* parent = nullptr);

    // Shows another recipe's picture in this box.
    void setRecipe(const Recipe& recipe);

    // Whether a picture is shown rather than the placeholder.
    bool hasPicture() const;
    // The width the picture was decoded at; 0 before the first paint or without one.
    int decodedWidth() const { return decodedWidth_; }
    // The decoded picture while the view is shown; null before the first paint, while
    // hidden or without one.
    const QImage& picture() const { return image_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void decodeFor(double devicePixelRatio);
    void prepareFor(double devicePixelRatio);
    void nameAfter(const Recipe& recipe);
    void paintPlaceholder(QPainter& painter);

    std::optional<QString> asset_;
    double width_;
    double height_;
    double radius_;
    QImage image_;
    QImage prepared_; // image_ cropped and rounded at the box's size in device pixels
    int decodedWidth_ = 0;
    bool failed_ = false;
};
