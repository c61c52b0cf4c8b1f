#pragma once
// The built-in food swaps, each with a tip and the heading it is grouped under.
// A constant list, compiled in.

#include <QList>
#include <QString>

struct Substitution {
    QString from;  // the food replaced
    QString to;    // the swap
    QString tip;   // how to use it
    QString group; // the heading the swaps are grouped under
};

// The twenty-two swaps in display order, grouped swaps next to each other.
const QList<Substitution>& substitutions();
