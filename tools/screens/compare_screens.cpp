// Compares the PNGs of two folders image by image (render_screens' output, or the UI tests'
// build-tests/screens) and writes, for each pair that differs, the two side by side with a
// third panel that marks the differing pixels in red over a faded copy of the first, and
// <name>.zoom.png, the three enlarged around where they differ:
//
//   compare_screens <before> <after> <folder for the differing pairs>
//
// Prints one line per differing or unmatched picture: the pixels that differ, those that
// differ by more than 64 in a channel (a shape or text moved, rather than the edge of a
// curve shaded otherwise), the largest difference in any channel and the bounding box of
// the differences. Exits with 1 when any picture differs.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Difference {
    qint64 pixels = 0;
    qint64 strong = 0;
    int largest = 0;
    QRect box;
    QPoint first; // the first strong difference, else the first one
};

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

Difference compare(const QImage& a, const QImage& b, QImage* marks)
{
    Difference d;
    *marks = a.copy();
    {
        QPainter fade(marks);
        fade.fillRect(marks->rect(), QColor(255, 255, 255, 190));
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* rowMarks = reinterpret_cast<QRgb*>(marks->scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int diff = channelDifference(rowA[x], rowB[x]);
            if (diff == 0)
                continue;
            if (!d.pixels || (diff > 64 && !d.strong))
                d.first = QPoint(x, y);
            ++d.pixels;
            d.strong += diff > 64;
            d.largest = std::max(d.largest, diff);
            d.box |= QRect(x, y, 1, 1);
            rowMarks[x] = diff > 64 ? qRgb(230, 0, 0) : qRgb(255, 150, 0);
        }
    }
    return d;
}

QImage sideBySide(const QImage& a, const QImage& b, const QImage& marks)
{
    constexpr int gap = 8;
    const int height = std::max(a.height(), b.height());
    QImage out(a.width() + b.width() + marks.width() + 2 * gap, height, QImage::Format_ARGB32);
    out.fill(Qt::magenta);
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + gap, 0, b);
    if (!marks.isNull())
        p.drawImage(a.width() + b.width() + 2 * gap, 0, marks);
    return out;
}

// Where the pictures differ, enlarged: the box around the differences in the first, the
// second and the marks, one above the other; a box too large to stay readable is cut around
// the first strong difference.
QImage closeUp(const QImage& a, const QImage& b, const QImage& marks, const Difference& d)
{
    constexpr int zoom = 3, gap = 4;
    const QSize most(400, 200);
    QRect cut = d.box.adjusted(-8, -8, 8, 8).intersected(a.rect());
    if (cut.width() > most.width() || cut.height() > most.height()) {
        cut = QRect(QPoint(), cut.size().boundedTo(most));
        cut.moveCenter(d.first);
        cut = cut.intersected(a.rect());
    }
    QImage out(cut.width() * zoom, (cut.height() * zoom + gap) * 3, QImage::Format_ARGB32);
    out.fill(Qt::magenta);
    QPainter p(&out);
    int y = 0;
    for (const QImage* picture : {&a, &b, &marks}) {
        p.drawImage(QRect(0, y, cut.width() * zoom, cut.height() * zoom), *picture, cut);
        y += cut.height() * zoom + gap;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: compare_screens <before> <after> <folder for the differing pairs>\n");
        return 2;
    }
    const QDir before(QString::fromLocal8Bit(argv[1])), after(QString::fromLocal8Bit(argv[2]));
    const QString out = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(out);

    QStringList names = before.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : after.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        if (!names.contains(name))
            names.append(name);
    std::sort(names.begin(), names.end());

    int same = 0, differing = 0;
    for (const QString& name : names) {
        const QImage a = QImage(before.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(after.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (a.isNull() || b.isNull()) {
            std::printf("%-60s only %s\n", qPrintable(name), a.isNull() ? "after" : "before");
            ++differing;
            continue;
        }
        if (a.size() != b.size()) {
            std::printf("%-60s size %dx%d -> %dx%d\n", qPrintable(name), a.width(), a.height(), b.width(), b.height());
            sideBySide(a, b, {}).save(out + QLatin1Char('/') + name);
            ++differing;
            continue;
        }
        QImage marks;
        const Difference d = compare(a, b, &marks);
        if (d.pixels == 0) {
            ++same;
            continue;
        }
        ++differing;
        std::printf("%-60s %8lld px, %7lld strong, largest %3d, in %d,%d %dx%d\n", qPrintable(name),
                    static_cast<long long>(d.pixels), static_cast<long long>(d.strong), d.largest, d.box.x(), d.box.y(),
                    d.box.width(), d.box.height());
        sideBySide(a, b, marks).save(out + QLatin1Char('/') + name);
        closeUp(a, b, marks, d).save(out + QLatin1Char('/') + name.chopped(4) + QStringLiteral(".zoom.png"));
    }
    std::printf("%d the same, %d differing\n", same, differing);
    return differing ? 1 : 0;
}
