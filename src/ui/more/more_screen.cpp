#include "ui/more/more_screen.h"

#include "core/theme.h"
#include "ui/common/navigator.h"
#include "ui/settings/about_screen.h"
#include "ui/settings/help_screen.h"
#include "ui/settings/settings_screen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

MoreScreen::MoreScreen(QWidget* parent)
    : PlaceholderScreen(QStringLiteral("More"),
                        QStringLiteral("History, planner, shopping list, favourites, articles and settings."), parent)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto addButton = [&](const QString& label, std::function<Page*()> make) {
        auto* button = new QPushButton(label);
        button->setObjectName(label.toLower() + QStringLiteral("Button"));
        TdTheme::setComponent(button, TdComponent::outlinedButton);
        connect(button, &QPushButton::clicked, this, [this, make] {
            if (Navigator* navigator = Navigator::of(this))
                navigator->push(make());
        });
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("Settings"), [] { return new SettingsScreen; });
    addButton(QStringLiteral("Help"), [] { return new HelpScreen; });
    addButton(QStringLiteral("About"), [] { return new AboutScreen; });
    buttons->addStretch(1);
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    column->insertLayout(column->count(), buttons);
    column->addSpacing(48);
}
