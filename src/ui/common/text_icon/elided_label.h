#pragma once
// A plain-text label that keeps to at most `maxLines` lines of the width it gets: the text
// wraps at word boundaries and the last line that fits ends in an ellipsis. fullText() is
// always the whole text, also while a cut one is shown.

#include "ui/common/text_icon/kept_heights.h"

#include <QLabel>
#include <QTextLayout>

#include <memory>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, int maxLines = 1, QWidget* parent = nullptr);
    ~ElidedLabel() override;

    void setFullText(const QString& text);
    QString fullText() const { return full_; }
    void setMaxLines(int lines);
    int maxLines() const { return maxLines_; }

    // `text` as shown in `font` at `width` in at most `maxLines` lines; lines after the first
    // are separated by line breaks where it had to wrap.
    static QString fitted(const QString& text, const QFont& font, int width, int maxLines);

    // The height of the text as it would be shown at `width`, so that layouts give the label
    // the room of the cut text, not that of the whole one.
    int heightForWidth(int width) const override;
    // A wrapping label's whole text on one line, the most room it would take, and one line at
    // the least: a plain label would lay its text out at several widths for shapes this label,
    // which takes the width it is given, never asks for.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    void forgetFits();

    // How the text stands at a width: whole, or cut (the cut text made once shown there), and
    // its height once a layout asked for it.
    struct Fit {
        bool cut = false;
        QString shown; // the whole text, or the cut one once made
        int height = -1;
    };
    // Whether the text stands whole or cut at `width`, without cutting it.
    Fit& fitAt(int width) const;
    // The text as shown at `width`.
    QString shownAt(int width) const;
    // The width the text needs on one line: at that width or more it stands whole, and no
    // width needs it cut.
    int oneLineWidth() const;
    // At least oneLineWidth(), from the advances of the characters alone, so that a text that
    // surely fits is never laid out to find it out; int max when it cannot be bounded so.
    int oneLineBound() const;
    bool standsWhole(int width) const;
    // The width the size hints give: the bound where there is one, since the hints' width
    // serves no layout (the label takes the width it is given).
    int hintWidth() const;
    // The text on one line, shaped once per text and font; each width breaks its lines anew
    // from the same glyphs.
    QTextLayout& shaped() const;

    // Layouts ask for the height at the same few widths over and over, and the text is then
    // cut again for the width the label gets, mostly one of those. The last answers are kept
    // until the text, the lines or the font change.
    mutable KeptByWidth<Fit> fits_;  // by the text's width
    mutable int heightFlags_ = 0;    // the alignment the heights were measured with
    mutable int oneLineBound_ = -1;  // none found yet
    mutable int oneLineWidth_ = -1;  // none measured
    mutable int oneLineHeight_ = -1; // the height at oneLineWidth_ and wider
    mutable std::unique_ptr<QTextLayout> shaped_;

    QString full_;
    int maxLines_;
};
