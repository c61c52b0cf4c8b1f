#pragma once
// A card that shows a heading and opens to show more under it (a question and its answer):
// the heading row is one button with a chevron; a click, Enter or Space opens or closes it.
// Assistive technology reads the row as a button named by the heading.

#include <QString>

#include "ui/common/list_card/section_card.h"

class IconView;
class QLabel;
class TapSurface;

class ExpandableCard : public SectionCard {
    Q_OBJECT
public:
    ExpandableCard(const QString& heading, const QString& text, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    TapSurface* headingRow() const { return headingRow_; }
    QLabel* textView() const { return text_; }

public Q_SLOTS:
    void toggle() { setExpanded(!expanded_); }

private:
    TapSurface* headingRow_;
    IconView* chevron_;
    QLabel* text_;
    bool expanded_ = false;
};
