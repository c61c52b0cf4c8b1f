#pragma once
// The settings pages on the edit frame and the exercise-credit page, over the settings'
// state: saving with the targets kept when new ones are offered, and the parts of a page.
#include "settings_fixture.h"

#include "ui/common/control/choice_card.h"

#include <QLabel>
#include <QString>

class SettingsPagesTest : public SettingsPageTest {
protected:
    // Saves and keeps the current targets when they are offered; true when the page closed.
    bool saveKeepingTargets(EditPage* page)
    {
        save(page);
        if (offer())
            answerOffer("targetsOfferKeep");
        return !pageOpen(page);
    }
    static QString captionOf(QWidget* field)
    {
        auto* caption = field->findChild<QLabel*>(QStringLiteral("numFieldCaption"));
        return caption ? caption->text() : QString();
    }
    ChoiceCard* card(QWidget* page, const QString& name) const
    {
        auto* found = page->findChild<ChoiceCard*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
};
