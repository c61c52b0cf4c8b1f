#include "data/services/barcode_service.h"

#include "core/json_input.h"
#include "data/services/app_info.h"
#include "data/services/http_client.h"

#include <QStringDecoder>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace {

// Label and the key of the database's "nutriments" object it is read from.
struct NutrientKey {
    const char* label;
    const char* key;
};
constexpr NutrientKey nutrientKeys[] = {
    {"Calories", "energy-kcal_100g"}, // kJ-only products stay without calories: no conversion
    {"Protein", "proteins_100g"},
    {"Fat", "fat_100g"},
    {"Carbohydrates", "carbohydrates_100g"},
    {"Fibre", "fiber_100g"},
    {"Sugar", "sugars_100g"},
    {"Sodium", "sodium_100g"}, // grams in the database, mg in the product
    {"Saturated fat", "saturated-fat_100g"},
};

// A number, or a text spelling one (the database sends both); anything else is none.
// Non-finite values are none too, so they never reach a stored food.
std::optional<double> readNumber(const json::Object& object, const char* key)
{
    const json::Value* it = object.find(key);
    if (!it)
        return std::nullopt;
    std::optional<double> value;
    if (it->isNumber()) {
        value = it->number();
    } else if (it->isText()) {
        bool ok = false;
        const double parsed = it->text().trimmed().toDouble(&ok);
        if (ok)
            value = parsed;
    }
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// The text form of a field: empty when missing or null, other JSON values as written.
QString readText(const json::Object& object, const char* key)
{
    const json::Value* it = object.find(key);
    if (!it || it->isNull())
        return {};
    if (it->isText())
        return it->text();
    const std::string_view raw = it->raw();
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

} // namespace

const std::array<QString, 8>& BarcodeProduct::labels()
{
    static const std::array<QString, 8> names = [] {
        std::array<QString, 8> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = QString::fromLatin1(nutrientKeys[i].label);
        return out;
    }();
    return names;
}

const QUrl& BarcodeService::defaultBaseUrl()
{
    static const QUrl url(QStringLiteral("https://world.openfoodfacts.org"));
    return url;
}

const QByteArray& BarcodeService::userAgent()
{
    static const QByteArray agent = AppInfo::userAgent();
    return agent;
}

BarcodeService::BarcodeService(HttpClient& client, QUrl baseUrl) : client_(client), baseUrl_(std::move(baseUrl)) {}

bool BarcodeService::isValidCode(const QString& code)
{
    if (code.size() < 8 || code.size() > 14)
        return false;
    // QChar::isDigit would accept other scripts' digits; only 0-9 make a barcode.
    for (QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QUrl BarcodeService::requestUrl(const QString& code) const
{
    QString base = baseUrl_.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Encoded even though lookup only sends valid codes: the path must never take
    // a slash, "?" or ".." from its input.
    const QString address = base + QStringLiteral("/api/v2/product/") +
                            QString::fromLatin1(QUrl::toPercentEncoding(code)) +
                            QStringLiteral(".json?fields=product_name,brands,serving_size,serving_quantity,nutriments");
    return QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
}

void BarcodeService::lookup(const QString& code, Found found, Failed failed) const
{
    if (!isValidCode(code)) {
        QTimer::singleShot(0, [failed = std::move(failed)] {
            failed(BarcodeLookupException(BarcodeLookupException::invalidCodeMessage()));
        });
        return;
    }
    // Nothing below touches the service: the callbacks may run after it is gone.
    client_.get(requestUrl(code), {{QByteArrayLiteral("User-Agent"), userAgent()}}, maxBodyBytes,
                [found = std::move(found), failed = std::move(failed)](const HttpResponse& response) {
                    if (response.tooLarge) // no product answer is that large
                        return failed(BarcodeLookupException(BarcodeLookupException::serverErrorMessage()));
                    if (response.status == 404)
                        return found(std::nullopt);
                    if (response.status && *response.status != 200)
                        return failed(BarcodeLookupException(BarcodeLookupException::serverErrorMessage()));
                    if (!response.status)
                        return failed(BarcodeLookupException(BarcodeLookupException::unreachableMessage()));
                    std::optional<BarcodeProduct> product;
                    try {
                        QStringDecoder decoder(QStringDecoder::Utf8);
                        const QString body = decoder.decode(response.body);
                        if (decoder.hasError())
                            throw std::runtime_error("The answer is not UTF-8.");
                        product = parse(body);
                    } catch (const std::exception&) {
                        return failed(BarcodeLookupException(BarcodeLookupException::unreachableMessage()));
                    }
                    found(std::move(product));
                });
}

std::optional<BarcodeProduct> BarcodeService::parse(const QString& body)
{
    // Read in place with the stored documents' depth limit: a hostile answer nested a
    // million levels deep is refused in one pass instead of building a tree of it.
    json::ParseError error;
    const std::optional<json::Document> document =
        json::Document::parse(body.toUtf8(), json::Document::defaultMaxDepth, &error);
    if (!document)
        throw std::runtime_error("The answer is " + error.message().toStdString() + '.');
    if (!document->root().isObject())
        return std::nullopt;
    const json::Object root(document->root());
    const json::Value* status = root.find("status");
    if (!status || !status->isNumber() || status->number() != 1.0)
        return std::nullopt;
    const json::Value* productValue = root.find("product");
    if (!productValue || !productValue->isObject())
        return std::nullopt;
    const json::Object product(*productValue);

    std::optional<json::Object> nutriments;
    if (const json::Value* it = product.find("nutriments"); it && !it->isNull()) {
        if (!it->isObject())
            throw std::runtime_error("\"nutriments\" is not an object.");
        nutriments.emplace(*it);
    }

    BarcodeProduct out;
    for (const NutrientKey& nutrient : nutrientKeys) {
        std::optional<double> value = nutriments ? readNumber(*nutriments, nutrient.key) : std::nullopt;
        if (value && std::string_view(nutrient.label) == "Sodium") {
            *value *= 1000;
            if (!std::isfinite(*value)) // grams near the double's limit overflow as mg
                value.reset();
        }
        const QString label = QString::fromLatin1(nutrient.label);
        out.per100g.insert(label, value);
        if (!value)
            out.missing.append(label);
    }
    if (std::optional<double> serving = readNumber(product, "serving_quantity"); serving && *serving > 0)
        out.servingQuantity = serving;
    out.name = readText(product, "product_name").trimmed();
    out.brand = readText(product, "brands").section(QLatin1Char(','), 0, 0).trimmed();
    out.servingSize = readText(product, "serving_size").trimmed();
    return out;
}
