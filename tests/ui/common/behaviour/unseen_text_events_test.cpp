// What of a text field's notices goes on to assistive technology: its text and cursor notices
// only while it shows, so that a screen reader does not take a notice from the field's making
// for its focus; every other notice, whatever shows.
#include "ui/common/behaviour/unseen_text_events.h"

#include "support/ui_fixture.h"

#include <QAccessible>
#include <QLineEdit>

#include <memory>

namespace {

TEST(UnseenTextEventsTest, ATextFieldsTextNoticesPassOnlyWhileItShows)
{
    auto window = std::make_unique<QWidget>();
    auto* field = new QLineEdit(QStringLiteral("80"), window.get());
    struct Case {
        const char* what;
        std::unique_ptr<QAccessibleEvent> event;
        bool passesHidden;
    };
    Case cases[] = {
        {"cursor", std::make_unique<QAccessibleTextCursorEvent>(field, 2), false},
        {"insert", std::make_unique<QAccessibleTextInsertEvent>(field, 0, QStringLiteral("80")), false},
        {"update", std::make_unique<QAccessibleTextUpdateEvent>(field, 0, QString(), QStringLiteral("80")), false},
        {"selection", std::make_unique<QAccessibleTextSelectionEvent>(field, 0, 2), false},
        {"name", std::make_unique<QAccessibleEvent>(field, QAccessible::NameChanged), true},
        {"focus", std::make_unique<QAccessibleEvent>(field, QAccessible::Focus), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passesToAssistiveTechnology(*c.event), c.passesHidden) << c.what << " while hidden";
    window->show();
    for (const Case& c : cases)
        EXPECT_TRUE(passesToAssistiveTechnology(*c.event)) << c.what << " while shown";
    // A table's model change is applied by Qt before it reaches the bridge, which ignores it.
    QAccessibleTableModelChangeEvent model(field, QAccessibleTableModelChangeEvent::ModelReset);
    EXPECT_FALSE(passesToAssistiveTechnology(model));
}

} // namespace
