/*
 * Builds a centred notice from a title and a purpose, either as a bare widget or wrapped as a
 * screen without margins.
 */
#include "ui/common/placeholder_screen.h"

#include "ui/common/empty_state.h"

#include <QVBoxLayout>

QWidget* makePlaceholderBody(const QString& title, const QString& purpose)
{
    // Created without a parent, so the caller has to take it over, as the screen's layout does
    // below.
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    // Stretches of 1 above and 2 below leave a third of the free height over the notice.
    layout->addStretch(1);
    auto* empty =
        new EmptyState(MaterialIcon::info, title, purpose + QStringLiteral("\nThis screen is not there yet."));
    empty->setObjectName(QStringLiteral("placeholder"));
    layout->addWidget(empty);
    layout->addStretch(2);
    return body;
}

PlaceholderScreen::PlaceholderScreen(const QString& title, const QString& purpose, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePlaceholderBody(title, purpose));
}
