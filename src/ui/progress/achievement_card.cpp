#include "ui/progress/achievement_card.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/list_card/section_card.h"
#include "ui/progress/icon_row_card.h"
#include "ui/theme/theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The row: the trophy's room, the texts column (title, description, a gap, the bar) and the
// state, `achievementRowSpacing` apart.
constexpr int achievementIconSize = 32;
constexpr int achievementRowSpacing = 12;
constexpr int achievementBarGap = 6;
constexpr int achievementBarHeight = 6;
constexpr TdTextRole achievementTitleRole = TdTextRole::titleSmall;
constexpr TdTextRole achievementDescriptionRole = TdTextRole::bodySmall;
constexpr TdTextRole achievementStateRole = TdTextRole::labelLarge;
constexpr Qt::Alignment achievementStateAlignment = Qt::AlignRight | Qt::AlignVCenter;
// A label's own alignment, which its wrapped lines are centred by in its height.
constexpr Qt::Alignment achievementTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

QFont achievementFont(TdTextRole role)
{
    return TdTheme::text()[role].font();
}

// A one-line text as a label measures it: from the top, where a centred text could round
// to a pixel more.
QSize achievementLineSize(const QFont& font, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, text).size();
}

} // namespace

AchievementCard::AchievementCard(QWidget* parent) : QFrame(parent), state_(stateText(achievement_))
{
    setObjectName(QStringLiteral("achievementCard"));
    TdTheme::setComponent(this, TdComponent::card);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    makeAccessibleLeaf(this, QAccessible::StaticText);
    // The texts are measured in the theme's fonts, which follow the text size.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] {
        forget();
        updateGeometry();
        update();
    });
}

AchievementCard::~AchievementCard() = default;

QString AchievementCard::stateText(const Achievement& achievement)
{
    if (achievement.earned)
        return tr("Earned");
    return tr("%1%", "a share done").arg(std::lround(std::clamp(achievement.progress, 0.0, 1.0) * 100));
}

MaterialIcon AchievementCard::icon() const
{
    return achievement_.earned ? MaterialIcon::trophyFilled : MaterialIcon::trophy;
}

void AchievementCard::showAchievement(const Achievement& achievement)
{
    if (achievement == achievement_)
        return;
    QString state = stateText(achievement);
    const bool newTexts = achievement.title != achievement_.title ||
                          achievement.description != achievement_.description || state != state_;
    achievement_ = achievement;
    state_ = std::move(state);
    setAccessibleName(achievement_.title);
    setAccessibleDescription(
        tr("%1 %2", "an achievement's description and whether it is earned").arg(achievement_.description, state_));
    if (newTexts) {
        forget();
        updateGeometry();
    }
    update();
}

void AchievementCard::forget()
{
    titleLines_.reset();
    descriptionLines_.reset();
    heights_.clear();
    stateSize_ = sizeHint_ = minimumSizeHint_ = QSize();
}

WrappedLines& AchievementCard::titleLines() const
{
    if (!titleLines_)
        titleLines_ = std::make_unique<WrappedLines>(achievement_.title, achievementFont(achievementTitleRole));
    return *titleLines_;
}

WrappedLines& AchievementCard::descriptionLines() const
{
    if (!descriptionLines_)
        descriptionLines_ =
            std::make_unique<WrappedLines>(achievement_.description, achievementFont(achievementDescriptionRole));
    return *descriptionLines_;
}

QSize AchievementCard::around() const
{
    const QMargins padding = SectionCard::defaultPadding;
    const QSize frame = size() - contentsRect().size();
    return frame + QSize(padding.left() + padding.right(), padding.top() + padding.bottom());
}

QSize AchievementCard::stateSize() const
{
    if (!stateSize_.isValid()) {
        // At least as wide as the longest state, so that every card's bar ends at the same place.
        const QFont font = achievementFont(achievementStateRole);
        const QSize line = achievementLineSize(font, state_);
        stateSize_ = {std::max(QFontMetrics(font).horizontalAdvance(tr("Earned")), line.width()), line.height()};
    }
    return stateSize_;
}

int AchievementCard::textWidth(int rowWidth) const
{
    // As the row shares a shortage: the texts column, the widest, gives first, and a word
    // longer than it is clipped.
    return std::max(0, rowWidth - achievementIconSize - 2 * achievementRowSpacing - stateSize().width());
}

int AchievementCard::narrowestTexts() const
{
    return std::max(titleLines().size(0).width(), descriptionLines().size(0).width());
}

int AchievementCard::rowHeight(int textWidth) const
{
    const int texts = titleLines().size(textWidth).height() + descriptionLines().size(textWidth).height() +
                      achievementBarGap + achievementBarHeight;
    return std::max({achievementIconSize, texts, stateSize().height()});
}

int AchievementCard::heightForWidth(int width) const
{
    return heights_.at(width, [this](int w) {
        const QSize extra = around();
        return extra.height() + rowHeight(textWidth(w - extra.width()));
    });
}

QSize AchievementCard::sizeHint() const
{
    if (sizeHint_.isValid())
        return sizeHint_;
    // The texts on one line each, up to the width of a long line of text.
    const int longLine = QFontMetrics(achievementFont(achievementDescriptionRole)).averageCharWidth() * 80;
    const int texts = std::min(longLine, std::max(titleLines().size(QWIDGETSIZE_MAX).width(),
                                                  descriptionLines().size(QWIDGETSIZE_MAX).width()));
    const int width = around().width() + achievementIconSize + 2 * achievementRowSpacing + texts + stateSize().width();
    sizeHint_ = {width, heightForWidth(width)};
    return sizeHint_;
}

QSize AchievementCard::minimumSizeHint() const
{
    if (minimumSizeHint_.isValid())
        return minimumSizeHint_;
    // As a wrapped label's: the texts as narrow as their longest words, and as high as on one
    // line each (the layouts ask the height for the width they give).
    const int width =
        around().width() + achievementIconSize + 2 * achievementRowSpacing + narrowestTexts() + stateSize().width();
    minimumSizeHint_ = {width, std::min(heightForWidth(QWIDGETSIZE_MAX), sizeHint().height())};
    return minimumSizeHint_;
}

AchievementCard::Parts AchievementCard::partsIn(const QRect& rect) const
{
    const QRect row = rect.marginsRemoved(SectionCard::defaultPadding);
    const int textX = row.left() + achievementIconSize + achievementRowSpacing;
    const int texts = textWidth(row.width());
    const int titleHeight = titleLines().size(texts).height();
    const int descriptionHeight = descriptionLines().size(texts).height();
    const int state = stateSize().width();
    const int stateHigh = stateSize().height();
    const auto mirrored = [this, &row](const QRect& r) { return QStyle::visualRect(layoutDirection(), row, r); };
    return {
        .icon = mirrored(QRect(row.left(), row.top(), achievementIconSize, row.height())),
        .title = mirrored(QRect(textX, row.top(), texts, titleHeight)),
        .description = mirrored(QRect(textX, row.top() + titleHeight, texts, descriptionHeight)),
        .bar = mirrored(
            QRect(textX, row.top() + titleHeight + descriptionHeight + achievementBarGap, texts, achievementBarHeight)),
        // Centred on the row's height as a view aligned to the centre is.
        .state = mirrored(
            QRect(textX + texts + achievementRowSpacing, row.top() + (row.height() - stateHigh) / 2, state, stateHigh)),
    };
}

void AchievementCard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const Parts parts = partsIn(contentsRect());
    const QColor text = palette().color(QPalette::WindowText);
    QPainter p(this);
    paintRowIcon(p, parts.icon, layoutDirection(), icon(), achievementIconSize,
                 achievement_.earned ? TdTheme::td().fat : TdTheme::colors().outline);
    // The lines keep the fonts they were shaped in.
    p.setPen(text);
    titleLines().draw(p, parts.title, achievementTextAlignment);
    descriptionLines().draw(p, parts.description, achievementTextAlignment);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintProgressBar(p, parts.bar, achievement_.progress, TdTheme::colors().primary);
    p.restore();
    p.setFont(achievementFont(achievementStateRole));
    p.drawText(parts.state, int(achievementStateAlignment), state_);
}
