#pragma once
// JSON text read in place, without building a tree. One strict pass over the whole text
// checks it (syntax, UTF-8, the nesting depth, numbers a double can hold) without
// recursion; after it, values are views into the text, decoded only when a record asks
// for them. An object lists its members once, so a record finds its keys by a short
// scan, and a map of any size is walked in one pass.

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace json {

class Object;
class Array;
class Checker;

// Where the larger containers near the top of a checked text end, noted by the check, so
// that stepping over one (a long list under a key, a record in it) is a look-up rather
// than another walk over its bytes.
class ContainerEnds {
public:
    // Where a container begins and ends, in bytes from the start of the text: a text of
    // 4 GB or more has no notes.
    struct Span {
        std::uint32_t begin;
        std::uint32_t end;       // 0 while it is open
        std::uint32_t pastInner; // the index just past the notes of the containers inside it
        bool holdsNotes;         // whether containers inside it may be noted too
        friend bool operator==(const Span&, const Span&) = default;
    };
    // The most bytes a text may have for its containers to be noted.
    static constexpr std::ptrdiff_t mostNotedBytes = std::ptrdiff_t(UINT32_MAX);
    // The note of the container that starts at `begin`, or null when it was not noted.
    // `next` is where to look first, and is left past the note found and the notes inside
    // it: a list's records are noted one after the other, each followed by the notes of
    // its members. No note before `next` may start at or after `begin`; so a note at
    // `next` that starts later tells at once that `begin` was not noted.
    const Span* find(const char* begin, std::size_t& next) const;
    // Where the notes of the containers inside `span` start.
    std::size_t innerOf(const Span* span) const { return std::size_t(span - spans_.data()) + 1; }
    const char* endOf(const Span* span) const { return text_ + span->end; }
    bool operator==(const ContainerEnds&) const = default;

private:
    friend class Checker;
    const char* text_ = nullptr;
    std::vector<Span> spans_; // by `begin`
};

// One value inside a checked text.
class Value {
public:
    Value() = default;
    // `innerNotes` is where the notes of the value's own members start in `ends`.
    Value(const char* begin, const char* end, const ContainerEnds* ends = nullptr, std::size_t innerNotes = 0)
        : begin_(begin), end_(end), ends_(ends), innerNotes_(innerNotes)
    {
    }

    bool isNull() const { return *begin_ == 'n'; }
    bool isBool() const { return *begin_ == 't' || *begin_ == 'f'; }
    bool isNumber() const { return *begin_ == '-' || (*begin_ >= '0' && *begin_ <= '9'); }
    bool isText() const { return *begin_ == '"'; }
    bool isObject() const { return *begin_ == '{'; }
    bool isArray() const { return *begin_ == '['; }
    // A number written without fraction or exponent that fits 64 bits, as JSON readers
    // commonly keep whole numbers.
    bool isInteger() const;
    bool isUnsigned() const; // an integer above the signed 64-bit range

    bool boolean() const { return *begin_ == 't'; }
    double number() const;
    std::int64_t integer() const;
    std::uint64_t unsignedInteger() const;
    QString text() const;
    std::string textUtf8() const;
    std::string_view raw() const { return {begin_, std::size_t(end_ - begin_)}; }
    const ContainerEnds* containerEnds() const { return ends_; }
    std::size_t innerNotes() const { return innerNotes_; }

private:
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    const ContainerEnds* ends_ = nullptr; // of the text the value is in, when known
    std::size_t innerNotes_ = 0;
};

// The members of one object in their written order; a repeated key is found at its
// last occurrence, as a JSON object keeps the last value. A record's readers ask for
// each of its fields, present or not: the keys are indexed by a small hash, so that most
// absent keys are told at once and a present one is compared with the few keys of its
// hash only. Readers mostly ask in the order the record was written in, so the member
// after the last one found is tried first, before any hash is taken. That makes a look-up
// change the object: an Object is read on one thread.
class Object {
public:
    explicit Object(const Value& object);

    const Value* find(std::string_view key) const;
    const Value* find(const char* key) const;
    qsizetype size() const { return members_.size(); }

    template <typename F>
    void forEachMember(F&& f) const // f(QString key, const Value& value)
    {
        for (const Member& m : members_)
            f(keyText(m), m.value);
    }

private:
    struct Member {
        std::string_view key; // as written, between the quotes
        Value value;
        std::int32_t earlier; // the member before it whose key has the same hash, or -1
        bool escaped;
        bool hashRepeats = false; // a later member's key has the same hash (maybe the same key)
    };
    const Value* find(std::string_view key, std::uint8_t hash) const;
    static QString keyText(const Member& m);
    QVarLengthArray<Member, 16> members_;
    std::uint64_t hashes_ = 0;         // bit h set when some key has hash h; then:
    std::int32_t lastOfHash_[64] = {}; // the last member whose key has hash h
    mutable qsizetype nextTry_ = 0;    // the member after the last one found
};

// The value of `key` in a checked object (its last occurrence, as Object finds it), without
// listing the object's members: for one key asked of many records.
std::optional<Value> memberOf(const Value& object, std::string_view key);

class Array {
public:
    explicit Array(const Value& array);

    class iterator {
    public:
        iterator() = default;
        iterator(const char* at, const char* limit, const ContainerEnds* ends, std::size_t innerNotes);
        Value operator*() const { return value_; }
        iterator& operator++();
        bool operator!=(const iterator& other) const { return at_ != other.at_; }

    private:
        void step();               // makes the value at at_ the current one
        const char* at_ = nullptr; // the current element, null at the end
        const char* limit_ = nullptr;
        Value value_;
        const ContainerEnds* ends_ = nullptr;
        std::size_t nextEnd_ = 0;
    };
    iterator begin() const { return iterator(first_, limit_, ends_, innerNotes_); }
    iterator end() const { return iterator(); }
    qsizetype size() const;

private:
    const char* first_ = nullptr; // the first element, null when empty
    const char* limit_ = nullptr; // the end of the list
    const ContainerEnds* ends_ = nullptr;
    std::size_t innerNotes_ = 0; // where the notes of the elements start
};

// Why a text was refused.
struct ParseError {
    enum class Kind { syntax, tooDeep, numberTooLarge };
    Kind kind = Kind::syntax;
    qsizetype byte = 0; // 1-based position of the byte where reading stopped
    QString message() const;
};

// A whole JSON text, checked. It keeps its bytes; every value read from it points into them.
class Document {
public:
    // The deepest nesting a stored document may have; the top level is depth 1.
    static constexpr int defaultMaxDepth = 64;

    // The checked text, or nothing and the reason in `error`. A UTF-8 byte-order mark at the
    // start is skipped; anything but white space after the value is an error.
    static std::optional<Document> parse(QByteArray bytes, int maxDepth = defaultMaxDepth, ParseError* error = nullptr);

    Value root() const { return Value(root_.raw().data(), root_.raw().data() + root_.raw().size(), ends_.get()); }
    // The text every value points into.
    const QByteArray& bytes() const { return bytes_; }

private:
    Document(QByteArray bytes, Value root, std::shared_ptr<const ContainerEnds> ends)
        : bytes_(std::move(bytes)), root_(root), ends_(std::move(ends))
    {
    }
    QByteArray bytes_;
    Value root_;
    std::shared_ptr<const ContainerEnds> ends_; // on the heap: a moved document keeps its values' pointer
};

} // namespace json
