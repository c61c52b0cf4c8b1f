/*
 * Shows a list of texts as pills that wrap over rows. The constructor and later changes both go
 * through setTexts(), which stores the list, clears the old pills and builds new ones. Pressing a
 * pill's button changes nothing here: it passes the text out, and the pill stays until setTexts()
 * is called again.
 */
#include "ui/common/control/removable_chips.h"

#include "ui/common/behaviour/clear_layout.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// One text in a pill with a small remove button.
class RemovableChip : public QWidget {
public:
    RemovableChip(const QString& text, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("removableChip"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 2, 0);
        row->setSpacing(2);
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        TdTheme::setTextRole(label, TdTextRole::labelLarge);
        row->addWidget(label);
        // RemovableChip has no Q_OBJECT, so its own tr() would look under QWidget's translations.
        remove = new IconButton(MaterialIcon::cancel, RemovableChips::tr("Remove %1").arg(text), this);
        remove->setObjectName(QStringLiteral("chipRemove"));
        remove->setMetrics(30, 18);
        row->addWidget(remove);
        // 32 high, taller only when large text needs it.
        setMinimumHeight(32);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    IconButton* remove;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(TdTheme::colors().outlineVariant, 1));
        p.setBrush(TdTheme::colors().surface);
        // Half a pixel in on each side keeps the one-pixel outline inside the widget: at 32 high
        // the pill is 31 high with a corner radius of 15.5.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
};

} // namespace

RemovableChips::RemovableChips(const QStringList& texts, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("removableChips"));
    flow_ = new FlowLayout(this, 8, 4);
    flow_->setContentsMargins(0, 0, 0, 0);
    setTexts(texts);
}

void RemovableChips::setTexts(const QStringList& texts)
{
    texts_ = texts;
    clearLayout(flow_);
    for (const QString& text : texts_) {
        auto* chip = new RemovableChip(text, this);
        // The lambda keeps its own copy of the text, because the next setTexts() replaces texts_.
        connect(chip->remove, &QAbstractButton::clicked, this, [this, text] { Q_EMIT removeClicked(text); });
        flow_->addWidget(chip);
    }
    // New widgets join the end of Qt's focus chain, so this waits until the loop has made the
    // buttons.
    putTabStopsInPlace(this);
    setVisible(!texts_.isEmpty());
}
