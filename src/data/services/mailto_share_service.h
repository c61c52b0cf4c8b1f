#pragma once
// Sharing where the platform has no share dialog (Linux desktops): a "mailto:" link with the
// subject and the text opens the default mail client with a new message.

#include "data/services/share_service.h"

#include <QUrl>

#include <functional>

class MailtoShareService : public ShareService {
public:
    using Opener = std::function<bool(const QUrl&)>;

    // `open` hands the link to the desktop; by default QDesktopServices::openUrl.
    explicit MailtoShareService(Opener open = {});

    void share(const QString& text, const QString& subject, std::function<void(ShareOutcome)> done) override;

    // "mailto:?subject=...&body=..." with both parts percent-encoded as UTF-8 and every line
    // end written as CR LF, the form mail links require.
    static QUrl mailtoUrl(const QString& text, const QString& subject);

private:
    Opener open_;
};
