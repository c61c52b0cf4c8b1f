#include "data/app_state/state_documents.h"

#include "core/json_shared_texts.h"
#include "core/json_skim.h"
#include "data/app_state/day_code.h"
#include "data/app_state/document_names.h"
#include "data/app_state/record_block.h"
#include "data/app_state/reminder_tables.h"
#include "data/store/file_store.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <future>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace StateDocuments {
namespace {

// The keys of texts that repeat from record to record of a long list, shared so that the
// list holds each once rather than once per record (less memory to fill, and to page in,
// at start-up) and decodes each once: a diary repeats its days, its foods' names and units,
// its kinds and its references; the water and exercise logs their days, and the exercise
// log its types.
constexpr std::string_view diaryRepeats[] = {"date", "name", "unit", "kind", "ref"};
constexpr std::string_view waterRepeats[] = {"date"};
constexpr std::string_view exerciseRepeats[] = {"date", "type"};

template <typename T>
std::span<const std::string_view> repeatedTexts()
{
    if constexpr (std::is_same_v<T, DiaryEntry>)
        return diaryRepeats;
    else if constexpr (std::is_same_v<T, WaterEntry>)
        return waterRepeats;
    else if constexpr (std::is_same_v<T, ExerciseEntry>)
        return exerciseRepeats;
    else
        return {};
}

// Where the records of a list read in slices lie in its text, noted for the diary's kept
// text: `text` is the text's first byte, `placed` gets one place per record read.
struct Placing {
    const char* text = nullptr;
    std::vector<DiaryText::Placed>* placed = nullptr;
};

// Slice `slice` of the records of a long list, records from..to-1 with the first at `at`
// (position `position` in the list), made into its part of the block. The positions in
// `skipped` (sorted), from `skip` on, are stepped over.
template <typename T>
void readSlice(RecordBlock<T>& block, std::size_t slice, json::Array::iterator at, std::size_t position,
               std::size_t from, std::size_t to, std::span<const std::size_t> skipped, std::size_t skip,
               const char* key, const Placing& placing)
{
    const json::SharedTexts texts(repeatedTexts<T>());
    block.fill(slice, from, to, [&](std::size_t i) {
        if (i > from) {
            ++at;
            ++position;
            for (; skip < skipped.size() && skipped[skip] == position; ++skip) {
                ++at;
                ++position;
            }
        }
        const json::Value value = *at;
        T record = T::fromJson(json::requireObject(value, key));
        if constexpr (std::is_same_v<T, DiaryEntry>) {
            if (placing.placed)
                (*placing.placed)[i] = {qsizetype(value.raw().data() - placing.text), qsizetype(value.raw().size()),
                                        dayCode(record.date)};
        }
        return record;
    });
}

// A long list of a text read in place is read in slices on several threads. Joined in
// order they are the records one pass gives, and a bad record fails with the error of
// the first bad one, as one pass would. The records at the positions in `skipped`
// (sorted) are left out.
template <typename T>
SharedList<T> readInSlices(const json::Array& list, const char* key, std::span<const std::size_t> skipped = {},
                           Placing placing = {})
{
    constexpr std::size_t sliceFloor = 1024; // about a millisecond of records: far more than a thread costs
    constexpr std::size_t mostSlices = 4;
    // Stepping over a record is a look-up in the check's notes: counting them and finding
    // where each slice starts costs far less than keeping a list of them.
    const auto n = std::size_t(list.size()) - skipped.size();
    if (placing.placed)
        placing.placed->resize(n);
    const std::size_t slices = std::clamp<std::size_t>(
        n / sliceFloor, 1,
        std::max<std::size_t>(1, std::min<std::size_t>(mostSlices, std::thread::hardware_concurrency())));
    const auto bound = [&](std::size_t slice) { return n * slice / slices; };
    struct Start {
        json::Array::iterator at;
        std::size_t position; // in the list
        std::size_t skip;     // the first of `skipped` after it
    };
    std::vector<Start> starts;
    std::size_t read = 0, position = 0, skip = 0;
    for (auto it = list.begin(); starts.size() < slices && it != list.end(); ++it, ++position) {
        if (skip < skipped.size() && skipped[skip] == position) {
            ++skip;
            continue;
        }
        if (read == bound(starts.size()))
            starts.push_back({it, position, skip});
        ++read;
    }
    const auto block = std::make_shared<RecordBlock<T>>(n, slices);
    const auto readOne = [&](std::size_t slice) {
        const Start& start = starts[slice];
        readSlice(*block, slice, start.at, start.position, bound(slice), bound(slice + 1), skipped, start.skip, key,
                  placing);
    };
    std::vector<std::future<void>> later; // after the block: a throw waits for the slices before it goes
    for (std::size_t slice = 1; slice < starts.size(); ++slice) {
        try {
            later.push_back(std::async(std::launch::async, readOne, slice));
        } catch (const std::system_error&) { // no thread to be had: the slice is read here, later
            later.push_back(std::async(std::launch::deferred, readOne, slice));
        }
    }
    if (!starts.empty())
        readOne(0);
    for (std::future<void>& slice : later)
        slice.get();
    SharedList<T> out;
    out.reserve(qsizetype(n));
    for (std::size_t r = 0; r < n; ++r)
        out.append(RecordBlock<T>::share(block, r));
    return out;
}

template <typename T, typename D>
SharedList<T> readRecords(const D& document, const char* key)
{
    SharedList<T> out;
    const auto list = json::optionalArray(document, key);
    if (!list)
        return out;
    if constexpr (std::is_same_v<D, json::Object>) {
        return readInSlices<T>(*list, key);
    } else {
        for (const auto& item : *list)
            out.append(std::make_shared<T>(T::fromJson(json::requireObject(item, key))));
        return out;
    }
}

template <typename T>
Json writeRecords(const SharedList<T>& records)
{
    Json out = Json::array();
    for (const auto& r : records)
        out.push_back(r->toJson());
    return out;
}

// Calls f(key, value) for each member of the object under `key`, if there is one.
template <typename D, typename F>
void forEachOfMap(const D& document, const char* key, F&& f)
{
    if (const auto* v = json::find(document, key))
        json::forEachMember(json::requireObject(*v, key), f);
}

template <typename D>
OrderedMap<int> readWholeNumbers(const D& document, const char* key)
{
    OrderedMap<int> out;
    forEachOfMap(document, key,
                 [&](const QString& name, const auto& value) { out.insert(name, json::toInt(value, key)); });
    return out;
}

template <typename D>
OrderedMap<QString> readTexts(const D& document, const char* key)
{
    OrderedMap<QString> out;
    forEachOfMap(document, key, [&](const QString& name, const auto& value) {
        if (!json::isText(value))
            throw JsonReadError(QString::fromUtf8(key), QStringLiteral("expected texts"));
        out.insert(name, json::asText(value));
    });
    return out;
}

// The map's members in its order, each appended once: the map's keys are distinct, so the
// object's own insertion, which looks through every key before it, is not needed.
template <typename V, typename ToJson>
Json writeMap(const OrderedMap<V>& map, ToJson&& toJson)
{
    Json out = Json::object();
    auto& members = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
    members.reserve(std::size_t(map.size()));
    for (const auto& [key, value] : map)
        members.emplace_back(json::toUtf8(key), toJson(value));
    return out;
}

Json writeWholeNumbers(const OrderedMap<int>& map)
{
    return writeMap(map, [](int value) { return Json(value); });
}

Json writeTexts(const OrderedMap<QString>& map)
{
    return writeMap(map, [](const QString& value) { return json::text(value); });
}

template <typename D>
void readProfile(const D& d, StateData& into)
{
    Profile profile = Profile::fromJson(json::requiredObject(d, "profile"));
    std::optional<Targets> targets;
    if (const auto* t = json::find(d, "targets"))
        targets = Targets::fromJson(json::requireObject(*t, "targets"));
    OrderedMap<Reminder> reminders;
    if (const auto list = json::optionalArray(d, "reminders")) {
        for (const auto& item : *list) {
            Reminder r = Reminder::fromJson(json::requireObject(item, "reminders"));
            reminders.insert(r.kind, r);
        }
    }
    // Everything read: only now replace the fields.
    into.favRecipes = json::textSet(d, "favRecipes");
    into.favFoods = json::textSet(d, "favFoods");
    into.favExercises = json::textSet(d, "favExercises");
    into.recentFoods = json::textList(d, "recentFoods");
    into.recentRecipes = json::textList(d, "recentRecipes");
    into.recentExercises = json::textList(d, "recentExercises");
    into.pantry = json::textList(d, "pantry");
    into.customExerciseTypes = json::textList(d, "customExerciseTypes");
    into.hiddenRecipes = json::textSet(d, "hiddenRecipes");
    into.profile = std::move(profile);
    into.storedTargets = std::move(targets);
    into.reminders = std::move(reminders);
}

template <typename D>
void readLogs(const D& d, StateData& into)
{
    auto exercise = readRecords<ExerciseEntry>(d, "exercise");
    auto weights = readRecords<WeightEntry>(d, "weights");
    auto water = readRecords<WaterEntry>(d, "water");
    auto steps = readWholeNumbers(d, "steps");
    auto notes = readTexts(d, "notes");
    into.exercise = std::move(exercise);
    into.weights = std::move(weights);
    into.water = std::move(water);
    into.steps = std::move(steps);
    into.notes = std::move(notes);
}

template <typename D>
void readLibrary(const D& d, StateData& into)
{
    auto foods = readRecords<Food>(d, "foods");
    auto recipes = readRecords<Recipe>(d, "recipes");
    auto meals = readRecords<SavedMeal>(d, "meals");
    auto shopping = readRecords<ShoppingItem>(d, "shopping");
    auto plan = readRecords<PlanItem>(d, "plan");
    auto ratings = readWholeNumbers(d, "ratings");
    auto recipeNotes = readTexts(d, "recipeNotes");
    into.customFoods = std::move(foods);
    into.customRecipes = std::move(recipes);
    into.meals = std::move(meals);
    into.shopping = std::move(shopping);
    into.plan = std::move(plan);
    into.ratings = std::move(ratings);
    into.recipeNotes = std::move(recipeNotes);
}

[[noreturn]] void unknown(const QString& name)
{
    throw std::invalid_argument("unknown document: " + name.toStdString());
}

template <typename D>
void readDocument(const QString& name, const D& document, StateData& into)
{
    if (name == DocumentName::profile)
        readProfile(document, into);
    else if (name == DocumentName::diary)
        into.entries = readRecords<DiaryEntry>(document, "entries");
    else if (name == DocumentName::logs)
        readLogs(document, into);
    else if (name == DocumentName::library)
        readLibrary(document, into);
    else if (name == DocumentName::checkins)
        into.checkIns = readRecords<CheckIn>(document, "items");
    else
        unknown(name);
}

} // namespace

bool isDocument(const QString& name)
{
    return names.contains(name);
}

void read(const QString& name, const Json& document, StateData& into)
{
    readDocument(name, json::requireObject(document, "document"), into);
}

void read(const QString& name, const json::Value& document, StateData& into)
{
    readDocument(name, json::requireObject(document, "document"), into);
}

void take(const QString& name, StateData& from, StateData& to)
{
    if (name == DocumentName::profile) {
        to.profile = std::move(from.profile);
        to.storedTargets = std::move(from.storedTargets);
        to.favRecipes = std::move(from.favRecipes);
        to.favFoods = std::move(from.favFoods);
        to.favExercises = std::move(from.favExercises);
        to.recentFoods = std::move(from.recentFoods);
        to.recentRecipes = std::move(from.recentRecipes);
        to.recentExercises = std::move(from.recentExercises);
        to.pantry = std::move(from.pantry);
        to.customExerciseTypes = std::move(from.customExerciseTypes);
        to.hiddenRecipes = std::move(from.hiddenRecipes);
        to.reminders = std::move(from.reminders);
    } else if (name == DocumentName::diary) {
        to.entries = std::move(from.entries);
    } else if (name == DocumentName::logs) {
        to.exercise = std::move(from.exercise);
        to.weights = std::move(from.weights);
        to.water = std::move(from.water);
        to.steps = std::move(from.steps);
        to.notes = std::move(from.notes);
    } else if (name == DocumentName::library) {
        to.customFoods = std::move(from.customFoods);
        to.customRecipes = std::move(from.customRecipes);
        to.meals = std::move(from.meals);
        to.shopping = std::move(from.shopping);
        to.plan = std::move(from.plan);
        to.ratings = std::move(from.ratings);
        to.recipeNotes = std::move(from.recipeNotes);
    } else if (name == DocumentName::checkins) {
        to.checkIns = std::move(from.checkIns);
    } else {
        unknown(name);
    }
}

void clear(const QString& name, StateData& data)
{
    StateData empty;
    take(name, empty, data);
}

Json write(const QString& name, const StateData& s)
{
    Json d = Json::object();
    if (name == DocumentName::profile) {
        d["profile"] = s.profile.toJson();
        d["targets"] = s.storedTargets ? s.storedTargets->toJson() : Json(nullptr);
        d["favRecipes"] = json::textArray(s.favRecipes);
        d["favFoods"] = json::textArray(s.favFoods);
        d["favExercises"] = json::textArray(s.favExercises);
        d["recentFoods"] = json::textArray(s.recentFoods);
        d["recentRecipes"] = json::textArray(s.recentRecipes);
        d["recentExercises"] = json::textArray(s.recentExercises);
        d["pantry"] = json::textArray(s.pantry);
        d["customExerciseTypes"] = json::textArray(s.customExerciseTypes);
        d["hiddenRecipes"] = json::textArray(s.hiddenRecipes);
        Json reminders = Json::array();
        for (const auto& [kind, reminder] : s.reminders)
            reminders.push_back(reminder.toJson());
        d["reminders"] = std::move(reminders);
    } else if (name == DocumentName::diary) {
        d["entries"] = writeRecords(s.entries);
    } else if (name == DocumentName::logs) {
        d["exercise"] = writeRecords(s.exercise);
        d["weights"] = writeRecords(s.weights);
        d["water"] = writeRecords(s.water);
        d["steps"] = writeWholeNumbers(s.steps);
        d["notes"] = writeTexts(s.notes);
    } else if (name == DocumentName::library) {
        d["foods"] = writeRecords(s.customFoods);
        d["recipes"] = writeRecords(s.customRecipes);
        d["meals"] = writeRecords(s.meals);
        d["shopping"] = writeRecords(s.shopping);
        d["plan"] = writeRecords(s.plan);
        d["ratings"] = writeWholeNumbers(s.ratings);
        d["recipeNotes"] = writeTexts(s.recipeNotes);
    } else if (name == DocumentName::checkins) {
        d["items"] = writeRecords(s.checkIns);
    } else {
        unknown(name);
    }
    return d;
}

namespace {

// The records copied into one block that every copy's pointer shares: one allocation for the
// list rather than one per record, so that years of records copy in a fraction of a
// millisecond.
template <typename T>
void copyRecords(SharedList<T>& records)
{
    if (records.isEmpty())
        return;
    auto block = std::make_shared<std::vector<T>>();
    block->reserve(std::size_t(records.size()));
    for (const Shared<T>& record : std::as_const(records))
        block->push_back(*record);
    SharedList<T> copies;
    copies.reserve(records.size());
    for (T& copy : *block)
        copies.append(Shared<T>(block, &copy));
    records = std::move(copies);
}

// Every record of the lists other than the diary's copied.
void copyRecordsBesideTheDiary(StateData& data)
{
    copyRecords(data.exercise);
    copyRecords(data.weights);
    copyRecords(data.water);
    copyRecords(data.customFoods);
    copyRecords(data.customRecipes);
    copyRecords(data.meals);
    copyRecords(data.shopping);
    copyRecords(data.plan);
    copyRecords(data.checkIns);
}

} // namespace

StateData copyWithoutDiary(const StateData& data)
{
    StateData copy = data; // the values; the lists still share their records
    copy.entries.clear();
    copyRecordsBesideTheDiary(copy);
    return copy;
}

StateData copyOf(const QString& name, const StateData& data)
{
    if (name == DocumentName::diary)
        throw std::invalid_argument("the diary is copied through its text");
    StateData all = data; // the lists share their records and their memory until changed
    StateData copy;
    take(name, all, copy);
    copyRecordsBesideTheDiary(copy);
    return copy;
}

namespace {

// Whether a "date" as written is a plain day key from `quotedFrom` on (both in quotes): a
// day key has no escapes, so its bytes compare as its text does.
bool isDayFrom(std::string_view raw, std::string_view quotedFrom)
{
    return raw.size() == quotedFrom.size() && raw.starts_with('"') && raw >= quotedFrom &&
           raw.find('\\') == std::string_view::npos;
}

bool datedFrom(const json::Value& entry, std::string_view quotedFrom)
{
    const std::optional<json::Value> date = json::memberOf(entry, "date");
    return date && date->isText() && isDayFrom(date->raw(), quotedFrom);
}

std::optional<json::Array> entryList(const json::Document& document)
{
    return json::optionalArray(json::requireObject(document.root(), "document"), "entries");
}

std::string quoted(const QString& from)
{
    return '"' + from.toStdString() + '"';
}

// Where a value lies in the text it was read from.
qsizetype offsetIn(const QByteArray& text, std::string_view value)
{
    return qsizetype(value.data() - text.constData());
}

// The bytes from..to of a file; none when it cannot be read whole.
std::optional<QByteArray> readStretch(QFile& file, std::int64_t from, std::int64_t to)
{
    if (!file.seek(from))
        return std::nullopt;
    QByteArray bytes = file.read(to - from);
    if (bytes.size() != to - from)
        return std::nullopt;
    return bytes;
}

} // namespace

DiaryRead readDiary(const json::Document& document)
{
    DiaryRead read;
    read.text = document.bytes();
    if (const std::optional<json::Array> list = entryList(document)) {
        read.entries = readInSlices<DiaryEntry>(*list, "entries", {}, {read.text.constData(), &read.placed});
    }
    read.totals = DayTotals::of(read.entries);
    return read;
}

DiaryInTwoSteps::DiaryInTwoSteps(json::Document document, const QString& from) : checked_(std::move(document))
{
    const std::string quotedFrom = quoted(from);
    const std::optional<json::Array> list = entryList(*checked_);
    if (!list)
        return;
    for (const json::Value& item : *list) {
        if (!item.isObject())
            json::requireObject(item, "entries"); // refuses it as the whole reading would
        if (datedFrom(item, quotedFrom))
            addRecent(DiaryEntry::fromJson(json::requireObject(item, "entries")), count_,
                      offsetIn(checked_->bytes(), item.raw()), item.raw().size());
        ++count_;
    }
}

void DiaryInTwoSteps::addRecent(DiaryEntry entry, std::size_t position, qsizetype offset, std::size_t size)
{
    const std::uint32_t day = dayCode(entry.date);
    recent_.append(std::make_shared<DiaryEntry>(std::move(entry)));
    recentAt_.push_back(position);
    recentPlaced_.push_back({offset, qsizetype(size), day});
}

bool DiaryInTwoSteps::readRecent(const json::SkimmedList& records, const char* text, qsizetype textOffset,
                                 std::size_t firstPosition)
{
    // Each recent entry is checked on its own, at the depth it has under the list.
    constexpr int depthAboveAnEntry = 2;
    for (const json::SkimmedList::Record& record : records.picked) {
        const std::optional<json::Document> entry =
            json::Document::parse(QByteArray(record.raw.data(), qsizetype(record.raw.size())),
                                  json::Document::defaultMaxDepth - depthAboveAnEntry);
        if (!entry)
            return false;
        try {
            addRecent(DiaryEntry::fromJson(json::requireObject(entry->root(), "entries")),
                      firstPosition + record.position, textOffset + qsizetype(record.raw.data() - text),
                      record.raw.size());
        } catch (const JsonReadError&) {
            return false;
        }
    }
    return true;
}

std::optional<DiaryInTwoSteps> DiaryInTwoSteps::skimmed(const QByteArray& text, const QString& from)
{
    const std::string quotedFrom = quoted(from);
    const std::optional<json::SkimmedList> list =
        json::skimList(std::string_view(text.constData(), std::size_t(text.size())), "entries", "date",
                       [&](std::string_view date) { return isDayFrom(date, quotedFrom); });
    if (!list)
        return std::nullopt;
    DiaryInTwoSteps steps;
    steps.unchecked_ = text;
    steps.count_ = list->count;
    if (!steps.readRecent(*list, text.constData(), 0, 0))
        return std::nullopt;
    return steps;
}

std::optional<DiaryInTwoSteps> DiaryInTwoSteps::fromDayIndex(const QString& file, const QString& from)
{
    const std::optional<DiaryDayIndex::Index> index = DiaryDayIndex::noteOfTheFileOfItsSize(file);
    QFile diary(file);
    if (!index || !diary.open(QIODevice::ReadOnly) || diary.size() != index->file.bytes)
        return std::nullopt;
    const std::string quotedFrom = quoted(from);
    DiaryInTwoSteps steps;
    steps.file_ = file;
    steps.notedFile_ = index->file;
    steps.count_ = std::size_t(index->entries);
    for (const DiaryDayIndex::Stretch& stretch : DiaryDayIndex::stretchesFrom(*index, dayCode(from))) {
        const std::optional<QByteArray> bytes = readStretch(diary, stretch.begin, stretch.end);
        if (!bytes)
            return std::nullopt;
        const std::optional<json::SkimmedList> records = json::skimRecords(
            std::string_view(bytes->constData(), std::size_t(bytes->size())), "date",
            [&](std::string_view date) { return isDayFrom(date, quotedFrom); },
            stretch.last ? json::Stretch::toTheEndOfTheText : json::Stretch::cutAfterAComma);
        if (!records ||
            (stretch.last && std::int64_t(stretch.position) + std::int64_t(records->count) != index->entries))
            return std::nullopt;
        // Placed in the whole file's text, which the second step reads.
        if (!steps.readRecent(*records, bytes->constData(), qsizetype(stretch.begin), std::size_t(stretch.position)))
            return std::nullopt;
        steps.stretches_.push_back({stretch.begin, *bytes});
    }
    return steps;
}

DiaryRead DiaryInTwoSteps::whole() const
{
    DiaryRead read = wholeAsRead();
    read.asEncoded = isNotedFileAsItIs();
    if (read.asEncoded) // read through its day note, the file is one this program wrote
        return read;
    // No note of the file as it is: a copy that did not keep the file's time, or the note's,
    // or a file written otherwise. The text is made here, off the event loop, as this program
    // writes it, so that the first save copies it rather than encoding every entry; when it is
    // the file's text byte for byte, the file is this program's own and its note is written again.
    if (std::optional<DiaryText::Encoded> encoded = DiaryText::encodeAll(read.entries, read.text.size())) {
        read.noteAgain = encoded->text == read.text;
        read.text = std::move(encoded->text);
        read.placed = std::move(encoded->placed);
        read.asEncoded = true;
    }
    return read;
}

DiaryRead DiaryInTwoSteps::wholeAsRead() const
{
    if (checked_)
        return wholeFrom(*checked_);
    QByteArray text = unchecked_;
    if (!file_.isEmpty()) {
        FileStore::Text read = FileStore::readText(file_);
        if (!read.bytes)
            throw DiaryTextRefused(
                json::toUtf8(read.problem.isEmpty() ? QStringLiteral("the file is gone") : read.problem));
        text = std::move(*read.bytes);
    }
    FileStore::Loaded loaded = FileStore::checkDocument(text);
    if (!loaded.document)
        throw DiaryTextRefused(json::toUtf8(loaded.problem));
    if (!file_.isEmpty() && !isFirstStepOf(*loaded.document)) {
        // The file is not the one the first step read: it is read as it is now, as one
        // reading would, and the recent days' records are not among its records.
        DiaryRead read = readDiary(*loaded.document);
        read.holdsTheRecentDays = false;
        return read;
    }
    return wholeFrom(*loaded.document);
}

bool DiaryInTwoSteps::isNotedFileAsItIs() const
{
    return !file_.isEmpty() && DiaryDayIndex::FileStamp::of(file_) == notedFile_;
}

bool DiaryInTwoSteps::isFirstStepOf(const json::Document& document) const
{
    const QByteArray& text = document.bytes();
    for (const auto& [begin, bytes] : stretches_) {
        if (begin + bytes.size() > text.size() ||
            std::memcmp(text.constData() + begin, bytes.constData(), std::size_t(bytes.size())) != 0)
            return false;
    }
    // Each recent entry stands where the first step placed it in the list.
    const std::optional<json::Array> list = entryList(document);
    if (!list)
        return recent_.isEmpty() && count_ == 0;
    std::size_t position = 0, recent = 0;
    for (const json::Value& item : *list) {
        if (recent < recentAt_.size() && recentAt_[recent] == position) {
            if (offsetIn(text, item.raw()) != recentPlaced_[recent].offset)
                return false;
            ++recent;
        }
        ++position;
    }
    return recent == recentAt_.size() && position == count_;
}

DiaryRead DiaryInTwoSteps::wholeFrom(const json::Document& document) const
{
    DiaryRead read;
    read.text = document.bytes();
    const std::optional<json::Array> list = entryList(document);
    if (!list) {
        read.totals = DayTotals::of(read.entries);
        return read;
    }
    std::vector<DiaryText::Placed> othersPlaced;
    const SharedList<DiaryEntry> others =
        readInSlices<DiaryEntry>(*list, "entries", recentAt_, {read.text.constData(), &othersPlaced});
    read.entries.reserve(qsizetype(count_));
    read.placed.reserve(count_);
    qsizetype recent = 0, other = 0;
    for (std::size_t position = 0; position < count_; ++position) {
        const bool isRecent = std::size_t(recent) < recentAt_.size() && recentAt_[std::size_t(recent)] == position;
        if (isRecent) {
            read.placed.push_back(recentPlaced_[std::size_t(recent)]);
            read.entries.append(recent_[recent++]);
        } else {
            read.placed.push_back(othersPlaced[std::size_t(other)]);
            read.entries.append(others[other++]);
        }
    }
    read.totals = DayTotals::of(read.entries);
    return read;
}

void addDefaultReminders(StateData& data)
{
    for (const ReminderKind& k : reminderKinds) {
        const QString kind = QString::fromLatin1(k.kind);
        if (!data.reminders.contains(kind))
            data.reminders.insert(kind, Reminder{kind, false, k.hour, k.minute});
    }
}

void sortLogs(StateData& data)
{
    std::stable_sort(data.weights.begin(), data.weights.end(),
                     [](const auto& a, const auto& b) { return a->date < b->date; });
    std::stable_sort(data.checkIns.begin(), data.checkIns.end(),
                     [](const auto& a, const auto& b) { return a->date < b->date; });
}

} // namespace StateDocuments

QString reminderLabel(const QString& kind)
{
    for (const ReminderKind& k : reminderKinds) {
        if (kind == QLatin1String(k.kind))
            return QCoreApplication::translate("Reminders", k.label);
    }
    return kind;
}
