#pragma once
// Lays out a view that is built hidden (a tab not chosen, a page kept for its next open) at
// `place`, as showing it there would: a hidden view is laid out only when it is shown.
// Painting it off screen sends its views their sizes (the nested layouts set, each wrapped
// text measured at its width) and fills what its first paint keeps (the cards' faces); what
// the views change when they get their sizes (a bar's margins following its body, a scroll
// area's content) is laid out on the next turn once shown, so here in a second pass, whose
// paint sends the sizes that changed. Showing the view there then finds all of that done.

class QRect;
class QWidget;

void layOutHidden(QWidget* view, const QRect& place);
