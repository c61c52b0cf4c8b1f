// Draws the built-in recipes' pictures from the plan that tools/recipes/dishes.py writes.
//
//     recipe_pictures --plan PLAN.json --drawings DIR --out DIR [--only ID] [--quality N] [--sheet FILE]
//
// --sheet also writes the pictures drawn, small and side by side, as one PNG to judge them together.
// DIR of --drawings holds the flat SVG drawings of the emoji set (see README.md).

#include "dish_painter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>

namespace {

// Reads each field leniently: a missing key or one of the wrong type gives an empty string, zero
// or an empty list rather than an error, and a missing colour becomes an invalid QColor.
pictures::PicturePlan planFrom(const QJsonObject& row)
{
    pictures::PicturePlan plan;
    plan.file = row["file"].toString();
    // Read as a double because that holds every 32-bit integer exactly, while toInt() would give 0
    // for a seed above 2147483647.
    plan.seed = quint32(row["seed"].toDouble());
    plan.kind = row["kind"].toString();
    plan.form = row["form"].toString();
    plan.vessel = row["vessel"].toString();
    plan.background = QColor(row["background"].toString());
    plan.base = QColor(row["base"].toString());
    for (const QJsonValue& piece : row["pieces"].toArray())
        plan.pieces.append({QColor(piece["colour"].toString()), piece["shape"].toString()});
    for (const QJsonValue& drawing : row["beside"].toArray())
        plan.beside.append(drawing.toString());
    return plan;
}

// Lays the pictures out row by row, at most six to a row, in cells sized from the first one, so
// they should all share its size. The list must not be empty, as first() and the division by the
// column count rely on it. Eight pictures of 300 × 200 give cells of 308 × 208, (8 + 5) / 6 = 2
// rows and a sheet of 1848 × 416; the last one lands at 312, 212.
QImage contactSheet(const QList<QImage>& pictures)
{
    const int columns = std::min<int>(6, pictures.size());
    const QSize cell = pictures.first().size() + QSize(8, 8);
    QImage sheet(cell.width() * columns, cell.height() * int((pictures.size() + columns - 1) / columns),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < pictures.size(); ++i)
        p.drawImage(QPoint((i % columns) * cell.width() + 4, (i / columns) * cell.height() + 4), pictures[i]);
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts and SVG rendering need a GUI application
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"plan", "The picture plan (JSON).", "file"});
    parser.addOption({"drawings", "Folder of the emoji set's flat SVG drawings.", "dir"});
    parser.addOption({"out", "Folder to write the pictures to.", "dir"});
    parser.addOption({"only", "Draw only the recipe with this id.", "id"});
    parser.addOption({"quality", "JPEG quality, 0 to 100.", "n", "80"});
    parser.addOption({"sheet", "Also write all pictures drawn side by side to this PNG.", "file"});
    parser.process(app);
    // showHelp() ends the process with exit code 2, so the code below can count on all three
    // options.
    if (!parser.isSet("plan") || !parser.isSet("drawings") || !parser.isSet("out"))
        parser.showHelp(2);

    QFile file(parser.value("plan"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    // Text that is not valid JSON gives an empty array here, so the run then ends with no pictures
    // written and exit code 1.
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object()["pictures"].toArray();
    const QDir out(parser.value("out"));
    QDir().mkpath(out.path());
    int written = 0;
    QList<QImage> drawn;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        if (parser.isSet("only") && row["id"].toString() != parser.value("only"))
            continue;
        const pictures::PicturePlan plan = planFrom(row);
        const QImage picture = pictures::paintPicture(plan, parser.value("drawings"));
        // The format is named outright, so the file's extension in the plan does not choose it.
        // The first failed save ends the run and leaves the earlier pictures in place.
        if (!picture.save(out.filePath(plan.file), "JPEG", parser.value("quality").toInt())) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(out.filePath(plan.file)));
            return 1;
        }
        ++written;
        // A quarter of each side, 300 × 200 for a full picture, is kept so that a long run does
        // not hold every picture at full size.
        if (parser.isSet("sheet"))
            drawn.append(picture.scaled(picture.size() / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (parser.isSet("sheet") && !drawn.isEmpty())
        contactSheet(drawn).save(parser.value("sheet"));
    std::printf("%d picture(s) written to %s\n", written, qPrintable(out.path()));
    // An id that matches no row also counts as failure, so a calling script notices it.
    return written > 0 ? 0 : 1;
}
