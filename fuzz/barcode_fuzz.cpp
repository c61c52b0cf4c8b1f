// A response body of the food database through BarcodeService::parse, decoded from UTF-8
// as a lookup decodes it. std::runtime_error is the documented refusal (a lookup turns it
// into its failure message). A product that is read carries only finite amounts, and only
// a serving quantity above 0.

#include "data/services/barcode_service.h"
#include "fuzz_support.h"

#include <cmath>

namespace {

void checkProduct(const BarcodeProduct& product)
{
    for (const auto& [label, value] : product.per100g) {
        if (value && !std::isfinite(*value))
            fuzz::broken("every amount read is finite", label);
    }
    if (product.servingQuantity && !(*product.servingQuantity > 0 && std::isfinite(*product.servingQuantity)))
        fuzz::broken("a serving quantity is above 0 and finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<QString> body = fuzz::utf8(fuzz::bytes(data, size));
    if (!body)
        return 0;
    try {
        if (const std::optional<BarcodeProduct> product = BarcodeService::parse(*body))
            checkProduct(*product);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
