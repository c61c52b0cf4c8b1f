#pragma once
// The diary document's compact text, kept entry by entry: a save encodes again only the
// entries of the days changed since the last save, so its cost on the event loop does
// not grow with years of history. The joined parts are byte for byte the compact
// encoding of the document's JSON object.

#include "data/app_state/state_data.h"

#include <QByteArray>
#include <QHash>
#include <QList>

class DiaryText {
public:
    // Forgets the text of the entries that were on `day` when they were encoded.
    void dropDay(const QString& day);
    void clear();
    // The compact text of each entry, in diary order. Throws Json::exception when an
    // entry holds a text that is no UTF-8.
    QList<QByteArray> parts(const SharedList<DiaryEntry>& entries);
    // The document's compact text from those parts.
    static QByteArray join(const QList<QByteArray>& parts);
    // Encodes up to `count` entries from `from` on, ahead of the save that needs them;
    // gives the index after the last one looked at.
    qsizetype encodeAhead(const SharedList<DiaryEntry>& entries, qsizetype from, qsizetype count);

private:
    const QByteArray& textOf(const Shared<DiaryEntry>& entry);

    struct Encoded {
        std::shared_ptr<const DiaryEntry> entry; // held, so no new entry can take its address
        QString day;
        QByteArray text;
    };
    QHash<const DiaryEntry*, Encoded> m_entries;
    QHash<QString, QList<const DiaryEntry*>> m_byDay;
};
