#pragma once
// Looks a product up by its barcode in the Open Food Facts database (product API v2).

#include "data/services/barcode_lookup_exception.h"
#include "data/services/barcode_product.h"

#include <QUrl>

#include <functional>
#include <optional>

class HttpClient;

class BarcodeService {
public:
    static const QUrl& defaultBaseUrl(); // the database's world instance, https
    static const QByteArray& userAgent();
    // An answer holds five fields of one product, a few kilobytes; a larger body is refused
    // before it is read, since it is parsed on the UI thread.
    static constexpr qint64 maxBodyBytes = qint64(4) * 1024 * 1024;

    // The client is the caller's and must outlive every lookup started through it.
    explicit BarcodeService(HttpClient& client, QUrl baseUrl = defaultBaseUrl());

    // 8 to 14 ASCII digits and nothing else.
    static bool isValidCode(const QString& code);

    using Found = std::function<void(std::optional<BarcodeProduct>)>; // none: not in the database
    using Failed = std::function<void(const BarcodeLookupException&)>;
    // Exactly one of the callbacks runs, always later from the event loop. A code that
    // isValidCode rejects fails without a request; a body over maxBodyBytes fails like an
    // unexpected status. The callbacks may outlive the service.
    void lookup(const QString& code, Found found, Failed failed) const;

    // One response body; none when it describes no product. Throws std::runtime_error on a
    // body it cannot read: no JSON, nested deeper than a stored document may be, or holding
    // a number too large for a double.
    static std::optional<BarcodeProduct> parse(const QString& body);

    // The request address for a code, percent-encoded.
    QUrl requestUrl(const QString& code) const;

private:
    HttpClient& client_;
    QUrl baseUrl_;
};
