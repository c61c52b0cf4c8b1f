// The "logs" state document as it is read from its file at start-up.
#include "data/app_state/document_names.h"
#include "state_document_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzStateDocument(DocumentName::logs, data, size);
}
