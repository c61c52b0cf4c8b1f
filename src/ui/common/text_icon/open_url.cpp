#include "ui/common/text_icon/open_url.h"

#include "ui/common/private/url_opener.h"
#include "ui/common/sheet_dialog/toast.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>
#include <QWidget>

QString openUrlFailedMessage(const QString& link)
{
    return QCoreApplication::translate("OpenUrl", "Couldn't open the link. Please visit %1").arg(link);
}

void openUrl(const QWidget* context, const QString& link, std::function<void()> onDone)
{
    const QPointer<const QWidget> guard(context);
    const QUrl url(link, QUrl::StrictMode);
    // A text that is no link counts as a failed open rather than reaching the platform.
    const bool opened = url.isValid() && !url.scheme().isEmpty() && UrlOpener::current().open(url);
    if (context && !guard)
        return; // the view that asked is gone
    if (!opened)
        toast(guard, openUrlFailedMessage(link));
    if (onDone)
        onDone();
}
