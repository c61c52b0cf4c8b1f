// The dialogs as a card uses them: the answer outlives the card that asked (the state may
// change, and cards be rebuilt, while a dialog is open), and every dialog dims its window
// and has the theme's rounded shape.
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/sheet_dialog/prompt_text.h"

#include "core/units.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/state_view.h"
#include "ui/common/private/scrim.h"
#include "ui/common/sheet_dialog/td_dialog.h"
#include "ui/home_fixture.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A card with one button that opens a dialog, rebuilt after every change of the state.
class AskingNoteCard : public StateView {
public:
    explicit AskingNoteCard(std::function<void(QWidget*)> ask) : ask_(std::move(ask)) { rebuild(); }

protected:
    QWidget* build(AppState&) override
    {
        auto* button = new QPushButton(QStringLiteral("Add note"));
        button->setObjectName(QStringLiteral("noteButton"));
        connect(button, &QPushButton::clicked, button, [this, button] { ask_(button); });
        return button;
    }

private:
    std::function<void(QWidget*)> ask_;
};

class DialogAnswersTest : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(480, 640);
        new QVBoxLayout(window.get());
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        HomeTest::TearDown();
    }

    // Opens the card's dialog, then changes the state so that the card rebuilds.
    QDialog* openThenRebuild(std::function<void(QWidget*)> ask, const char* dialogName)
    {
        auto* card = new AskingNoteCard(std::move(ask));
        window->layout()->addWidget(card);
        QApplication::processEvents();
        QPointer<QPushButton> asking = card->findChild<QPushButton*>(QStringLiteral("noteButton"));
        QTest::mouseClick(asking, Qt::LeftButton);
        auto* dialog = window->findChild<QDialog*>(QString::fromLatin1(dialogName));
        EXPECT_TRUE(dialog);
        state->setSteps(today, 4000);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(asking); // the card was rebuilt under the open dialog
        return dialog;
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(DialogAnswersTest, AnswersOutliveTheCardThatAsked)
{
    // The note the user typed reaches the state although its card is gone.
    QDialog* prompt = openThenRebuild(
        [](QWidget* asking) {
            promptText(asking, QStringLiteral("Note"), {}, [](std::optional<QString> text) {
                if (text)
                    StateAccess::appRead().setNote(today, *text);
            });
        },
        "promptDialog");
    ASSERT_TRUE(prompt);
    QTest::keyClicks(prompt->findChild<QLineEdit*>(QStringLiteral("promptField")), QStringLiteral("Felt great"));
    QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("promptSave")), Qt::LeftButton);
    const QString* note = state->notes.find(today);
    ASSERT_TRUE(note);
    EXPECT_EQ(*note, QStringLiteral("Felt great"));

    std::vector<bool> confirmed;
    QDialog* yesNo = openThenRebuild(
        [&confirmed](QWidget* asking) {
            confirm(asking, QStringLiteral("Delete"), QStringLiteral("Delete the note?"), QStringLiteral("Delete note"),
                    {.destructive = true}, [&confirmed](bool ok) { confirmed.push_back(ok); });
        },
        "confirmDialog");
    ASSERT_TRUE(yesNo);
    QTest::mouseClick(yesNo->findChild<QPushButton*>(QStringLiteral("confirmAccept")), Qt::LeftButton);
    EXPECT_EQ(confirmed, std::vector<bool>{true});

    std::vector<std::optional<QString>> days;
    QDialog* picker = openThenRebuild(
        [&days](QWidget* asking) {
            pickDay(
                asking, today, [&days](std::optional<QString> day) { days.push_back(day); }, Day::parse(today));
        },
        "dayPickerDialog");
    ASSERT_TRUE(picker);
    picker->findChild<QCalendarWidget*>()->setSelectedDate(Day::parse(QStringLiteral("2025-03-01")));
    QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("dayPickerOk")), Qt::LeftButton);
    EXPECT_EQ(days, (std::vector<std::optional<QString>>{QStringLiteral("2025-03-01")}));
}

TEST_F(DialogAnswersTest, ADialogDimsItsWindowWhileOpenAndHasTheRoundedShape)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        applyTheme(*qApp, buildTheme(false, scale));
        QPointer<QDialog> dialog = confirm(window.get(), QStringLiteral("Delete"),
                                           QStringLiteral("Delete this entry from the diary? This cannot be undone."),
                                           QStringLiteral("Delete entry"), {.destructive = true}, {});
        QApplication::processEvents();
        auto* scrim = window->findChild<Scrim*>();
        ASSERT_TRUE(scrim);
        EXPECT_TRUE(scrim->isVisible());
        EXPECT_EQ(scrim->geometry(), window->rect());
        EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
        // The corners are see-through: the scrim shows there; the middle is the surface.
        const QImage shape = dialog->grab().toImage();
        EXPECT_EQ(qAlpha(shape.pixel(0, 0)), 0);
        EXPECT_EQ(QColor(shape.pixel(shape.width() / 2, 4)), TdTheme::colors().surface);

        // The picture: the window with its scrim and the dialog where it opened.
        QPixmap picture = window->grab();
        {
            QPainter p(&picture);
            p.drawPixmap(window->mapFromGlobal(dialog->mapToGlobal(QPoint())), dialog->grab());
        }
        EXPECT_TRUE(picture.save(screenPath(scale == 1 ? QStringLiteral("dialog_with_scrim")
                                                       : QStringLiteral("dialog_with_scrim_large_text"))));
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window->findChild<Scrim*>());
    }
}

} // namespace
