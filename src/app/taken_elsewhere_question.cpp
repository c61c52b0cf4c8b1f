/*
 * Shows a warning box built on the stack, holds the start in a local event loop until the box
 * finishes, and returns true only if the open button was the one pressed.
 */
#include "app/taken_elsewhere_question.h"

#include "app/test_script.h"
#include "ui/common/text_icon/shipped_fonts.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

bool askToOpenDataTakenElsewhere(const InstanceLock::Record& record)
{
    // Both values go in with one arg() call, so a host name that itself contains "%2" is left as
    // it is.
    const QString text =
        QCoreApplication::translate("TakenElsewhere",
                                    "Your data was opened on another computer, %1, on %2, and may still be in use "
                                    "there.\n\nOpening it here at the same time can overwrite what is saved there.")
            .arg(record.host, QLocale().toString(record.takenAt.toLocalTime(), QLocale::LongFormat));
    qDebug().noquote() << text;
    addShippedFonts();
    TdThemeSwitcher theme(*qApp); // the program's own look, as its window would have
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tandelo"), text);
    box.setTextFormat(Qt::PlainText); // the host's name is the other computer's text
    QPushButton* open =
        box.addButton(QCoreApplication::translate("TakenElsewhere", "Open Here Anyway"), QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(QCoreApplication::translate("TakenElsewhere", "Quit"), QMessageBox::RejectRole);
    for (QPushButton* button : {open, quit})
        button->setAccessibleName(button->text());
    // Enter falls on quitting, so opening here takes a deliberate choice.
    box.setDefaultButton(quit);
    QEventLoop loop;
    // open() returns at once, so this connection is what ends the loop below.
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    answerStartQuestionIfScripted(box);
    box.open();
    loop.exec(); // before the program's own event loop: nothing else runs yet
    // Escape presses the reject button, so it gives false as well.
    return box.clickedButton() == open;
}
