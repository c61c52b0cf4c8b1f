// Renders every screen of screen_list.h as a PNG, at each window width, text size and
// colour scheme, for comparing the look of two builds image by image (compare_screens).
// Run by hand on the offscreen platform:
//
//   render_screens <folder> [--only=<part of a name>] [--skip=<parts of names>] [--height=<px>] [--switch]
//                  [--recipe=<id>]
//
// --recipe opens the recipe pages and sheets on that recipe rather than on the first.
//
// --skip leaves out the screens whose names contain any of its comma-separated parts (one
// that brings the run down, say).
//
// With --switch each screen opens at the normal text size and scheme, and is then switched to
// the picture's as the Settings page would switch it, with the window open: the pictures must
// come out as those of windows opened in that size and scheme.
//
// The data is the benchmarks' heavy user (one year ending on a fixed day), written with
// predictable identifiers, so that two runs of one build write the same pictures. Each
// screen opens over a fresh window on a fresh copy of that data. A picture is named
// <screen>_<width>_<1x|2x>_<normal|contrast>.png; beside it a .txt lists every shown widget
// with its place, sizes, font and colours (compare two folders' lists with diff).
#include "screen_stage.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/accessible_interfaces.h"
#include "ui/common/text_icon/shipped_fonts.h"
#include "ui/shell/tandelo_app.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct Variant {
    int width;
    double textScale;
    bool highContrast;
    QString suffix() const
    {
        return QStringLiteral("_%1_%2_%3")
            .arg(width)
            .arg(textScale == 1.0 ? QStringLiteral("1x") : QStringLiteral("2x"),
                 highContrast ? QStringLiteral("contrast") : QStringLiteral("normal"));
    }
};

// One line for each shown widget of `root`'s tree, indented by depth: what sizes, places,
// writes and colours it, so that two builds' layouts can be compared line by line.
void describe(QTextStream& out, const QWidget* root, const QWidget* widget, int depth)
{
    if (!widget->isVisible())
        return;
    const QRect at(widget->mapTo(root, QPoint(0, 0)), widget->size());
    const QFont font = widget->font();
    const QPalette& p = widget->palette();
    const auto colour = [&p](QPalette::ColorRole role) { return p.color(role).name(QColor::HexArgb); };
    out << QString(depth * 2, QLatin1Char(' ')) << widget->metaObject()->className() << ' ' << widget->objectName()
        << QStringLiteral(" [%1,%2 %3x%4]").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
        << QStringLiteral(" min %1x%2 max %3x%4")
               .arg(widget->minimumWidth())
               .arg(widget->minimumHeight())
               .arg(widget->maximumWidth())
               .arg(widget->maximumHeight())
        << QStringLiteral(" font %1/%2/%3").arg(font.pixelSize()).arg(font.weight()).arg(font.letterSpacing())
        << " text " << colour(QPalette::WindowText) << ' ' << colour(QPalette::ButtonText) << ' '
        << colour(QPalette::Text) << " back " << colour(QPalette::Window) << ' ' << colour(QPalette::Button) << ' '
        << colour(QPalette::Base) << '\n';
    for (const QObject* child : widget->children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow())
            describe(out, root, static_cast<const QWidget*>(child), depth + 1);
}

// The window, with the dialog drawn centred over it where there is one.
QImage picture(QWidget& window, QDialog* dialog)
{
    QImage image = window.grab().toImage();
    if (dialog) {
        const QImage front = dialog->grab().toImage();
        QPainter p(&image);
        p.drawImage((image.width() - front.width()) / 2, (image.height() - front.height()) / 2, front);
    }
    return image;
}

class Renderer {
public:
    Renderer(QString out, int height, bool switchAfterOpening)
        : out_(std::move(out)), height_(height), switch_(switchAfterOpening)
    {
    }

    void render(const ScreenEntry& screen, const Variant& variant)
    {
        StageSize size{variant.width, height_, variant.textScale, variant.highContrast};
        if (switch_) {
            size.textScale = 1.0;
            size.highContrast = false;
        }
        stage_.show(screen, size, [&](StagedScreen& shown) {
            if (switch_) {
                shown.state.updateProfile([&variant](Profile& p) {
                    p.textScale = variant.textScale;
                    p.highContrast = variant.highContrast;
                });
                ScreenStage::settle();
                shown.theme.seek(1.0); // the change of scheme fades; the picture is of its end
                ScreenStage::settle();
            }
            const QString path = out_ + QLatin1Char('/') + screen.name + variant.suffix() + QStringLiteral(".png");
            if (!picture(shown.app, shown.dialog).save(path))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            QFile widgets(path.chopped(4) + QStringLiteral(".txt"));
            if (widgets.open(QIODevice::WriteOnly)) {
                QTextStream out(&widgets);
                describe(out, &shown.app, &shown.app, 0);
                if (shown.dialog)
                    describe(out, shown.dialog, shown.dialog, 0);
            }
        });
    }

private:
    QString out_;
    int height_;
    bool switch_;
    ScreenStage stage_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsDir; // no window place or dialog folder from an earlier run
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationName(QStringLiteral("Tandelo"));
    QApplication::setCursorFlashTime(0); // a focused field shows its cursor in every picture
    addShippedFonts();
    QApplication::setFont(QFont(QStringLiteral("Roboto")));
    installAccessibleInterfaces();

    QString out, only;
    QStringList skip;
    int height = 900;
    bool switchAfterOpening = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--switch"))
            switchAfterOpening = true;
        else if (arg.startsWith(QLatin1String("--only=")))
            only = arg.mid(7);
        else if (arg.startsWith(QLatin1String("--skip=")))
            skip = arg.mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (arg.startsWith(QLatin1String("--recipe=")))
            setScreenRecipe(arg.mid(9));
        else if (arg.startsWith(QLatin1String("--height=")))
            height = arg.mid(9).toInt();
        else
            out = arg;
    }
    if (out.isEmpty() || height <= 0) {
        std::fprintf(stderr, "usage: render_screens <folder> [--only=<part of a name>] [--skip=<parts of names>] "
                             "[--height=<px>] [--switch] [--recipe=<id>]\n");
        return 2;
    }
    QDir().mkpath(out);

    Renderer renderer(out, height, switchAfterOpening);
    int written = 0;
    for (const ScreenEntry& screen : screenList()) {
        const auto skipped = [&screen](const QString& part) { return screen.name.contains(part); };
        if ((!only.isEmpty() && !screen.name.contains(only)) || std::any_of(skip.cbegin(), skip.cend(), skipped))
            continue;
        for (const int width : {1200, 600})
            for (const double scale : {1.0, 2.0})
                for (const bool highContrast : {false, true}) {
                    renderer.render(screen, {width, scale, highContrast});
                    ++written;
                }
        std::printf("%s\n", qPrintable(screen.name));
        std::fflush(stdout);
    }
    std::printf("%d pictures in %s\n", written, qPrintable(out));
    return 0;
}
