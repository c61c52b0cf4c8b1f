// The open-source licences page: every licence text ships and is shown.
#include "read_only_pages_fixture.h"

#include "ui/about/licences_screen.h"

#include <QFile>
#include <QLabel>

namespace {

using LicencesScreenTest = ReadOnlyPageTest;

TEST_F(LicencesScreenTest, EveryLicenceTextShips)
{
    for (const OpenSourceComponent& component : openSourceComponents()) {
        // A component may list several texts. The first file that cannot be opened ends the test,
        // and the size check catches one that is there but nearly empty.
        for (const QString& path : component.texts) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_GT(file.size(), 1000) << path.toStdString();
        }
    }
    LicencesScreen screen;
    const auto cards = cardsOf(screen);
    ASSERT_FALSE(cards.isEmpty());
    // Two separate checks: the lesser licence's title does not contain the general one's, so both
    // texts must be on the first card.
    EXPECT_TRUE(cards[0]->textView()->text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(cards[0]->textView()->text().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
}

} // namespace
