/*
 * Reads the foods asset in two stages. The parser first walks the text once, sending food rows
 * through a single FoodRow and building a JSON tree from the rest, with a stack of frames deciding
 * where an event goes. readFoodsAsset() then completes the pending foods from that tree, since the
 * group names and source may stand after the rows in the text. Last, the builder list is matched
 * to the finished foods by id. Row faults throw CatalogError straight out of the parse; faults in
 * the tree mostly throw JsonReadError, which the caller must translate.
 */
#include "data/catalog/foods_asset.h"

#include "data/catalog/food_row.h"

#include <vector>

namespace {

// One pass over the foods asset text. The food rows (nearly all of the file) go
// straight into Foods; everything else becomes an ordinary JSON tree, in which
// "foods" stands as an empty list.
class FoodsAssetParser final : public nlohmann::json_sax<Json> {
public:
    // A food still to be named its group and given the source note.
    struct PendingFood {
        // Not const yet, because the group, basis label and source note are filled in after the
        // parse.
        std::shared_ptr<Food> food;
        QString groupCode;
    };

    // open_ holds pointers into this tree while parsing, so it must not be moved or replaced until
    // the parse ends.
    Json document;
    // In file order. A food is added when its row closes, so during the parse the size is the
    // index of the row being read.
    std::vector<PendingFood> foods;
    std::string error;

    bool null() override { return scalar(Json()); }
    bool boolean(bool value) override { return scalar(Json(value)); }
    bool number_integer(number_integer_t value) override { return scalar(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return scalar(Json(value)); }
    // The parser lets a handler take the string's contents, which spares a copy for each text.
    bool string(string_t& value) override { return scalar(Json(std::move(value))); }
    bool binary(binary_t& value) override { return scalar(Json::binary(std::move(value))); }

    // One key is enough for nested objects: a value follows its key at once, and place() has used
    // the key before an inner one arrives. Keys inside skipped structures are dropped because
    // nothing below them is stored.
    bool key(string_t& key) override
    {
        if (top() == Frame::tree)
            key_ = std::move(key);
        return true;
    }

    bool start_object(std::size_t) override
    {
        switch (top()) {
        case Frame::tree:
            // A tree structure goes on both stacks, so open_ has as many entries as there are tree
            // frames.
            open_.push_back(place(Json::object()));
            frames_.push_back(Frame::tree);
            break;
        case Frame::rows:
            // Does not return, so control cannot fall into the next case; the same holds for
            // failNotAPair() below.
            row_.failNotARow(qsizetype(foods.size()));
        case Frame::row:
            row_.putStructure();
            frames_.push_back(Frame::skipped);
            break;
        case Frame::measures:
            row_.failNotAPair();
        case Frame::pair:
            row_.putStructureInPair();
            frames_.push_back(Frame::skipped);
            break;
        // Pushed even though the content is ignored, so that the matching end removes this frame
        // and not the one around it.
        case Frame::skipped:
            frames_.push_back(Frame::skipped);
            break;
        }
        return true;
    }

    bool start_array(std::size_t) override
    {
        switch (top()) {
        case Frame::tree:
            // True only for the key "foods" directly in the root object. With one entry in open_
            // nothing deeper is open, so a "foods" list inside another object stays an ordinary
            // tree list.
            if (open_.size() == 1 && open_.back()->is_object() && key_ == "foods") {
                // The empty list left in the tree lets the later check for a required "foods" list
                // succeed. It is not put on open_, as no row is stored in it.
                place(Json::array());
                foods.clear(); // a repeated key replaces the earlier list, as in a JSON tree
                frames_.push_back(Frame::rows);
            } else {
                open_.push_back(place(Json::array()));
                frames_.push_back(Frame::tree);
            }
            break;
        case Frame::rows:
            row_.begin(qsizetype(foods.size()));
            frames_.push_back(Frame::row);
            break;
        case Frame::row:
            // A list is expected at position 14 alone. At position 5, for example, it becomes a
            // marker that finish() refuses as not a number.
            if (row_.position() == FoodRow::measuresPosition) {
                row_.beginMeasures();
                frames_.push_back(Frame::measures);
            } else {
                row_.putStructure();
                frames_.push_back(Frame::skipped);
            }
            break;
        case Frame::measures:
            row_.beginPair();
            frames_.push_back(Frame::pair);
            break;
        case Frame::pair:
            // In ["250ml", [258]] the inner list becomes a marker in second place, and endPair()
            // then rejects the pair.
            row_.putStructureInPair();
            frames_.push_back(Frame::skipped);
            break;
        case Frame::skipped:
            frames_.push_back(Frame::skipped);
            break;
        }
        return true;
    }

    bool end_object() override { return end(); }
    bool end_array() override { return end(); }

    // Returning false ends the parse, and sax_parse() then returns false too. The other handlers
    // return true or throw, so `error` is set whenever the parse reports failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        error = e.what();
        return false;
    }

private:
    // What the innermost open list or object is.
    enum class Frame { tree, rows, row, measures, pair, skipped };

    // With nothing open the next value is the root, which belongs to the tree.
    Frame top() const { return frames_.empty() ? Frame::tree : frames_.back(); }

    bool scalar(Json value)
    {
        switch (top()) {
        case Frame::tree:
            place(std::move(value));
            break;
        case Frame::rows:
            row_.failNotARow(qsizetype(foods.size()));
        case Frame::row:
            row_.put(std::move(value));
            break;
        case Frame::measures:
            row_.failNotAPair();
        case Frame::pair:
            row_.putInPair(std::move(value));
            break;
        case Frame::skipped:
            break;
        }
        return true;
    }

    // One routine serves objects and lists because the frame already says what is closing. Each
    // start that returned pushed exactly one frame, so the stack is not empty here.
    bool end()
    {
        const Frame frame = frames_.back();
        frames_.pop_back();
        switch (frame) {
        case Frame::tree:
            open_.pop_back();
            break;
        case Frame::row: {
            PendingFood pending{std::make_shared<Food>(), QString()};
            // Throws before the food is added, so a refused row never enters `foods`.
            row_.finish(*pending.food, pending.groupCode);
            foods.push_back(std::move(pending));
            break;
        }
        case Frame::measures:
            row_.endMeasures();
            break;
        case Frame::pair:
            row_.endPair();
            break;
        // Neither kind was put on open_, so removing the frame is all there is to do.
        case Frame::rows:
        case Frame::skipped:
            break;
        }
        return true;
    }

    // Puts a value into the innermost open list or object of the tree.
    Json* place(Json value)
    {
        if (open_.empty()) {
            document = std::move(value);
            return &document;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            // Growing the list may move its elements, yet no pointer in open_ is left dangling: a
            // list takes a new element only after the previous one has closed and left the stack.
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key overwrites the earlier value, so the last one in the text counts.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    std::vector<Frame> frames_;
    std::vector<Json*> open_; // the tree's open lists and objects, innermost last
    std::string key_;
    // One row object serves the whole file, which keeps its label cache useful from food to food.
    FoodRow row_;
};

// The codes are the object's keys and therefore texts; a row's numeric group 1 becomes "1" through
// catalogKeyText() and so finds the key "1".
QHash<QString, QString> readGroupNames(const Json& doc)
{
    const Json& groups = json::requiredObject(doc, "groups");
    QHash<QString, QString> names;
    names.reserve(qsizetype(groups.size()));
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        if (!it.value().is_string())
            throw JsonReadError(
                QStringLiteral("groups"),
                QStringLiteral("the name of group \"%1\" is not a text").arg(json::toQString(it.key())));
        names.insert(json::toQString(it.key()), json::toQString(it.value().get_ref<const std::string&>()));
    }
    return names;
}

// "basis" may be any value; a text stands as it is, anything else in its JSON form.
QString basisText(const Json& doc)
{
    const Json* basis = json::find(doc, "basis");
    if (!basis)
        throw JsonReadError(QStringLiteral("basis"), QStringLiteral("required value is missing"));
    return basis->is_string() ? json::toQString(basis->get_ref<const std::string&>()) : json::toQString(basis->dump());
}

// A row whose food is not found is skipped before BuilderFood reads it, so faults in its other
// fields go unreported. A row without an id fails in either case.
QList<Catalog::BuilderFoodPtr> readBuilderFoods(const Json& doc, const QHash<QString, Catalog::FoodPtr>& byId)
{
    const Json& rows = json::requiredArray(doc, "builder");
    QList<Catalog::BuilderFoodPtr> out;
    // Declared outside the try block so that the handler can name the row that failed.
    qsizetype index = 0;
    try {
        for (; index < qsizetype(rows.size()); ++index) {
            const Json& row = json::requireObject(rows[std::size_t(index)], "builder");
            const Json* id = json::find(row, "id");
            if (!id)
                throw JsonReadError(QStringLiteral("id"), QStringLiteral("required value is missing"));
            // The builder list may name foods this catalog does not carry; those are left out.
            Catalog::FoodPtr food = byId.value(QStringLiteral("cnf:") + catalogKeyText(*id, "id"));
            if (food)
                out.append(std::make_shared<const BuilderFood>(BuilderFood::fromJson(row, std::move(food))));
        }
    } catch (const JsonReadError& e) {
        throw CatalogError(
            QStringLiteral("foods.json: \"builder\"[%1]: %2").arg(index).arg(QString::fromUtf8(e.what())));
    }
    return out;
}

} // namespace

FoodsAsset readFoodsAsset(const QByteArray& text)
{
    FoodsAssetParser parser;
    if (!Json::sax_parse(text.constData(), text.constData() + text.size(), &parser))
        throw CatalogError(QStringLiteral("foods.json: not valid JSON (%1)").arg(QString::fromStdString(parser.error)));
    const Json& doc = parser.document;
    if (!doc.is_object())
        throw CatalogError(QStringLiteral("foods.json: expected a JSON object"));

    const QHash<QString, QString> groupNames = readGroupNames(doc);
    FoodsAsset asset;
    asset.source = json::requiredText(doc, "source");
    const QString sourceNote = asset.source + QStringLiteral(" — ") + basisText(doc);
    // The attribution must ship with the data even though the catalog does not keep it.
    json::requiredText(doc, "licence");
    // Catches a missing key or a plain value in its place. An empty list passes and gives a
    // catalog without foods.
    json::requiredArray(doc, "foods");

    // Shared by every catalog food rather than one copy each.
    const QString basisLabel = QStringLiteral("100 g");
    asset.foods.reserve(qsizetype(parser.foods.size()));
    QHash<QString, Catalog::FoodPtr> byId;
    byId.reserve(qsizetype(parser.foods.size()));
    for (FoodsAssetParser::PendingFood& pending : parser.foods) {
        Food& food = *pending.food;
        const auto group = groupNames.constFind(pending.groupCode);
        // A code with no name in "groups" is not an error; the food's group is left as it was.
        if (group != groupNames.constEnd())
            food.group = *group;
        food.basisLabel = basisLabel;
        food.sourceNote = sourceNote;
        // Must come before the append below, which moves the pointer out of `pending`. With a
        // repeated id the later food replaces the earlier one here, though both stay in the list.
        byId.insert(food.id, pending.food);
        asset.foods.append(std::move(pending.food));
    }
    // Needs the complete index, and shares the very food objects that the list holds instead of
    // copying them.
    asset.builderFoods = readBuilderFoods(doc, byId);
    return asset;
}
