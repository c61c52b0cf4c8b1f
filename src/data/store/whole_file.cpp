#include "data/store/whole_file.h"

#include "data/store/large_pages.h"

std::optional<QByteArray> readWholeFile(QFile& file, QString* error)
{
    const qint64 expected = file.size() - file.pos();
    QByteArray bytes;
    if (expected > 0) {
        bytes.resize(qsizetype(expected));
        adviseLargePages(bytes.data(), bytes.size());
        populatePages(bytes.data(), bytes.size());
        qsizetype got = 0;
        while (got < bytes.size()) {
            const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
            if (n < 0) {
                if (error)
                    *error = file.errorString();
                return std::nullopt;
            }
            if (n == 0)
                break; // the file became shorter while being read
            got += qsizetype(n);
        }
        bytes.truncate(got);
    }
    // Whatever was appended after the size was taken, as reading to the end would give it.
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    bytes.append(rest);
    return bytes;
}
