/*
 * Shares text by building a mailto link and passing it to the opener. The outcome is reported
 * before share() returns, and success means only that the link was accepted, not that a message
 * was sent.
 */
#include "data/services/mailto_share_service.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {

QByteArray encoded(QString text)
{
    // Existing CR LF pairs are reduced first; otherwise the next step would turn them into CR CR
    // LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Only the unreserved characters stay as they are; "&", "=", "#", "?" and "%" in the
    // text must not end the part they are in.
    return QUrl::toPercentEncoding(text);
}

} // namespace

MailtoShareService::MailtoShareService(Opener open)
    : open_(open ? std::move(open) : Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
}

QUrl MailtoShareService::mailtoUrl(const QString& text, const QString& subject)
{
    // The parts are already percent-encoded, so the link is parsed as encoded and "%26" stays an
    // escaped "&".
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:?subject=") + encoded(subject) + QByteArrayLiteral("&body=") +
                                 encoded(text),
                             QUrl::StrictMode);
}

void MailtoShareService::share(const QString& text, const QString& subject, std::function<void(ShareOutcome)> done)
{
    if (open_(mailtoUrl(text, subject)))
        done({});
    else
        done({QCoreApplication::translate("MailtoShareService", "No mail client could be opened")});
}
