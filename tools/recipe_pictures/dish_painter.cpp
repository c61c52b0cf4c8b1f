/*
 * Paints one picture of a dish from a plan, back to front on a single canvas: table, napkin,
 * vessel, food, then whole ingredients beside it. The vessel step both draws the dish and returns
 * the region its food may fill, and the plan's kind picks the method that fills that region. Those
 * methods share small helpers for scattering pieces, herbs and spots. Placement, sizes and turns
 * come from one generator seeded by the plan, so a random draw added, removed or moved changes
 * what is drawn after it.
 */
#include "dish_painter.h"

#include "painting.h"

#include <QHash>
#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <cmath>
#include <functional>

namespace pictures {
namespace {

const QPointF kMiddle(kPictureWidth / 2.0, kPictureHeight / 2.0);
// The vessel methods state their sizes as multiples of this, so changing it rescales the dishes,
// while sizes given in pixels, such as those of food pieces and of the napkin, stay as they are.
constexpr double kRadius = 205; // the dish's reach from the centre: 410 of the 420 every crop keeps

const QColor kLeafGreen("#8CC152");
const QColor kHerbGreen("#3E8E41");
const QColor kEggWhite("#FBF8F0");
const QColor kYolk("#F5B31F");
const QColor kBrowned("#B9762E");

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath roundedRect(QPointF centre, double width, double height, double corner)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), corner, corner);
    return path;
}

// `path` shrunk towards its own centre, so that pieces scattered in it keep off its edge.
QPainterPath shrunk(const QPainterPath& path, double factor)
{
    // The centre is that of the bounding box. For a path of several separate parts this pulls the
    // parts towards their common middle, which is why cups() and pudding() split such a path
    // before they scatter anything.
    const QPointF c = path.boundingRect().center();
    QTransform t;
    // Qt applies the last call to a point first: the centre moves to the origin, the scaling
    // happens there, and the point moves back. With a factor of 0.8, a point 100 px from the
    // centre ends 80 px from it.
    t.translate(c.x(), c.y());
    t.scale(factor, factor);
    t.translate(-c.x(), -c.y());
    return t.map(path);
}

// One object paints one picture: construct it, then call paint() once. A second call would go on
// with the generator where the first left it and so paint another arrangement.
class DishPainter {
public:
    DishPainter(QImage& canvas, const PicturePlan& plan, const QString& drawings)
        : p_(&canvas), plan_(plan), drawings_(drawings), rng_(plan.seed)
    {
        // Each dish sits a little off the middle, its own way, within what every crop keeps.
        centre_ = kMiddle + QPointF(uniform(rng_, -30, 30), uniform(rng_, -8, 8));
        lowFirst_ = rng_() % 2;
        p_.setRenderHint(QPainter::Antialiasing);
        // Needed for the images: the whole ingredients are drawn turned, and their shadows are
        // enlarged from an eighth of their size, which without smoothing would show as blocks.
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Piece& piece : plan.pieces)
            pieces_.append(piece);
        // pieceAt() takes its index modulo the number of pieces and yogurt() divides by that
        // number, so the list must not be empty. A plan without pieces gets a single green leaf.
        if (pieces_.isEmpty())
            pieces_.append({kLeafGreen, QStringLiteral("leaf")});
    }

    void paint()
    {
        // This has to come first: the canvas starts with undefined pixels, and only the table's
        // fill covers all of them.
        table();
        napkin();
        // The returned area is in picture coordinates and lies inside the drawn vessel, so food()
        // needs the vessel to be painted before it.
        const QPainterPath area = vessel();
        food(area);
        beside();
    }

private:
    // The table: the meal's colour, lighter where the light falls.
    void table()
    {
        // The centre of the light is in the upper left. The highlights and shaded walls further
        // down assume the same direction, so moving it means changing those too.
        QRadialGradient light(QPointF(kPictureWidth * 0.25, kPictureHeight * 0.1), kPictureWidth * 1.1);
        light.setColorAt(0, plan_.background.lighter(106));
        light.setColorAt(1, plan_.background.darker(106));
        p_.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), light);
    }

    void napkin()
    {
        // Under one side of the dish, reaching towards any of the four corners.
        const double side = rng_() % 2 ? -1 : 1;
        // Two separate draws give the four corners: side picks left or right, up picks above or
        // below. The offset is at least 150 px sideways and 30 px up or down, so the cloth is
        // never centred under the dish.
        const double up = rng_() % 2 ? -1 : 1;
        const QPointF at = centre_ + QPointF(side * uniform(rng_, 150, 240), up * uniform(rng_, 30, 130));
        p_.save();
        // From here to the restore the origin is the middle of the napkin, so the cloth and its
        // stripes share one turn. The stripes at 104 and 124 lie within the half height of 150 and
        // run the full width, from -210 to 210.
        p_.translate(at);
        p_.rotate(uniform(rng_, -32, 32));
        // A cream linen napkin with two stripes in the table's own colour, darker.
        const QPainterPath cloth = roundedRect(QPointF(), 420, 300, 10);
        castShadow(p_, cloth, 10, 0.14);
        p_.fillPath(cloth, QColor("#FBF7EE"));
        p_.setPen(QPen(plan_.background.darker(125), 8));
        p_.setBrush(Qt::NoBrush);
        p_.drawLine(QPointF(-210, 104), QPointF(210, 104));
        p_.drawLine(QPointF(-210, 124), QPointF(210, 124));
        p_.restore();
    }

    // Draws the vessel the plan names and returns where food may lie. A name not listed here gets
    // the plate. Glass and cups share one method; for cups the result is one path with two
    // separate circles, which a filling method has to be ready for.
    QPainterPath vessel()
    {
        const QString& v = plan_.vessel;
        if (v == "bowl")
            return bowl(kRadius);
        if (v == "small-bowl")
            return bowl(kRadius * 0.8);
        if (v == "skillet")
            return skillet();
        if (v == "baking-dish")
            return bakingDish();
        if (v == "sheet")
            return sheetPan();
        if (v == "tray")
            return muffinTray();
        if (v == "board")
            return board();
        if (v == "glass")
            return glass(centre_, kRadius * 0.86);
        if (v == "cups") {
            // The two glasses do not touch: their centres are 0.68 of the radius either side of
            // the middle, about 139 px, and each is 0.64 of it wide from its centre, about 131 px.
            const QPointF offset(kRadius * 0.68, 0);
            return glass(centre_ - offset, kRadius * 0.64).united(glass(centre_ + offset, kRadius * 0.64));
        }
        return plate();
    }

    QPainterPath plate()
    {
        castShadow(p_, circle(centre_, kRadius), 18, 0.22);
        fillLit(p_, circle(centre_, kRadius), QColor("#FBFAF5"), 0.06);
        QRadialGradient well(centre_ - QPointF(30, 30), kRadius * 0.8);
        well.setColorAt(0, QColor("#FFFFFF"));
        well.setColorAt(1, QColor("#EDEBE3"));
        p_.fillPath(circle(centre_, kRadius * 0.76), well);
        // Slightly smaller than the well at 0.76, so that a rim of bare china stays visible round
        // a base that fills the whole area.
        return circle(centre_, kRadius * 0.72);
    }

    QPainterPath bowl(double radius)
    {
        static const QColor glazes[] = {QColor("#FAF8F2"), QColor("#F1E9DA"), QColor("#E3EEE8"), QColor("#F6EFE4")};
        // This draw happens for bowls and not for plates, so the same seed leads to different food
        // placement in the two.
        const QColor glaze = glazes[rng_() % 4];
        castShadow(p_, circle(centre_, radius), 20, 0.26);
        fillLit(p_, circle(centre_, radius), glaze, 0.1);
        // The inner wall: in shade on the side towards the light.
        QLinearGradient wall(centre_ - QPointF(radius, radius), centre_ + QPointF(radius, radius));
        wall.setColorAt(0, glaze.darker(125));
        wall.setColorAt(1, glaze.lighter(104));
        p_.fillPath(circle(centre_, radius * 0.9), wall);
        // The food's surface is moved about 4 px right and down. On a full-size bowl the inner
        // wall then shows about 22 px wide at the upper left and 11 px at the lower right, as if
        // seen with the shaded side deeper.
        return circle(centre_ + QPointF(radius * 0.02, radius * 0.02), radius * 0.82);
    }

    // This overload without a parameter draws the pan; the one that takes an area cooks the food
    // in it. The table in food() picks the latter by its pointer type.
    QPainterPath skillet()
    {
        const double angle = uniform(rng_, -6, 6);
        QTransform turn;
        // Turns about the dish's centre, not the picture's origin. The round pan looks the same at
        // every angle, so only the handle is mapped.
        turn.translate(centre_.x(), centre_.y());
        turn.rotate(angle);
        turn.translate(-centre_.x(), -centre_.y());
        // The handle reaches from 185 to 405 px right of the centre and so starts 20 px inside the
        // pan's edge of 205. The pan is filled after it and hides that end.
        const QPainterPath handle = turn.map(roundedRect(centre_ + QPointF(kRadius + 90, 0), 220, 46, 22));
        const QPainterPath pan = circle(centre_, kRadius).united(handle);
        castShadow(p_, pan, 18, 0.3);
        fillLit(p_, handle, QColor("#3A3A3D"), 0.3);
        fillLit(p_, circle(centre_, kRadius), QColor("#45454A"), 0.3);
        p_.fillPath(circle(centre_, kRadius * 0.88), QColor("#2C2C30"));
        return circle(centre_, kRadius * 0.84);
    }

    QPainterPath bakingDish()
    {
        const QPainterPath outer = roundedRect(centre_, kRadius * 2.9, kRadius * 2, 46);
        // Wider but lower than the dish: 666 px against 595, so about 36 px stick out on each side
        // as grips. They are filled first, and the body then covers their middle.
        const QPainterPath handles = roundedRect(centre_, kRadius * 3.25, kRadius * 0.8, 30);
        castShadow(p_, outer.united(handles), 18, 0.26);
        const QColor clay = (rng_() % 2) ? QColor("#F4F1EA") : QColor("#D9774A");
        fillLit(p_, handles, clay.darker(108), 0.12);
        fillLit(p_, outer, clay, 0.12);
        return roundedRect(centre_, kRadius * 2.6, kRadius * 1.72, 30);
    }

    QPainterPath sheetPan()
    {
        const QPainterPath outer = roundedRect(centre_, kRadius * 3.0, kRadius * 2, 22);
        castShadow(p_, outer, 16, 0.26);
        fillLit(p_, outer, QColor("#C9CDD1"), 0.15);
        const QPainterPath inner = roundedRect(centre_, kRadius * 2.8, kRadius * 1.8, 16);
        p_.fillPath(inner, QColor("#B5BABF"));
        // Baking paper under the food.
        const QPainterPath paper = roundedRect(centre_ + QPointF(6, 4), kRadius * 2.7, kRadius * 1.7, 6);
        p_.fillPath(paper, QColor("#F3EBDD"));
        return roundedRect(centre_, kRadius * 2.55, kRadius * 1.55, 10);
    }

    QPainterPath muffinTray()
    {
        const QPainterPath outer = roundedRect(centre_, kRadius * 2.9, kRadius * 2, 26);
        castShadow(p_, outer, 16, 0.26);
        fillLit(p_, outer, QColor("#B9BEC4"), 0.15);
        // Collects the six cups as separate ellipses in one path. Their centres are about 195 px
        // apart across and 201 px down, with a diameter of about 144, so they never meet and can
        // be split again with toFillPolygons().
        QPainterPath cups;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                // The column runs from -1 to 1 and the row gives -0.5 or 0.5, which centres the
                // grid of three by two on the dish.
                const QPointF at = centre_ + QPointF((col - 1) * kRadius * 0.95, (row - 0.5) * kRadius * 0.98);
                p_.fillPath(circle(at, kRadius * 0.4), QColor("#8E949B"));
                cups.addEllipse(at + QPointF(3, 3), kRadius * 0.35, kRadius * 0.35);
            }
        }
        return cups;
    }

    QPainterPath board()
    {
        castShadow(p_, circle(centre_, kRadius * 1.02), 18, 0.26);
        fillLit(p_, circle(centre_, kRadius * 1.02), QColor("#C8955A"), 0.15);
        p_.save();
        // The grain lines are drawn far wider than the board and cut to its circle here. The
        // restore afterwards must drop the clip, or the food and the ingredients beside the board
        // would be cut as well.
        p_.setClipPath(circle(centre_, kRadius * 1.02));
        p_.setPen(QPen(QColor("#B5834C"), 3));
        // Nine flat arcs, 40 px apart. Qt counts arc angles in sixteenths of a degree, hence the
        // factor 16: each arc starts at 30 degrees and spans 120, the upper part of its ellipse.
        for (int i = -4; i <= 4; ++i)
            p_.drawArc(QRectF(centre_.x() - kRadius * 2, centre_.y() + i * 40 - 30, kRadius * 4, 60), 30 * 16,
                       120 * 16);
        p_.restore();
        return circle(centre_, kRadius * 0.92);
    }

    QPainterPath glass(QPointF at, double radius)
    {
        castShadow(p_, circle(at, radius), 14, 0.2);
        QColor rim("#FFFFFF");
        rim.setAlphaF(0.75);
        p_.fillPath(circle(at, radius), rim);
        p_.setPen(QPen(QColor("#D8E2E6"), 5));
        // drawEllipse() fills with whatever brush was set last, so it is switched off to leave
        // just the outline. The 5 px line is centred 3 px inside the edge and so stays within the
        // glass.
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(at, radius - 3, radius - 3);
        return circle(at, radius * 0.86);
    }

    // ---- the food ----

    const Piece& pieceAt(int i) const { return pieces_[i % pieces_.size()]; }

    void piece(const Piece& which, QPointF at, double size)
    {
        // Turns the piece by a random angle. Code that needs a fixed or narrow turn calls
        // drawPiece() directly.
        drawPiece(p_, pieceShapeNamed(which.shape), which.colour, at, size, uniform(rng_, 0, 360));
    }

    // `count` pieces of the main ingredients in turn, scattered in `area`.
    void scatter(const QPainterPath& area, int count, double low, double high, int first = 0)
    {
        // `first` is where the turn through the pieces starts. Callers that have already drawn the
        // main ingredient pass 1: with three pieces the order is then 1, 2, 0, 1 and so on, so the
        // main one still returns once the others are used up.
        const QPainterPath inside = shrunk(area, 0.86);
        for (int i = 0; i < count; ++i)
            piece(pieceAt(first + i), pointInside(inside, rng_), uniform(rng_, low, high));
    }

    void herbs(const QPainterPath& area, int count, double size = 26)
    {
        const QPainterPath inside = shrunk(area, 0.8);
        for (int i = 0; i < count; ++i)
            drawPiece(p_, PieceShape::leaf, kHerbGreen, pointInside(inside, rng_), size, uniform(rng_, 0, 360));
    }

    void fillBase(const QPainterPath& area, const QColor& colour, double relief = 0.12)
    {
        // Covers whatever was in the area, so it belongs before pieces and spots. The highlight is
        // moved up and left by 15 percent of the size.
        const QRectF r = area.boundingRect();
        QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.7);
        // Qt takes these factors in percent. A relief of 0.12 gives 100 + 7.2, cut to 107, so the
        // middle is 7 percent lighter and the edge divided by the same factor; 0 would leave the
        // colour flat.
        g.setColorAt(0, colour.lighter(int(100 + 60 * relief)));
        g.setColorAt(1, colour.darker(int(100 + 60 * relief)));
        p_.fillPath(area, g);
    }

    void spots(const QPainterPath& area, int count, const QColor& colour, double low, double high, double alpha)
    {
        // Works on a copy, as the alpha must not change the caller's colour. `low` and `high`
        // bound the horizontal radius, and the vertical one is 0.6 to 1 times that, so spots are
        // never taller than wide.
        QColor c = colour;
        c.setAlphaF(alpha);
        const QPainterPath inside = shrunk(area, 0.9);
        p_.setPen(Qt::NoPen);
        p_.setBrush(c);
        for (int i = 0; i < count; ++i) {
            const double r = uniform(rng_, low, high);
            p_.drawEllipse(pointInside(inside, rng_), r, r * uniform(rng_, 0.6, 1.0));
        }
    }

    void friedEgg(QPointF at, double size)
    {
        QPainterPath white;
        const int steps = 30;
        const double phase = uniform(rng_, 0, 6);
        for (int i = 0; i <= steps; ++i) {
            const double a = 2 * M_PI * i / steps;
            // The sine of three times the angle gives the white three bulges, each 12 percent of
            // the size: at size 62 the radius runs from about 55 to 69 px. The phase turns them so
            // that eggs differ. Step 30 comes back to the angle of step 0 and closes the outline.
            const double r = size * (1 + 0.12 * std::sin(3 * a + phase));
            const QPointF q = at + QPointF(r * std::cos(a), r * std::sin(a));
            i == 0 ? white.moveTo(q) : white.lineTo(q);
        }
        castShadow(p_, white, 6, 0.15, QPointF(4, 6));
        fillLit(p_, white, kEggWhite, 0.05);
        // The yolk may drift up to 6 px each way. With a radius of 0.42 of the size it stays
        // inside the white at the sizes used here, 40 to 62.
        const QPointF yolk = at + QPointF(uniform(rng_, -6, 6), uniform(rng_, -6, 6));
        fillLit(p_, circle(yolk, size * 0.42), kYolk, 0.3);
        p_.setBrush(QColor(255, 255, 255, 150));
        p_.setPen(Qt::NoPen);
        p_.drawEllipse(yolk - QPointF(size * 0.14, size * 0.14), size * 0.1, size * 0.07);
    }

    // A browned piece of meat or fish with sear marks.
    void seared(QPointF at, double length, double width, const QColor& colour, double angle)
    {
        p_.save();
        p_.translate(at);
        p_.rotate(angle);
        QPainterPath cut;
        cut.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width * 0.45, width * 0.45);
        castShadow(p_, cut, 8, 0.22, QPointF(6, 8));
        fillLit(p_, cut, colour, 0.25);
        // The marks run from above the cut to below it and are trimmed to its shape here. The clip
        // is in the turned coordinates and ends with the restore.
        p_.setClipPath(cut);
        p_.setPen(QPen(colour.darker(170), width * 0.09, Qt::SolidLine, Qt::RoundCap));
        for (double x = -length / 2 + width * 0.3; x < length / 2; x += width * 0.45)
            p_.drawLine(QPointF(x, -width), QPointF(x + width * 0.5, width));
        p_.restore();
    }

    void food(const QPainterPath& area)
    {
        // Built once and shared by all painters, as the member pointers are tied to no object; the
        // call supplies `this`. A kind missing from the table is painted as skillet food, so a new
        // method shows up only after it is entered here.
        static const QHash<QString, void (DishPainter::*)(const QPainterPath&)> kinds{
            {"soup", &DishPainter::soup},         {"stew", &DishPainter::stew},
            {"curry", &DishPainter::curry},       {"salad", &DishPainter::salad},
            {"omelette", &DishPainter::omelette}, {"scramble", &DishPainter::scramble},
            {"frittata", &DishPainter::frittata}, {"shakshuka", &DishPainter::shakshuka},
            {"deviled", &DishPainter::deviled},   {"fried-eggs", &DishPainter::friedEggs},
            {"cups", &DishPainter::cups},         {"pancakes", &DishPainter::pancakes},
            {"waffles", &DishPainter::waffles},   {"cookies", &DishPainter::cookies},
            {"rounds", &DishPainter::rounds},     {"wraps", &DishPainter::wraps},
            {"stuffed", &DishPainter::stuffed},   {"skewers", &DishPainter::skewers},
            {"pizza", &DishPainter::pizza},       {"bake", &DishPainter::bake},
            {"main", &DishPainter::mainCourse},   {"tray", &DishPainter::tray},
            {"noodles", &DishPainter::noodles},   {"sections", &DishPainter::sections},
            {"skillet", &DishPainter::skillet},   {"patties", &DishPainter::patties},
            {"mash", &DishPainter::mash},         {"shredded", &DishPainter::shredded},
            {"side", &DishPainter::side},         {"smoothie", &DishPainter::smoothie},
            {"pudding", &DishPainter::pudding},   {"yogurt", &DishPainter::yogurt},
            {"sauce", &DishPainter::sauce},
        };
        (this->*kinds.value(plan_.kind, &DishPainter::skillet))(area);
    }

    void soup(const QPainterPath& area)
    {
        // Later steps lie on top: the base hides the vessel's floor, the light spots lie on it,
        // then the pieces, with the herbs uppermost.
        fillBase(area, plan_.base);
        spots(area, 10, plan_.base.lighter(125), 5, 12, 0.7);
        scatter(area, 14, 24, 38);
        herbs(area, 5, 22);
    }

    void stew(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.2);
        scatter(area, 22, 34, 50);
        herbs(area, 4, 24);
    }

    void curry(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.18);
        p_.setPen(QPen(QColor(255, 250, 240, 170), 14, Qt::SolidLine, Qt::RoundCap));
        p_.setBrush(Qt::NoBrush);
        const QRectF r = shrunk(area, 0.5).boundingRect();
        // The swirl starts at a random whole degree and spans 250, leaving an open end. It goes in
        // before the pieces, which may then cover parts of it.
        p_.drawArc(r, int(uniform(rng_, 0, 360)) * 16, 250 * 16);
        scatter(area, 14, 30, 44);
        herbs(area, 6, 24);
    }

    void salad(const QPainterPath& area)
    {
        const QPainterPath inside = shrunk(area, 0.92);
        // The leaves take three greens in turn by the remainder of i, so that neighbours in the
        // pile stand out from one another. The 18 pieces come after all 46 leaves or they would be
        // buried.
        for (int i = 0; i < 46; ++i) {
            const QColor green =
                i % 3 == 0 ? kLeafGreen.darker(125) : (i % 3 == 1 ? kLeafGreen : kLeafGreen.lighter(118));
            drawPiece(p_, PieceShape::leaf, green, pointInside(inside, rng_), uniform(rng_, 52, 72),
                      uniform(rng_, 0, 360));
        }
        scatter(area, 18, 32, 46);
    }

    void omelette(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2 * 0.95;
        p_.save();
        p_.translate(c + QPointF(0, r * 0.45)); // the half-moon centred on the plate
        p_.rotate(uniform(rng_, -20, 20));
        // The filling spills out along the fold.
        for (int i = 0; i < 9; ++i)
            piece(pieceAt(i), QPointF(-r * 0.8 + i * r * 0.2, uniform(rng_, -4, 8)), uniform(rng_, 28, 38));
        QPainterPath half;
        // Starts at the left end and sweeps 180 degrees clockwise over the top to the right end;
        // closing the path draws the straight fold along y = 0. The filling was laid along that
        // line before, so the omelette covers its upper part and the rest peeks out below.
        half.moveTo(-r, 0);
        half.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, -180);
        half.closeSubpath();
        castShadow(p_, half, 8, 0.2, QPointF(6, 8));
        fillLit(p_, half, plan_.base, 0.18);
        p_.setClipPath(half);
        spots(half, 16, kBrowned, 5, 12, 0.25);
        // The herbs are placed by `area`, which is in picture coordinates, so the shift, turn and
        // clip have to be undone first.
        p_.restore();
        herbs(area, 4, 22);
    }

    void scramble(const QPainterPath& area)
    {
        const QPainterPath inside = shrunk(area, 0.78);
        for (int i = 0; i < 24; ++i) {
            const QPointF at = pointInside(inside, rng_);
            drawPiece(p_, PieceShape::crumb, plan_.base, at, uniform(rng_, 60, 90), uniform(rng_, 0, 360));
        }
        // The pieces stay nearer the middle than the egg: `inside` is already shrunk to 0.78, and
        // scatter() shrinks it again by 0.86, to about 0.67 of the area.
        scatter(inside, 9, 28, 40, 1);
        herbs(area, 6, 20);
    }

    void frittata(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.25);
        spots(area, 14, kBrowned, 10, 26, 0.35);
        scatter(area, 18, 28, 42, 1);
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        p_.setPen(QPen(plan_.base.darker(130), 4));
        const double start = uniform(rng_, 0, 60);
        // Three lines right through the middle cut six slices. The pattern repeats every 60
        // degrees, so a random start from 0 to 60 covers every position.
        for (int i = 0; i < 3; ++i) {
            const double a = (start + i * 60) * M_PI / 180;
            p_.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.95,
                        c - QPointF(std::cos(a), std::sin(a)) * r * 0.95);
        }
        herbs(area, 4, 22);
    }

    void shakshuka(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.2);
        scatter(area, 14, 26, 40, 2);
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const double turn = uniform(rng_, 0, 90);
        // Four eggs a quarter turn apart, at 0.48 of the radius. On a plate, neighbours are about
        // 100 px apart and at most 90 px across, so they do not overlap.
        for (int i = 0; i < 4; ++i) {
            const double a = (turn + i * 90) * M_PI / 180;
            friedEgg(c + QPointF(std::cos(a), std::sin(a)) * r * 0.48, 40);
        }
        herbs(area, 7, 20);
    }

    void deviled(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const double turn = uniform(rng_, 0, 60);
        for (int i = 0; i < 6; ++i) {
            const double a = (turn + i * 60) * M_PI / 180;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * 0.6;
            p_.save();
            p_.translate(at);
            // The extra 90 degrees lays the egg's long side along the ring instead of pointing
            // outwards. Local y then points to the dish's middle, so the filling at (0, 6) sits 6
            // px towards it.
            p_.rotate(turn + i * 60 + 90);
            QPainterPath half;
            half.addEllipse(QPointF(), 54, 36);
            castShadow(p_, half, 5, 0.18, QPointF(4, 6));
            fillLit(p_, half, kEggWhite, 0.06);
            drawPiece(p_, PieceShape::floret, QColor("#F4C542"), QPointF(0, 6), 44, 0);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor("#C8442E"));
            for (int d = 0; d < 5; ++d)
                p_.drawEllipse(QPointF(uniform(rng_, -14, 14), uniform(rng_, -10, 10)), 2.5, 2.5);
            p_.restore();
        }
        herbs(circle(c, r * 0.3), 3, 22);
    }

    void friedEggs(const QPainterPath& area)
    {
        const QRectF r = area.boundingRect();
        const QPointF c = r.center();
        const double w = r.width() / 2;
        friedEgg(c + QPointF(-w * 0.42, -w * 0.3), 62);
        friedEgg(c + QPointF(-w * 0.36, w * 0.36), 58);
        // The seared piece takes the first ingredient's colour, or the second's where the first
        // has exactly this yellow. With a single piece the index wraps round and both choices are
        // the same.
        const Piece& main = pieceAt(0).colour == QColor("#F6C445") ? pieceAt(1) : pieceAt(0);
        seared(c + QPointF(w * 0.38, 0), w * 0.85, w * 0.55, main.colour, uniform(rng_, 60, 110));
        scatter(circle(c + QPointF(w * 0.1, 0), w * 0.4), 5, 24, 34, 2);
        herbs(area, 4, 22);
    }

    void cups(const QPainterPath& area)
    {
        // Each cup is filled by itself. Treating the whole path as one area would spread one
        // gradient over all cups and let shrunk() move the pieces off their cups towards the
        // middle.
        for (const QPolygonF& cup : area.toFillPolygons()) {
            QPainterPath one;
            one.addPolygon(cup);
            fillBase(one, plan_.base, 0.3);
            spots(one, 3, kBrowned, 6, 14, 0.3);
            // A random starting piece makes the cups differ in what lies on top.
            scatter(one, 4, 20, 30, int(rng_() % 4));
        }
    }

    void pancakes(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2 * 0.82;
        for (int i = 0; i < 4; ++i) {
            // Each cake lies 10 px further left and 12 px higher than the one below, from (16, 18)
            // to (-14, -18), and partly covers it.
            const QPointF at = c + QPointF(16 - i * 10, 18 - i * 12);
            const QPainterPath cake = circle(at, r);
            castShadow(p_, cake, 5, 0.18, QPointF(3, 5));
            fillLit(p_, cake, plan_.base, 0.2);
            p_.setPen(QPen(plan_.base.darker(125), 4));
            p_.setBrush(Qt::NoBrush);
            p_.drawEllipse(at, r - 2, r - 2);
        }
        // Must equal the position of the last cake in the loop, 16 - 3 * 10 and 18 - 3 * 12. A
        // change to the number of cakes or to the steps needs a change here, or the topping slips
        // off the stack.
        const QPointF top = c + QPointF(-14, -18);
        QRadialGradient inner(top, r * 0.9);
        inner.setColorAt(0, plan_.base.lighter(115));
        inner.setColorAt(1, plan_.base);
        p_.fillPath(circle(top, r * 0.86), inner);
        drawPiece(p_, PieceShape::cube, QColor("#F8DE7E"), top, 54, uniform(rng_, 0, 90));
        scatter(circle(top, r * 0.8), 7, 26, 34, 1);
    }

    void waffles(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2 * 0.6;
        for (int k = 0; k < 2; ++k) {
            const QPointF at = c + QPointF(k ? r * 0.55 : -r * 0.5, k ? r * 0.35 : -r * 0.3);
            const QPainterPath waffle = circle(at, r);
            castShadow(p_, waffle, 6, 0.2, QPointF(4, 6));
            fillLit(p_, waffle, plan_.base, 0.2);
            p_.save();
            // The grid is drawn over the square round the waffle and cut to the circle. The clip
            // is dropped for each waffle, so that the second can lie over the first.
            p_.setClipPath(waffle);
            p_.setPen(QPen(plan_.base.darker(135), 7));
            for (double d = -r; d <= r; d += r / 3.2) {
                p_.drawLine(at + QPointF(d, -r), at + QPointF(d, r));
                p_.drawLine(at + QPointF(-r, d), at + QPointF(r, d));
            }
            p_.restore();
        }
        scatter(circle(c, r * 0.9), 6, 24, 34, 1);
    }

    void cookies(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        for (int i = 0; i < 7; ++i) {
            // One cookie in the middle and six round it at 60 degree steps. The ring at 0.62 of
            // the radius is just over two cookie radii of 0.3, so cookies come close without
            // overlapping.
            const QPointF at = i == 0 ? c : c + QPointF(std::cos(i * M_PI / 3), std::sin(i * M_PI / 3)) * r * 0.62;
            const QPainterPath cookie = circle(at, r * 0.3);
            castShadow(p_, cookie, 5, 0.2, QPointF(4, 6));
            fillLit(p_, cookie, plan_.base, 0.25);
            spots(cookie, 5, plan_.base.darker(150), 3, 6, 0.8);
        }
    }

    void rounds(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const double turn = uniform(rng_, 0, 40);
        for (int i = 0; i < 10; ++i) {
            const double ring = i < 3 ? 0.28 : 0.72;
            // Three rounds on the inner ring, 120 degrees apart, then seven on the outer one,
            // where 51.4 is close to 360 / 7. Changing the count of either ring means changing its
            // step.
            const double a = (turn + (i < 3 ? i * 120 : (i - 3) * 51.4)) * M_PI / 180;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * ring;
            castShadow(p_, circle(at, r * 0.17), 4, 0.18, QPointF(3, 5));
            drawPiece(p_, PieceShape::round, pieceAt(0).colour, at, r * 0.34, 0);
            piece(pieceAt(1), at, r * 0.16);
        }
    }

    void wraps(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const double turn = uniform(rng_, -35, 35);
        for (int i = 0; i < 3; ++i) {
            p_.save();
            p_.translate(c + QPointF((i - 1) * r * 0.55, 0));
            // The leaf is built lying flat and then stood roughly upright. It is 0.75 of the
            // radius wide while neighbours are 0.55 apart, so each wrap overlaps the one before
            // it.
            p_.rotate(turn + 90);
            QPainterPath leaf(QPointF(-r * 0.85, 0));
            leaf.cubicTo(-r * 0.5, -r * 0.5, r * 0.5, -r * 0.5, r * 0.85, 0);
            leaf.cubicTo(r * 0.5, r * 0.5, -r * 0.5, r * 0.5, -r * 0.85, 0);
            castShadow(p_, leaf, 6, 0.18, QPointF(5, 7));
            fillLit(p_, leaf, QColor("#A9D46A"), 0.2);
            p_.setPen(QPen(QColor("#D4EBA8"), 4));
            p_.drawLine(QPointF(-r * 0.75, 0), QPointF(r * 0.75, 0));
            const QPainterPath filling = shrunk(leaf, 0.62);
            for (int k = 0; k < 9; ++k)
                piece(pieceAt(i + k), pointInside(filling, rng_), uniform(rng_, 24, 34));
            p_.restore();
        }
        herbs(area, 3, 20);
    }

    void stuffed(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const double turn = uniform(rng_, -30, 30);
        const QColor shell = plan_.base;
        for (int i = 0; i < 3; ++i) {
            p_.save();
            // The middle shell sits a little higher than its neighbours, by 0.12 of the radius,
            // which breaks up the row.
            p_.translate(c + QPointF((i - 1) * r * 0.58, (i == 1 ? -1 : 1) * r * 0.06));
            p_.rotate(turn + 90);
            QPainterPath half;
            half.addRoundedRect(QRectF(-r * 0.8, -r * 0.27, r * 1.6, r * 0.54), r * 0.27, r * 0.27);
            castShadow(p_, half, 6, 0.2, QPointF(5, 7));
            fillLit(p_, half, shell, 0.25);
            const QPainterPath filling = shrunk(half, 0.78);
            fillLit(p_, filling, QColor("#C98B5A"), 0.15);
            for (int k = 0; k < 8; ++k)
                piece(pieceAt(i + k), pointInside(shrunk(filling, 0.8), rng_), uniform(rng_, 20, 28));
            p_.restore();
        }
    }

    void skewers(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const double turn = uniform(rng_, -25, 25);
        for (int i = 0; i < 3; ++i) {
            p_.save();
            // Shifting before turning keeps the centres in a vertical column, each skewer turned
            // about its own middle. The sticks run past the area on purpose, as their ends reach
            // 1.25 and 1.2 times its radius.
            p_.translate(c + QPointF(0, (i - 1) * r * 0.5));
            p_.rotate(turn);
            p_.setPen(QPen(QColor("#B08450"), 7, Qt::SolidLine, Qt::RoundCap));
            p_.drawLine(QPointF(-r * 1.25, 0), QPointF(r * 1.2, 0));
            for (int k = 0; k < 6; ++k) {
                const QPointF at(-r * 0.8 + k * r * 0.32, 0);
                castShadow(p_, circle(at, 20), 4, 0.2, QPointF(4, 6));
                drawPiece(p_, PieceShape::cube, pieceAt(k + i).colour, at, 42, uniform(rng_, -12, 12));
                p_.setPen(QPen(pieceAt(k + i).colour.darker(170), 4));
                p_.drawLine(at + QPointF(-10, -14), at + QPointF(6, 14));
            }
            p_.restore();
        }
    }

    void pizza(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        fillLit(p_, circle(c, r), QColor("#E4B470"), 0.2);
        fillBase(circle(c, r * 0.86), QColor("#C8402E"), 0.12);
        spots(circle(c, r * 0.8), 10, QColor("#FBF4E0"), 18, 30, 0.95);
        scatter(circle(c, r * 0.86), 10, 24, 34);
        herbs(circle(c, r * 0.8), 6, 24);
        p_.setPen(QPen(QColor(120, 70, 40, 110), 3));
        // Four lines through the middle make eight slices. They come last so that the cuts run
        // across the toppings too.
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 4 + 0.2;
            p_.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r, c - QPointF(std::cos(a), std::sin(a)) * r);
        }
    }

    void bake(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.3);
        scatter(area, 16, 30, 44);
        // The two layers of translucent spots come after the pieces, so that these look baked in
        // under a browned top.
        spots(area, 22, QColor("#F6D27A"), 14, 30, 0.55);
        spots(area, 14, kBrowned, 10, 24, 0.45);
        herbs(area, 6, 22);
    }

    void mainCourse(const QPainterPath& area)
    {
        const QRectF r = area.boundingRect();
        const QPointF c = r.center();
        const double w = r.width() / 2;
        const Piece& main = pieceAt(0);
        scatter(circle(c + QPointF(w * 0.45, 0), w * 0.5), 12, 26, 38, 1);
        if (main.shape == "round" || main.shape == "shrimp") {
            for (int i = 0; i < 4; ++i) {
                // A grid of two by two: i % 2 gives the column and the whole-number division i / 2
                // the row. For i = 3 the round lies at -0.05 w across and 0.3 w down. The side
                // pieces were scattered before, so the main part lies over them.
                const QPointF at = c + QPointF(-w * 0.35 + (i % 2) * w * 0.3, (i / 2 - 0.5) * w * 0.6);
                castShadow(p_, circle(at, w * 0.2), 6, 0.2, QPointF(5, 7));
                fillLit(p_, circle(at, w * 0.2), main.colour, 0.3);
                spots(circle(at, w * 0.16), 2, main.colour.darker(150), 6, 12, 0.6);
            }
        } else {
            seared(c + QPointF(-w * 0.25, -w * 0.18), w * 1.0, w * 0.48, main.colour, uniform(rng_, -25, 10));
            seared(c + QPointF(-w * 0.2, w * 0.38), w * 0.9, w * 0.42, main.colour, uniform(rng_, -10, 25));
        }
        herbs(area, 4, 22);
    }

    void tray(const QPainterPath& area)
    {
        const QRectF r = area.boundingRect();
        for (int i = 0; i < 5; ++i) {
            // Five pieces spread from 15 to 83 percent of the width, 17 percent apart, each up to
            // 60 px above or below the middle line.
            const QPointF at(r.left() + r.width() * (0.15 + 0.17 * i), r.center().y() + uniform(rng_, -60, 60));
            seared(at, 130, 70, pieceAt(0).colour, uniform(rng_, -40, 40));
        }
        scatter(area, 26, 34, 50, 1);
        herbs(area, 6, 22);
    }

    void noodles(const QPainterPath& area)
    {
        const QPainterPath inside = shrunk(area, 0.85);
        const QRectF r = inside.boundingRect();
        p_.save();
        // The arcs are up to 110 px wide and their boxes are centred on points near the edge, so
        // without this clip they would hang over the rim.
        p_.setClipPath(area);
        for (int i = 0; i < 60; ++i) {
            const QPointF at = pointInside(inside, rng_);
            const double size = uniform(rng_, 50, 110);
            p_.setPen(QPen(i % 2 ? QColor("#9CCB68") : QColor("#B8DA86"), 8, Qt::SolidLine, Qt::RoundCap));
            p_.setBrush(Qt::NoBrush);
            p_.drawArc(QRectF(at.x() - size / 2, at.y() - size / 2, size, size), int(uniform(rng_, 0, 360)) * 16,
                       int(uniform(rng_, 90, 220)) * 16);
        }
        p_.restore();
        (void)r;
        scatter(area, 12, 34, 48);
        herbs(area, 5, 22);
    }

    void sections(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        // At least four wedges, even for fewer ingredients: with three pieces each wedge is 90
        // degrees and the fourth is filled with green leaves. More than four pieces get a wedge
        // each.
        const int parts = std::max(4, int(pieces_.size()));
        const double turn = uniform(rng_, 0, 360);
        for (int i = 0; i < parts; ++i) {
            QPainterPath wedge(c);
            wedge.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), turn + i * 360.0 / parts, 360.0 / parts);
            wedge.closeSubpath();
            // The choice yields a temporary copy of the piece, which this reference keeps alive to
            // the end of the loop's pass.
            const Piece& which = i < pieces_.size() ? pieces_[i] : Piece{kLeafGreen, QStringLiteral("leaf")};
            p_.fillPath(wedge, which.colour.darker(112));
            // Cuts off the outer tenth, so that the pieces keep clear of the rim while the wedge's
            // colour still runs up to it.
            const QPainterPath inside = wedge.intersected(circle(c, r * 0.9));
            for (int k = 0; k < 9; ++k)
                piece(which, pointInside(inside, rng_), uniform(rng_, 26, 38));
        }
        herbs(circle(c, r * 0.3), 3, 22);
    }

    void skillet(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.15);
        scatter(area, 28, 30, 46);
        herbs(area, 5, 22);
    }

    void patties(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        herbs(circle(c + QPointF(r * 0.5, r * 0.3), r * 0.4), 8, 34);
        // Tenders and wings lie as long pieces, bites and meatballs as many small ones.
        const bool longPieces = plan_.form == "long";
        // Eight small patties of 0.17 of the radius lie on a ring at 0.6, otherwise five of 0.24
        // at 0.5. Neighbouring centres are then about 0.46 and 0.59 apart, so the round ones do
        // not touch, and the middle stays free for the circle of radius 0.2 below.
        const int count = plan_.form == "small" ? 8 : 5;
        const double size = plan_.form == "small" ? r * 0.17 : r * 0.24;
        const double turn = uniform(rng_, 0, 72);
        for (int i = 0; i < count; ++i) {
            const double a = (turn + i * 360.0 / count) * M_PI / 180;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * (plan_.form == "small" ? 0.6 : 0.5);
            if (longPieces) {
                // `turn` is in degrees, as seared() expects, while the position above needs
                // radians. The 90 degrees lay the long pieces along the ring.
                seared(at, size * 2.6, size * 1.1, plan_.base, turn + i * 360.0 / count + 90);
                continue;
            }
            const QPainterPath patty = circle(at, size);
            castShadow(p_, patty, 6, 0.22, QPointF(5, 7));
            fillLit(p_, patty, plan_.base, 0.3);
            spots(patty, 4, plan_.base.darker(150), 4, 9, 0.7);
        }
        fillLit(p_, circle(c, r * 0.2), pieceAt(1).colour, 0.2);
        scatter(circle(c, r * 0.2), 3, 18, 24, 2);
    }

    void mash(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.15);
        const QRectF r = area.boundingRect();
        p_.setPen(QPen(plan_.base.darker(115), 6, Qt::SolidLine, Qt::RoundCap));
        p_.setBrush(Qt::NoBrush);
        for (int i = 1; i < 5; ++i) {
            const double k = 0.18 * i;
            p_.drawArc(QRectF(r.center().x() - r.width() * k, r.center().y() - r.height() * k, r.width() * 2 * k,
                              r.height() * 2 * k),
                       int(uniform(rng_, 0, 360)) * 16, 220 * 16);
        }
        drawPiece(p_, PieceShape::cube, QColor("#F8DE7E"), r.center(), 60, uniform(rng_, 0, 90));
        herbs(area, 8, 18);
        spots(area, 14, QColor("#3B3B3B"), 2, 3.5, 0.8);
    }

    void shredded(const QPainterPath& area)
    {
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        const QPainterPath pile = circle(c + QPointF(-r * 0.2, 0), r * 0.62);
        for (int i = 0; i < 70; ++i)
            drawPiece(p_, PieceShape::strip, i % 2 ? plan_.base : plan_.base.lighter(125), pointInside(pile, rng_),
                      uniform(rng_, 22, 34), uniform(rng_, 0, 360));
        const QPainterPath side = circle(c + QPointF(r * 0.6, 0), r * 0.32);
        for (int i = 0; i < 26; ++i)
            piece(pieceAt(1), pointInside(side, rng_), uniform(rng_, 20, 30));
        herbs(pile, 4, 20);
    }

    void side(const QPainterPath& area)
    {
        // The other ingredients go down first, with the 22 pieces of the main one over them, so
        // that the main one dominates and the rest shows through the gaps.
        scatter(area, 10, 26, 34, 1);
        const QPainterPath inside = shrunk(area, 0.85);
        for (int i = 0; i < 22; ++i)
            piece(pieceAt(0), pointInside(inside, rng_), uniform(rng_, 46, 62));
        spots(area, 10, QColor("#5B3A1E"), 3, 6, 0.5);
    }

    void smoothie(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.18);
        const QRectF r = area.boundingRect();
        spots(area, 12, plan_.base.lighter(130), 6, 14, 0.6);
        scatter(shrunk(area, 0.5), 3, 30, 40);
        // A striped straw leaning out of the glass towards the light.
        const QPointF from = r.center() + QPointF(r.width() * 0.12, r.height() * 0.05);
        const QPointF to = r.center() - QPointF(r.width() * 0.9, r.height() * 0.75);
        castShadow(p_, QPainterPathStroker().createStroke([&] {
            QPainterPath line(from);
            line.lineTo(to);
            return line;
        }()),
                   6, 0.2);
        // A solid green line is drawn first, then white dashes of the same width over it, which
        // leaves green stripes in the gaps.
        p_.setPen(QPen(QColor("#117336"), 20, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(from, to);
        p_.setPen(QPen(QColor("#FFFFFF"), 20, Qt::CustomDashLine, Qt::FlatCap));
        QPen stripes(QColor("#FFFFFF"), 20, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths are counted in pen widths: 0.8 of 20 px gives 16 px of white and 16 px of
        // gap. The flat cap matters, as round caps would lengthen each dash into the gap.
        stripes.setDashPattern({0.8, 0.8});
        p_.setPen(stripes);
        p_.drawLine(from, to);
    }

    void pudding(const QPainterPath& area)
    {
        for (const QPolygonF& cup : area.toFillPolygons()) {
            QPainterPath one;
            one.addPolygon(cup);
            fillBase(one, plan_.base, 0.15);
            const QPainterPath top = shrunk(one, 0.55);
            // Alternates between the last piece and the one before it. With a single piece the
            // second index is -1, whose remainder by 1 is 0, so pieceAt() still finds that piece.
            for (int k = 0; k < 7; ++k)
                piece(pieceAt(pieces_.size() - 1 - (k % 2)), pointInside(top, rng_), uniform(rng_, 30, 40));
            drawPiece(p_, PieceShape::leaf, QColor("#4CAF50"), one.boundingRect().center() + QPointF(18, -26), 30, 30);
        }
    }

    void yogurt(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.08);
        const QPointF c = area.boundingRect().center();
        const double r = area.boundingRect().width() / 2;
        for (int i = 0; i < pieces_.size(); ++i) {
            // The ingredients share the circle evenly, each group moved on by up to half a radian.
            // Two pieces lie about opposite each other, four about a quarter turn apart.
            const double a = i * 2 * M_PI / pieces_.size() + uniform(rng_, 0, 0.5);
            const QPainterPath band = circle(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45, r * 0.3);
            for (int k = 0; k < 10; ++k)
                piece(pieces_[i], pointInside(band, rng_), uniform(rng_, 24, 34));
        }
        herbs(circle(c, r * 0.2), 2, 22);
    }

    void sauce(const QPainterPath& area)
    {
        fillBase(area, plan_.base, 0.15);
        const QRectF r = shrunk(area, 0.55).boundingRect();
        p_.setPen(QPen(plan_.base.lighter(130), 8, Qt::SolidLine, Qt::RoundCap));
        p_.setBrush(Qt::NoBrush);
        p_.drawArc(r, int(uniform(rng_, 0, 360)) * 16, 260 * 16);
        scatter(area, 8, 18, 26);
    }

    // ---- whole ingredients on the table ----

    void beside()
    {
        // Two on each side, inside the wide band and as close to the dish as it lets them, so
        // that near-square tiles keep most of them too. The upper corner away from the first
        // one comes last: a tile's favourite button sits in its upper right.
        const bool wide = plan_.vessel == "baking-dish" || plan_.vessel == "sheet" || plan_.vessel == "tray";
        // Round dishes leave more room at the sides, so the places move 40 px inwards there: the
        // upper left one from x = 215 to 255, the lower right one from 985 to 945.
        const double in = wide ? 0 : 40;
        const QPointF upperLeft(215 + in, 300), lowerRight(985 - in, 520), lowerLeft(230 + in, 525),
            upperRight(990 - in, 285);
        // Both orders alternate between left and right, so two ingredients never end up on the
        // same side, and both keep the upper right for the fourth.
        const std::array<QPointF, 4> places = lowFirst_ ? std::array{lowerLeft, lowerRight, upperLeft, upperRight}
                                                        : std::array{upperLeft, lowerRight, lowerLeft, upperRight};
        // There are four places, so names after the fourth in the plan are left out.
        const int count = std::min<int>(plan_.beside.size(), 4);
        for (int i = 0; i < count; ++i) {
            const int size = int(uniform(rng_, 155, 185));
            // A name without a drawing ends the program through qFatal() instead of giving a
            // picture with a gap.
            const QImage drawing = drawingNamed(drawings_, plan_.beside[i], size);
            if (drawing.isNull())
                qFatal("The emoji set has no drawing %s", qPrintable(plan_.beside[i]));
            const QPointF at = places[size_t(i)] + QPointF(uniform(rng_, -22, 22), uniform(rng_, -18, 18));
            p_.save();
            p_.translate(at);
            p_.rotate(uniform(rng_, -18, 18));
            // Centred on the origin, so that the drawing turns about its own middle at the chosen
            // place.
            const QRectF box(-size / 2.0, -size / 2.0, size, size);
            shadowOf(drawing, box);
            p_.drawImage(box, drawing);
            p_.restore();
        }
    }

    void shadowOf(const QImage& drawing, const QRectF& box)
    {
        // The blur comes from scaling: a drawing of 160 px is reduced to 20 and then stretched
        // back over the full box, which leaves soft edges.
        QImage shade = drawing.scaled(drawing.size() / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        {
            QPainter tint(&shade);
            // SourceIn keeps the drawing's alpha and replaces its colours, so the fill turns it
            // into a translucent dark silhouette. The block ends this painter before the image is
            // drawn.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(shade.rect(), QColor(40, 34, 20, 70));
        }
        p_.drawImage(box.translated(kShadowOffset * 0.7), shade);
    }

    // Pen and brush carry over from one method to the next, so each method sets those it relies
    // on. Position, turn and clip must be restored, since later steps count in picture
    // coordinates.
    QPainter p_;
    // Set in the constructor's body because rng_ is declared after it and so is not yet seeded
    // when the members are initialised in order.
    QPointF centre_;
    bool lowFirst_ = false; // the whole ingredients take the two lower places first
    // Held by reference: the plan must outlive the painter.
    const PicturePlan& plan_;
    QString drawings_;
    std::mt19937 rng_;
    QList<Piece> pieces_;
};

} // namespace

QImage paintPicture(const PicturePlan& plan, const QString& drawings)
{
    QImage canvas(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    {
        // The inner block destroys the painter, and with it the QPainter open on the canvas,
        // before the image is returned.
        DishPainter painter(canvas, plan, drawings);
        painter.paint();
    }
    return canvas;
}

} // namespace pictures
