#pragma once
// The extended floating action button: a glyph and a label on the primary container, raised
// above the page by a soft shadow ("Log Weight", "Add Exercise"). It takes keyboard focus;
// Enter and Space press it. Its accessible name is its label.
//
// anchorTo(host) keeps it at the host's bottom-right corner, 16 from the edges, above the
// host's other children, as the host resizes; the host's content leaves clearance() free at
// its bottom so that the button covers nothing at the end of a list. The host is the page
// itself, not the content that scrolls in it. Toasts stay above it.

#include "ui/common/behaviour/hover_focus.h"
#include "ui/common/text_icon/material_icon.h"

#include <QAbstractButton>
#include <QPointer>

class ExtendedFab : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int margin = 16;
    // The room the button takes at its host's bottom, its margins included: more than the
    // 88 of the normal text size where a larger text makes the button taller.
    static int clearance();

    ExtendedFab(MaterialIcon icon, const QString& label, QWidget* parent = nullptr);

    void anchorTo(QWidget* host);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRectF body() const;
    void place();

    MaterialIcon icon_;
    QPointer<QWidget> host_;
    HoverFocus hoverFocus_{*this};
};
