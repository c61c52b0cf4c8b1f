// The check of a text in parts against one pass over it. Any text is an input, cut into two
// to four parts wherever the checker finds a record boundary: the parts either give up, or
// accept exactly what one pass accepts, with the same root and the same notes. A refusal is
// always one pass's: the parts never refuse on their own.
#include "core/json_checker.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks how many parts; the rest is the text.
    const int parts = 2 + data[0] % 3;
    const auto* begin = reinterpret_cast<const char*>(data + 1);
    const char* end = begin + (size - 1);

    json::ContainerEnds oneEnds;
    json::Value oneRoot;
    json::ParseError error;
    const bool onePass = json::checkTextInOnePass(begin, end, json::Document::defaultMaxDepth, oneEnds, oneRoot, error);
    json::ContainerEnds partEnds;
    json::Value partRoot;
    if (!json::checkTextInParts(begin, end, json::Document::defaultMaxDepth, parts, partEnds, partRoot))
        return 0;
    if (!onePass)
        fuzz::broken("the parts accept only what one pass accepts", QString::fromUtf8(begin, qsizetype(end - begin)));
    if (partRoot.raw() != oneRoot.raw())
        fuzz::broken("the parts find the root one pass finds");
    if (!(partEnds == oneEnds))
        fuzz::broken("the parts note the containers one pass notes");
    return 0;
}
