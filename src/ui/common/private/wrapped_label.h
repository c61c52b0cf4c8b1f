#pragma once
// A word-wrapped plain-text label that keeps what it measured until its text or look changes.
// Layouts ask a wrapped label for its height at one width over and over (each nested layout
// for the least and for the preferred height, again after every invalidation), and a plain
// label lays its whole text out afresh for every answer. The answers are a plain label's;
// for plain text wrapped from the left (nearly every label) the text is shaped once and
// only its lines are broken again for each width. Such a text is also painted from that
// shaping, where a plain label shapes it afresh for every paint; what it paints is a plain
// label's.

#include "ui/common/text_icon/kept_heights.h"
#include "ui/common/text_icon/wrapped_lines.h"

#include <QLabel>

#include <memory>

class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    ~WrappedLabel() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a measurement depends on besides the font and style, which announce their changes.
    struct Basis {
        QString text;
        Qt::TextFormat format = Qt::PlainText;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        bool operator==(const Basis&) const = default;
    };
    // Forgets every measurement when the basis is not that of the kept ones.
    void keepBasis() const;
    void forget() const;
    void measureHints() const;

    // Whether the text is one the kept layout measures as a plain label would: else the
    // label's own measure answers.
    bool measuresItself() const;
    // A plain label's size for `width` (-1: the width it prefers), margins and indent included.
    QSize sizeForWidth(int width) const;
    // The text shaped in the current font, made at the first need.
    WrappedLines& lines() const;

    mutable Basis basis_;
    mutable bool measured_ = false;
    mutable QSize sizeHint_, minimumSizeHint_;
    mutable KeptHeights heights_;
    mutable std::unique_ptr<WrappedLines> lines_;
};
