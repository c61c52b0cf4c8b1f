#pragma once
// A tinted note: an icon and a wrapping text in a box tinted with the accent colour (the
// primary colour, or the warning colour in the warning style, which always shows the
// warning icon). Read by assistive technology as one text.

#include "ui/common/text_icon/material_icon.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class IconView;

class InfoBanner : public QWidget {
    Q_OBJECT
public:
    explicit InfoBanner(const QString& text, MaterialIcon icon = MaterialIcon::info, bool warning = false,
                        QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    bool isWarning() const { return warning_; }
    // The icon shown, which the warning style fixes.
    MaterialIcon shownIcon() const;
    QColor accent() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawFace(const QColor& accent);

    bool warning_;
    QPixmap face_; // the tinted box at the banner's size, drawn again when that or the accent changes
    QColor faceAccent_;
    IconView* icon_;
    QLabel* text_;
};
