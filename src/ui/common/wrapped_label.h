#pragma once
// A word-wrapped plain-text label that keeps what it measured until its text or look changes.
// Layouts ask a wrapped label for its height at one width over and over (each nested layout
// for the least and for the preferred height, again after every invalidation), and a plain
// label lays its whole text out afresh for every answer.

#include "ui/common/kept_heights.h"

#include <QLabel>

class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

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

    mutable Basis basis_;
    mutable bool measured_ = false;
    mutable QSize sizeHint_, minimumSizeHint_;
    mutable KeptHeights heights_;
};
