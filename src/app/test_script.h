#pragma once
// Test switch, for tests that drive the real program as a process (tests/support/
// program_process.h). With TANDELO_TEST_SCRIPT in the environment the program plays a short
// session once its window has painted first: steps separated by ";", each printed as
// "script: <step>" on standard output once done.
//   entry <name>  logs an entry of that name (one serving, today, a snack) through the state
//   shown         waits until a later start has asked for the window to be shown
//   quit          quits the way the system asks a program to (QCoreApplication::quit)
//   answer <text> presses the button of that text in the question a start asks before its
//                 window (taken_elsewhere_question.h), once the question has painted
// Without the variable nothing is installed. The program has no settings by command line or
// environment; this and TANDELO_EXIT_AFTER_FIRST_FRAME (first_frame_probe.h) are the only
// switches, both for tests and measurements alone (listed in the README).

class AppState;
class QMessageBox;
class ShowWindowListener;
class QWidget;

void runTestScriptIfAsked(QWidget& window, AppState& state, ShowWindowListener* listener);
void answerStartQuestionIfScripted(QMessageBox& question);
