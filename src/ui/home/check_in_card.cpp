/*
 * Shows one of two different cards, depending on whether the check-in is due. build() picks the
 * card and records the choice in due_; showState() writes the texts only while that choice still
 * holds and otherwise returns false. text_ points into whichever card was built, and schedule_ is
 * set only for the one telling the days left. Both cards open the flow through openCheckIn().
 */
#include "ui/home/check_in_card.h"

#include "data/app_state/app_state.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/home/home_texts.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal kCardRadius = 20;

QString scheduleCaption()
{
    return CheckInCard::tr("Next Progress Check-In");
}

// The due card: not a SectionCard but a plain panel tinted with the primary colour.
class TintedPanel : public QFrame {
public:
    explicit TintedPanel(QWidget* parent) : QFrame(parent) { setObjectName(QStringLiteral("checkInDue")); }

protected:
    // The base class's painting is not called, so no frame is drawn. At 8% opacity the background
    // shows through the tint, and the colour is looked up at each paint, so a new theme shows at
    // the next one.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor tint = TdTheme::colors().primary;
        tint.setAlphaF(0.08);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kCardRadius, kCardRadius);
        p.fillPath(shape, tint);
    }
};

// Gives a function instead of a colour: the theme is asked when the icon calls it, not when the
// card is built.
IconView::ColorSource primaryColour()
{
    return [] { return TdTheme::colors().primary; };
}

// The navigator is looked up from the widget pressed; where there is none, nothing opens.
void openCheckIn(const QWidget* from)
{
    if (Navigator* navigator = Navigator::of(from))
        navigator->push(new CheckInFlow);
}

// The title is handed back empty through `title`, for showState() to fill.
QWidget* dueCard(QLabel*& title, QWidget* parent)
{
    auto* panel = new TintedPanel(parent);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new IconView(MaterialIcon::eventAvailable, 28, primaryColour()), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    title = textLabel({}, TdTextRole::titleMedium, {.wrap = true});
    title->setObjectName(QStringLiteral("checkInTitle"));
    texts->addWidget(title);
    texts->addWidget(
        textLabel(CheckInCard::tr("Complete it whenever it suits you."), TdTextRole::bodyMedium, {.wrap = true}));
    row->addLayout(texts, 1);
    column->addLayout(row);
    column->addSpacing(12);

    auto* start = new QPushButton(CheckInCard::tr("Start Check-In"));
    start->setObjectName(QStringLiteral("startCheckIn"));
    // The panel is also the connection's context, so the connection ends with it and the captured
    // pointer is not used after the panel is gone.
    QObject::connect(start, &QPushButton::clicked, panel, [panel] { openCheckIn(panel); });
    column->addWidget(start, 0, Qt::AlignLeft);
    return panel;
}

SectionCard* scheduleCard(QLabel*& value, QWidget* parent)
{
    auto* card = new SectionCard(nullptr, {}, parent);
    auto* inner = new QWidget(card);
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new IconView(MaterialIcon::eventNote, 30, primaryColour()), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(textLabel(scheduleCaption(), TdTextRole::bodyMedium, {.wrap = true}));
    value = textLabel({}, TdTextRole::titleLarge, {.wrap = true});
    value->setObjectName(QStringLiteral("checkInValue"));
    texts->addWidget(value);
    row->addLayout(texts, 1);
    row->addWidget(new IconView(MaterialIcon::chevronRight, 24), 0, Qt::AlignVCenter);

    card->setChild(inner);
    card->setObjectName(QStringLiteral("checkInSchedule"));
    card->setTappable(true);
    QObject::connect(card, &SectionCard::tapped, card, [card] { openCheckIn(card); });
    return card;
}

} // namespace

// The empty date is deliberate in effect: this card reads the state as a whole and never asks for
// a day.
CheckInCard::CheckInCard(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("homeCheckInCard"));
    rebuild();
}

QWidget* CheckInCard::build(AppState& state)
{
    due_ = state.checkInDue();
    // Cleared first, so that after a change to the due card no pointer to an earlier schedule card
    // remains.
    schedule_ = nullptr;
    if (due_)
        return dueCard(text_, this);
    schedule_ = scheduleCard(text_, this);
    return schedule_;
}

bool CheckInCard::showState(AppState& state)
{
    // The built card is of the other kind, so nothing is written to it. This test also guarantees
    // that schedule_ is set in the else branch below.
    if (state.checkInDue() != due_)
        return false;
    if (due_) {
        text_->setText(HomeTexts::checkInReadyTitle(state.profile.checkInDays));
    } else {
        text_->setText(HomeTexts::checkInValue(state.daysToCheckIn()));
        // Comes after setText(), because the accessible name is put together from the label's new
        // text.
        schedule_->setAccessibleName(
            tr("%1: %2", "the schedule's caption and text").arg(scheduleCaption(), text_->text()));
    }
    return true;
}
