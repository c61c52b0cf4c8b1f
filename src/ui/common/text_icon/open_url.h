#pragma once
// Opens a link with the platform's opener (UrlOpener). When that fails, or the text is no
// link with a scheme, the context's window shows the toast "Couldn't open the link.
// Please visit " and the link, provided the context still exists. onDone runs after the
// attempt, likewise only while the context exists.

#include <QString>

#include <functional>

class QWidget;

void openUrl(const QWidget* context, const QString& link, std::function<void()> onDone = {});

// The toast shown when `link` could not be opened.
QString openUrlFailedMessage(const QString& link);
