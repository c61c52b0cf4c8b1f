#include "core/json_checker.h"

#include "core/json_scan.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace json {

using scan::isDigit;
using scan::isSpace;

namespace {

// Texts from this size on are checked in parts: a part far outweighs the thread it takes.
constexpr std::ptrdiff_t checkPartFloor = std::ptrdiff_t(1) << 20;
constexpr int mostCheckParts = 4;

// What the open containers are where a part starts and where the part before it must
// stop: inside a list that is a member of the top object, at a record, just past a comma.
const std::string partOpen = "{[";
// The stand-in for the note of a container opened before the part.
constexpr std::size_t openedBefore = std::size_t(-1);

// Past the plain string bytes from `p`: a few byte by byte (most keys end there), then
// eight at a time.
const char* plainRun(const char* p, const char* end)
{
    for (const char* bytewise = p + std::min<std::ptrdiff_t>(end - p, 8); p < bytewise; ++p) {
        if (!scan::is(*p, scan::plainText))
            return p;
    }
    if constexpr (scan::wordsWork) {
        for (; end - p >= 8; p += 8) {
            const std::uint64_t w = scan::word(p);
            const std::uint64_t special =
                (w & scan::highs) | scan::bytesBelow(w, 0x20) | scan::bytesEqual(w, '"') | scan::bytesEqual(w, '\\');
            if (special)
                return p + scan::firstFlagged(special);
        }
    }
    while (p < end && scan::is(*p, scan::plainText))
        ++p;
    return p;
}

// Past the digits from `p`.
const char* digitRun(const char* p, const char* end)
{
    if constexpr (scan::wordsWork) {
        for (; end - p >= 8; p += 8) {
            const std::uint64_t w = scan::word(p);
            const std::uint64_t other = scan::bytesBelow(w, '0') | scan::bytesAbove(w, '9');
            if (other)
                return p + scan::firstFlagged(other);
        }
    }
    while (p < end && isDigit(*p))
        ++p;
    return p;
}

} // namespace

// One pass over a text, or over one part of it.
class Checker {
public:
    using Span = ContainerEnds::Span;
    // A container opened before the part and closed in it: where it ends, and the local
    // index past the notes inside it.
    struct OuterClose {
        std::uint32_t end;
        std::size_t pastInner;
    };

    // The whole text, or the part from `from` to `stop` (none for the last part, which runs
    // to the end) in the state of one pass there; `start` is where the text starts.
    Checker(const char* start, const char* from, const char* stop, const char* end, int maxDepth, bool isPart,
            std::vector<Span>& notes)
        : start_(start), p_(from), stop_(stop), end_(end), maxDepth_(maxDepth),
          noting_(end - start <= ContainerEnds::mostNotedBytes), notes_(notes)
    {
        // About as many notes as the range holds (nested ones may go past it): reserved, and
        // touched only as they are made.
        notes_.reserve(std::size_t(((stop ? stop : end) - from) / scan::notedSize) + 1);
        if (isPart) {
            open_ = partOpen;
            openNoted_.assign(partOpen.size(), openedBefore);
        } else {
            space();
            rootBegin_ = p_;
        }
    }

    // Walks the whole text, or the last part: whether the text holds one sound value (from
    // rootBegin() of the first part to rootEnd()), else the reason in `error`.
    bool run(ParseError& error);
    // Walks a part that stops before the end of the text: whether it stopped at `stop` in
    // the state the next part starts in.
    bool runToStop();

    const char* rootBegin() const { return rootBegin_; }
    const char* rootEnd() const { return rootEnd_; }
    std::vector<std::size_t>& openNoted() { return openNoted_; }
    const std::vector<OuterClose>& outerCloses() const { return outerCloses_; }
    // The notes of `ends`, for the text that starts at `text`.
    static std::vector<Span>& notesOf(ContainerEnds& ends, const char* text)
    {
        ends.text_ = text;
        return ends.spans_;
    }

private:
    enum class Next { value, key, close };

    bool walk();
    bool fail(ParseError::Kind kind)
    {
        error_.kind = kind;
        error_.byte = qsizetype(p_ - start_) + 1;
        return false;
    }
    void space()
    {
        while (p_ < end_ && isSpace(*p_))
            ++p_;
    }
    bool at(char c) const { return p_ < end_ && *p_ == c; }
    std::uint32_t offset() const { return std::uint32_t(p_ - start_); }
    bool string();
    bool escape();
    bool multiByte();
    bool number();
    bool literal(std::string_view word);
    bool scalar();
    void opened(std::size_t depth);
    void closed(std::size_t depth);

    const char* start_;
    const char* p_;
    const char* stop_;
    const char* end_;
    int maxDepth_;
    bool noting_; // a text too long for the notes' offsets has none
    ParseError error_;
    std::vector<Span>& notes_;
    std::string open_; // '{' or '[' for each container entered and not yet closed
    Next next_ = Next::value;
    const char* tooDeepAt_ = nullptr;
    const char* rootBegin_ = nullptr;
    const char* rootEnd_ = nullptr;
    std::vector<std::size_t> openNoted_; // the notes of the containers open at the noted depths
    std::vector<OuterClose> outerCloses_;
};

// At `p_`, the bracket that opens a container at `depth` (the top level is 1).
void Checker::opened(std::size_t depth)
{
    if (depth > scan::notedDepth || !noting_)
        return;
    openNoted_.push_back(notes_.size());
    notes_.push_back({offset(), 0, 0, depth < scan::notedDepth});
}

// At `p_`, just past the bracket that closes the innermost container, at `depth`. A small
// container has noted nothing inside it, so its own note is the last one.
void Checker::closed(std::size_t depth)
{
    if (depth > scan::notedDepth || !noting_)
        return;
    const std::size_t note = openNoted_.back();
    openNoted_.pop_back();
    if (note == openedBefore) {
        outerCloses_.push_back({offset(), notes_.size()});
    } else if (offset() - notes_[note].begin < scan::notedSize) {
        notes_.pop_back();
    } else {
        notes_[note].end = offset();
        notes_[note].pastInner = std::uint32_t(notes_.size());
    }
}

bool Checker::literal(std::string_view word)
{
    for (char c : word) {
        if (!at(c))
            return fail(ParseError::Kind::syntax);
        ++p_;
    }
    return true;
}

bool Checker::escape()
{
    ++p_; // the backslash
    if (p_ >= end_)
        return fail(ParseError::Kind::syntax);
    switch (*p_) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        ++p_;
        return true;
    case 'u':
        break;
    default:
        return fail(ParseError::Kind::syntax);
    }
    auto codeUnit = [this](std::uint32_t& code) {
        ++p_; // the 'u'
        if (end_ - p_ < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            if (scan::hexValue(p_[i]) < 0)
                return false;
        }
        code = scan::hex4(p_);
        p_ += 4;
        return true;
    };
    std::uint32_t code = 0;
    if (!codeUnit(code))
        return fail(ParseError::Kind::syntax);
    if (code >= 0xDC00 && code <= 0xDFFF) // a low half alone
        return fail(ParseError::Kind::syntax);
    if (code >= 0xD800 && code <= 0xDBFF) {
        std::uint32_t low = 0;
        if (!(end_ - p_ >= 2 && p_[0] == '\\' && p_[1] == 'u'))
            return fail(ParseError::Kind::syntax);
        ++p_;
        if (!codeUnit(low) || low < 0xDC00 || low > 0xDFFF)
            return fail(ParseError::Kind::syntax);
    }
    return true;
}

bool Checker::multiByte()
{
    const auto b = [this](qsizetype i) { return p_ + i < end_ ? std::uint8_t(p_[i]) : std::uint8_t(0); };
    const auto cont = [](std::uint8_t c, std::uint8_t low = 0x80, std::uint8_t high = 0xBF) {
        return c >= low && c <= high;
    };
    const std::uint8_t c = b(0);
    int length = 0;
    if (c >= 0xC2 && c <= 0xDF)
        length = cont(b(1)) ? 2 : 0;
    else if (c == 0xE0)
        length = cont(b(1), 0xA0) && cont(b(2)) ? 3 : 0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        length = cont(b(1)) && cont(b(2)) ? 3 : 0;
    else if (c == 0xED)
        length = cont(b(1), 0x80, 0x9F) && cont(b(2)) ? 3 : 0;
    else if (c == 0xF0)
        length = cont(b(1), 0x90) && cont(b(2)) && cont(b(3)) ? 4 : 0;
    else if (c >= 0xF1 && c <= 0xF3)
        length = cont(b(1)) && cont(b(2)) && cont(b(3)) ? 4 : 0;
    else if (c == 0xF4)
        length = cont(b(1), 0x80, 0x8F) && cont(b(2)) && cont(b(3)) ? 4 : 0;
    if (length == 0)
        return fail(ParseError::Kind::syntax);
    p_ += length;
    return true;
}

bool Checker::string()
{
    ++p_; // the opening quote
    for (;;) {
        p_ = plainRun(p_, end_);
        if (p_ >= end_)
            return fail(ParseError::Kind::syntax);
        const auto c = std::uint8_t(*p_);
        if (c == '"') {
            ++p_;
            return true;
        }
        if (c == '\\') {
            if (!escape())
                return false;
        } else if (c < 0x20) {
            return fail(ParseError::Kind::syntax);
        } else if (!multiByte()) {
            return false;
        }
    }
}

bool Checker::number()
{
    const char* begin = p_;
    if (at('-'))
        ++p_;
    int magnitude = -1; // the power of ten of the leading digit, roughly
    if (at('0')) {
        ++p_;
    } else if (p_ < end_ && isDigit(*p_)) {
        const char* digits = p_;
        p_ = digitRun(p_, end_);
        magnitude += int(std::min<std::ptrdiff_t>(p_ - digits, 100000));
    } else {
        return fail(ParseError::Kind::syntax);
    }
    if (at('.')) {
        ++p_;
        if (!(p_ < end_ && isDigit(*p_)))
            return fail(ParseError::Kind::syntax);
        p_ = digitRun(p_, end_);
    }
    if (at('e') || at('E')) {
        ++p_;
        bool negative = false;
        if (at('+') || at('-'))
            negative = *p_++ == '-';
        if (!(p_ < end_ && isDigit(*p_)))
            return fail(ParseError::Kind::syntax);
        int exponent = 0;
        while (p_ < end_ && isDigit(*p_)) {
            exponent = std::min(exponent * 10 + (*p_ - '0'), 100000);
            ++p_;
        }
        magnitude += negative ? -exponent : exponent;
    }
    // A number past the largest double cannot be read at all (a whole number too long for
    // 64 bits reads as a double too).
    if (magnitude >= 307) {
        if (!std::isfinite(scan::readDouble(std::string_view(begin, std::size_t(p_ - begin))))) {
            p_ = begin;
            return fail(ParseError::Kind::numberTooLarge);
        }
    }
    return true;
}

bool Checker::scalar()
{
    switch (*p_) {
    case '"':
        return string();
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        if (*p_ == '-' || isDigit(*p_))
            return number();
        return fail(ParseError::Kind::syntax);
    }
}

// Token by token until the root value ends, the part reaches its stop, or a fault.
bool Checker::walk()
{
    for (;;) {
        if (stop_ && p_ >= stop_)
            return true;
        if (next_ == Next::value) {
            if (p_ >= end_)
                return fail(ParseError::Kind::syntax);
            if (*p_ == '{' || *p_ == '[') {
                // Too deep is remembered, and the rest still checked: a text that is not
                // JSON at all is refused as such, whatever its depth.
                if (int(open_.size()) >= maxDepth_ && !tooDeepAt_)
                    tooDeepAt_ = p_;
                const char closing = *p_ == '{' ? '}' : ']';
                open_ += *p_;
                opened(open_.size());
                ++p_;
                space();
                if (at(closing)) {
                    ++p_;
                    closed(open_.size());
                    open_.pop_back();
                    next_ = Next::close;
                } else {
                    next_ = closing == '}' ? Next::key : Next::value;
                }
                continue;
            }
            if (!scalar())
                return false;
            next_ = Next::close;
        } else if (next_ == Next::key) {
            if (!at('"'))
                return fail(ParseError::Kind::syntax);
            if (!string())
                return false;
            space();
            if (!at(':'))
                return fail(ParseError::Kind::syntax);
            ++p_;
            space();
            next_ = Next::value;
        } else {
            if (open_.empty())
                return true; // the root value ends with its last token, before any white space
            space();
            const bool inObject = open_.back() == '{';
            if (at(',')) {
                ++p_;
                space();
                next_ = inObject ? Next::key : Next::value;
            } else if (at(inObject ? '}' : ']')) {
                ++p_;
                closed(open_.size());
                open_.pop_back();
            } else {
                return fail(ParseError::Kind::syntax);
            }
        }
    }
}

bool Checker::run(ParseError& error)
{
    bool ok = walk();
    if (ok) {
        rootEnd_ = p_;
        space();
        if (p_ != end_)
            ok = fail(ParseError::Kind::syntax);
    }
    if (ok && tooDeepAt_) {
        p_ = tooDeepAt_;
        ok = fail(ParseError::Kind::tooDeep);
    }
    error = error_;
    return ok;
}

bool Checker::runToStop()
{
    return walk() && !tooDeepAt_ && p_ == stop_ && next_ == Next::value && open_ == partOpen;
}

bool checkTextInOnePass(const char* begin, const char* end, int maxDepth, ContainerEnds& ends, Value& root,
                        ParseError& error)
{
    std::vector<ContainerEnds::Span>& notes = Checker::notesOf(ends, begin);
    notes.clear();
    Checker checker(begin, begin, nullptr, end, maxDepth, false, notes);
    if (!checker.run(error))
        return false;
    root = Value(checker.rootBegin(), checker.rootEnd());
    return true;
}

bool checkTextInParts(const char* begin, const char* end, int maxDepth, int parts, ContainerEnds& ends, Value& root)
{
    // Where each part starts: the first record of such a list at or after its share of the
    // text, as far as the bytes tell: "},{" and the key the first record of the first list
    // starts with (a diary's records start alike), which keeps cuts out of the lists inside
    // records. The check of the part before tells whether it is one.
    const std::string_view text(begin, std::size_t(end - begin));
    const std::size_t firstRecord = text.find("[{\"");
    const std::size_t firstKeyEnd =
        firstRecord == std::string_view::npos ? firstRecord : text.find('"', firstRecord + 3);
    if (firstKeyEnd == std::string_view::npos)
        return false;
    const std::string recordStart =
        "},{" + std::string(text.substr(firstRecord + 2, firstKeyEnd + 1 - (firstRecord + 2)));
    std::vector<const char*> starts{begin};
    for (int i = 1; i < parts; ++i) {
        const std::size_t share = text.size() * std::size_t(i) / std::size_t(parts);
        const std::size_t cut = text.find(recordStart, std::max(share, std::size_t(starts.back() - begin) + 1));
        if (cut == std::string_view::npos)
            break;
        starts.push_back(begin + cut + 2);
    }
    if (starts.size() < 2)
        return false;

    struct Part {
        std::vector<ContainerEnds::Span> notes;
        std::vector<std::size_t> openNoted;
        std::vector<Checker::OuterClose> outerCloses;
        const char* rootBegin = nullptr; // of the first part
        const char* rootEnd = nullptr;   // of the last
        bool ok = false;
    };
    std::vector<Part> checked(starts.size());
    const auto check = [&](std::size_t i) {
        Part& part = checked[i];
        const bool last = i + 1 == starts.size();
        Checker checker(begin, starts[i], last ? nullptr : starts[i + 1], end, maxDepth, i > 0, part.notes);
        ParseError error; // for nothing: a refusal is told by one pass
        part.ok = last ? checker.run(error) : checker.runToStop();
        part.rootBegin = checker.rootBegin();
        part.rootEnd = checker.rootEnd();
        part.openNoted = std::move(checker.openNoted());
        part.outerCloses = checker.outerCloses();
    };
    {
        std::vector<std::future<void>> later;
        for (std::size_t i = 1; i < starts.size(); ++i) {
            try {
                later.push_back(std::async(std::launch::async, check, i));
            } catch (const std::system_error&) { // no thread to be had: checked here
                check(i);
            }
        }
        check(0);
    } // the futures wait for their parts here
    if (!std::all_of(checked.begin(), checked.end(), [](const Part& part) { return part.ok; }))
        return false;

    // The notes of the parts in one list, as one pass lists them: a container opened in one
    // part and closed in a later one gets its end there.
    std::vector<ContainerEnds::Span> notes;
    std::size_t total = 0;
    for (const Part& part : checked)
        total += part.notes.size();
    notes.reserve(total);
    std::vector<std::size_t> open; // the notes of the containers still open, innermost last
    std::vector<std::pair<std::size_t, Checker::OuterClose>> closedLarge;
    for (Part& part : checked) {
        closedLarge.clear();
        for (const Checker::OuterClose& close : part.outerCloses) {
            if (open.empty())
                return false;
            const std::size_t index = open.back();
            open.pop_back();
            if (close.end - notes[index].begin >= scan::notedSize) {
                closedLarge.emplace_back(index, close);
            } else {
                // Small (only a test's text is): it noted nothing inside, so it is the last note.
                if (index + 1 != notes.size())
                    return false;
                notes.pop_back();
            }
        }
        const std::size_t offset = notes.size();
        for (const auto& [index, close] : closedLarge) {
            notes[index].end = close.end;
            notes[index].pastInner = std::uint32_t(close.pastInner + offset);
        }
        for (ContainerEnds::Span note : part.notes) {
            if (note.end)
                note.pastInner += std::uint32_t(offset);
            notes.push_back(note);
        }
        for (const std::size_t note : part.openNoted) {
            if (note != openedBefore)
                open.push_back(note + offset);
        }
    }
    if (!open.empty())
        return false;
    Checker::notesOf(ends, begin) = std::move(notes);
    root = Value(checked.front().rootBegin, checked.back().rootEnd);
    return true;
}

bool checkText(const char* begin, const char* end, int maxDepth, ContainerEnds& ends, Value& root, ParseError& error)
{
    const int parts = int(std::min<std::ptrdiff_t>({(end - begin) / checkPartFloor, std::ptrdiff_t(mostCheckParts),
                                                    std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency())}));
    if (parts >= 2 && end - begin <= ContainerEnds::mostNotedBytes &&
        checkTextInParts(begin, end, maxDepth, parts, ends, root))
        return true;
    return checkTextInOnePass(begin, end, maxDepth, ends, root, error);
}

} // namespace json
