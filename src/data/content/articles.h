#pragma once
// The built-in education articles: short reading on nutrition and on how the
// application arrives at its numbers. A constant list, compiled in.

#include <QList>
#include <QString>
#include <QStringList>

struct ArticleSection {
    QString heading;
    QString body;        // one paragraph
    QStringList bullets; // often empty; shown after the body
};

struct Article {
    QString id; // short lower-case key
    QString title;
    QString summary;                // the one line shown under the title
    QList<ArticleSection> sections; // in reading order

    // Lower-case title, summary and every section's heading, body and bullets, joined
    // by single spaces; what the search screen matches.
    QString searchText() const;
};

// The sixteen articles in the order the education screen lists them.
const QList<Article>& articles();
