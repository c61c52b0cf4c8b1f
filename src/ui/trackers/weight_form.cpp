#include "ui/trackers/weight_form.h"

#include "ui/common/bottom_sheet.h"
#include "ui/common/toast.h"
#include "ui/trackers/weight_form_view.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Scrolls the form when the window is too low for it, yet asks for the form's whole
// height, so that the sheet is only as tall as it must be.
class SheetScroll : public QScrollArea {
public:
    explicit SheetScroll(QWidget* content)
    {
        setObjectName(QStringLiteral("weightFormScroll"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setWidget(content);
        // The sheet's surface shows through; the theme paints scroll areas like pages.
        setStyleSheet(QStringLiteral("QScrollArea#weightFormScroll, QWidget#qt_scrollarea_viewport,"
                                     " QWidget#weightForm { background: transparent; }"));
    }

    QSize sizeHint() const override
    {
        const QSize inner = widget()->sizeHint();
        return {inner.width(), inner.height() + 2 * frameWidth()};
    }
    QSize minimumSizeHint() const override { return {widget()->minimumSizeHint().width(), 0}; }
};

} // namespace

void showWeightForm(QWidget* context, std::shared_ptr<WeightEntry> entry, std::function<void()> onClosed)
{
    auto* form = new WeightForm(std::move(entry));
    BottomSheet* sheet = BottomSheet::open(context, new SheetScroll(form), std::move(onClosed));
    // The window outlives the sheet, so the toast still has somewhere to go.
    QPointer<QWidget> window = sheet->parentWidget();
    QObject::connect(form, &WeightForm::saved, sheet, [sheet, window] {
        sheet->dismiss();
        if (window)
            toast(window, QObject::tr("Weight saved."));
    });
}
