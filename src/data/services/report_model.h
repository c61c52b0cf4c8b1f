#pragma once
// What the printable documents say, as plain data: the summary report, the recipe card and
// the recipe's share text. The model knows texts, sizes and spacing in points; how they are
// painted (fonts, table grid, pages, footer) belongs to PdfRenderer, so the same model goes
// to a PDF file and to a printer.

#include "domain/nutrients.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class AppState;
struct Recipe;

enum class DocTone { body, brand, grey };

struct DocTextStyle {
    double size = 12; // pt
    bool bold = false;
    DocTone tone = DocTone::body;
    double spaceAbove = 0; // pt
    double spaceBelow = 0; // pt

    bool operator==(const DocTextStyle&) const = default;
};

struct DocBlock {
    enum class Kind { text, bullet, table, space };
    Kind kind = Kind::text;
    QString text;            // text and bullet
    DocTextStyle style;      // text and bullet
    QList<QStringList> rows; // table: the first row is the header row
    double space = 0;        // space: its height in pt

    static DocBlock paragraph(const QString& text, DocTextStyle style = {});
    // Bold 14 pt brand green, 14 pt above and 6 pt below.
    static DocBlock heading(const QString& text);
    static DocBlock bullet(const QString& text, DocTextStyle style);
    static DocBlock table(QList<QStringList> rows);
    static DocBlock gap(double points);

    bool operator==(const DocBlock&) const = default;
};

struct DocContent {
    QList<DocBlock> blocks;
    // Empty: no footer. Otherwise every page ends with this text followed by "Page n of N".
    QString footerPrefix;

    // The texts of the blocks in order (table cells row by row), for look-ups.
    QStringList texts() const;
};

struct ReportModel {
    Q_DECLARE_TR_FUNCTIONS(ReportModel)

public:
    // The summary report over the `days` days up to today; throws std::invalid_argument
    // for fewer than one day.
    static DocContent summary(AppState& state, int days);
    // The recipe card for `servings` servings.
    static DocContent recipeCard(const Recipe& recipe, SugarAlcoholPolicy policy, double servings);
    // The plain-text recipe for sharing; every line ends with LF.
    static QString recipeText(const Recipe& recipe, SugarAlcoholPolicy policy, double servings);

    static QString reportTitle(int days);
};
