/*
 * Lays a small dot over a corner of the button and shows or hides it on request; the dot's own
 * hidden state is the record, so there is no separate flag to keep in step.
 */
#include "ui/recipes/recipe_filter_button.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_box.h"

#include <QPainter>

namespace {

constexpr int badgeSize = 8;
constexpr int badgeInset = 6;

// The dot, in the error colour of the theme in force.
class FilterBadge : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBox(&painter, rect(), {TdTheme::colors().error, QColor(0, 0, 0, 0), {}, TdBox::round(badgeSize / 2)});
    }
};

} // namespace

RecipeFilterButton::RecipeFilterButton(const QString& name, QWidget* parent)
    : IconButton(MaterialIcon::tune, name, parent), badge_(new FilterBadge(this))
{
    TdTheme::setComponent(this, TdComponent::outlinedButton);
    badge_->setObjectName(QStringLiteral("filtersBadge"));
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Counted from the right edge: 6 pixels of inset, then the 8 of the dot, so x is the default
    // button size less 14.
    badge_->setGeometry(IconButton::defaultSize - badgeSize - badgeInset, badgeInset, badgeSize, badgeSize);
    badge_->hide();
}

void RecipeFilterButton::setBadgeShown(bool shown)
{
    badge_->setVisible(shown);
}

bool RecipeFilterButton::badgeShown() const
{
    // isVisible() would also be false while the button's window is not shown; isHidden() tells the
    // dot's own setting.
    return !badge_->isHidden();
}
