#include "data/services/barcode_service.h"

#include "data/services/app_info.h"
#include "data/services/http_client.h"

#include <QStringDecoder>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace {

using nlohmann::json;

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
std::optional<double> readNumber(const json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    std::optional<double> value;
    if (it->is_number()) {
        value = it->get<double>();
    } else if (it->is_string()) {
        bool ok = false;
        const double parsed = QString::fromStdString(it->get<std::string>()).trimmed().toDouble(&ok);
        if (ok)
            value = parsed;
    }
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// The text form of a field: empty when missing or null, other JSON types written out.
QString readText(const json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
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

BarcodeService::BarcodeService(HttpClient& client, QUrl baseUrl) : m_client(client), m_baseUrl(std::move(baseUrl)) {}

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
    QString base = m_baseUrl.toString(QUrl::FullyEncoded);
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
    m_client.get(requestUrl(code), {{QByteArrayLiteral("User-Agent"), userAgent()}}, maxBodyBytes,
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
    const json root = json::parse(body.toStdString());
    if (!root.is_object())
        return std::nullopt;
    auto status = root.find("status");
    if (status == root.end() || !status->is_number() || status->get<double>() != 1.0)
        return std::nullopt;
    auto productIt = root.find("product");
    if (productIt == root.end() || !productIt->is_object())
        return std::nullopt;
    const json& product = *productIt;

    static const json noNutriments = json::object();
    const json* nutriments = &noNutriments;
    if (auto it = product.find("nutriments"); it != product.end() && !it->is_null()) {
        if (!it->is_object())
            throw std::runtime_error("\"nutriments\" is not an object.");
        nutriments = &*it;
    }

    BarcodeProduct out;
    for (const NutrientKey& nutrient : nutrientKeys) {
        std::optional<double> value = readNumber(*nutriments, nutrient.key);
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
