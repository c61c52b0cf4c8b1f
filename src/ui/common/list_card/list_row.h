#pragma once
// One row of a short list or a settings card: an optional leading icon or view (an avatar,
// a picture, an icon button), the title and an optional subtitle (each at most two lines,
// cut with an ellipsis, the subtitle's limit settable), an optional detail view under the
// subtitle (a MacroLine), and at the end an optional text, an optional control and an
// optional icon (a chevron for a row that opens something).
//
// A row is tappable unless told otherwise: it takes the focus and emits tapped() on a click,
// Enter or Space. Assistive technology reads it as one node named "title, subtitle, trailing
// text"; the setters keep that name up to date. A leading or trailing control that takes the
// focus (a remove button) is a node of its own inside it.

#include "ui/common/list_card/tap_surface.h"
#include "ui/common/text_icon/icon_view.h"

#include <QPointer>

#include <optional>

class ElidedLabel;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class ListRow : public TapSurface {
    Q_OBJECT
public:
    static constexpr int minHeight = 56;
    static constexpr int iconSize = 24;

    explicit ListRow(const QString& title, const QString& subtitle = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // An empty subtitle hides its line.
    void setSubtitle(const QString& subtitle);
    QString subtitle() const;
    QLabel* titleLabel() const;
    QLabel* subtitleLabel() const;
    void setSubtitleLines(int lines);
    // A view under the subtitle; the row owns it. A label's text is read out after the
    // subtitle. Null removes it.
    void setDetail(QWidget* view);
    QWidget* detail() const { return detail_; }

    // Without a colour source the icon is in the scheme's on-surface-variant.
    void setLeadingIcon(MaterialIcon icon, IconView::ColorSource color = {});
    // Any view in front of the title; the row owns it. Null removes it.
    void setLeading(QWidget* view);
    QWidget* leading() const { return leading_; }

    // An empty text hides it.
    void setTrailingText(const QString& text);
    QLabel* trailingTextLabel() const { return trailingText_; }
    // A control before the trailing icon (a switch, a remove button); the row owns it.
    void setTrailing(QWidget* control);
    QWidget* trailing() const { return trailing_; }
    void setTrailingIcon(std::optional<MaterialIcon> icon);
    void setChevron(bool shown);
    bool hasChevron() const;

    void setTappable(bool tappable);

private:
    void replace(QPointer<QWidget>& slot, QWidget* view, int index);
    static void exposeIfControl(QWidget* view);
    void updateSpokenName();

    QHBoxLayout* layout_;
    QVBoxLayout* texts_;
    ElidedLabel* title_;
    ElidedLabel* subtitle_;
    QLabel* trailingText_;
    IconView* trailingIcon_;
    QPointer<QWidget> leading_;
    QPointer<QWidget> trailing_;
    QPointer<QWidget> detail_;
};
