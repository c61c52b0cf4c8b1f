/*
 * Gathers Qt message texts through a handler swapped in at construction; the earlier handler
 * returns at destruction.
 */
#pragma once
// The debug log while it lives.
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture()
    {
        s_lines = &lines_;
        previous_ = qInstallMessageHandler(&LogCapture::collect);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const QStringList& lines() const { return lines_; }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& m) { s_lines->append(m); }
    // Qt takes a plain function pointer, so the static handler reaches the instance's list through
    // this.
    static inline QStringList* s_lines = nullptr;
    QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};
