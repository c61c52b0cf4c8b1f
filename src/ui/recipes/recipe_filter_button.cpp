#include "ui/recipes/recipe_filter_button.h"

#include "core/theme.h"

namespace {

constexpr int badgeSize = 8;
constexpr int badgeInset = 6;

} // namespace

RecipeFilterButton::RecipeFilterButton(const QString& name, QWidget* parent)
    : IconButton(MaterialIcon::tune, name, parent), badge_(new QWidget(this))
{
    TdTheme::setComponent(this, TdComponent::outlinedButton);
    badge_->setObjectName(QStringLiteral("filtersBadge"));
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge_->setAttribute(Qt::WA_StyledBackground);
    badge_->setGeometry(IconButton::defaultSize - badgeSize - badgeInset, badgeInset, badgeSize, badgeSize);
    badge_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(TdTheme::colors().error.name()).arg(badgeSize / 2));
    badge_->hide();
}

void RecipeFilterButton::setBadgeShown(bool shown)
{
    badge_->setVisible(shown);
}

bool RecipeFilterButton::badgeShown() const
{
    return !badge_->isHidden();
}
