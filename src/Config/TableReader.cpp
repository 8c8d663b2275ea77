/*
 * Walks the object graph of a decoded stream from the root through its dictionary to the array of
 * pairs, and flattens each pair into a TableRow. References between objects are resolved by
 * Follow, which also checks the kind of the target, so later steps can use an object without
 * testing it again. The result holds its own texts and does not need the stream afterwards.
 */
#include "Config/TableReader.h"

#include <string_view>
#include <unordered_set>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfReader.h"

namespace qipan {

namespace {

using nrbf::NrbfError;
using nrbf::NrbfObject;
using nrbf::NrbfStream;
using nrbf::NrbfValue;
using nrbf::PrimitiveType;

// Only the start of the stored name: the type arguments follow it, so the name is compared as a
// prefix.
constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";

// Resolves a reference to an object of the expected kind. `offset` belongs to the record that
// holds the reference and serves for errors where no target exists; a target of the wrong kind is
// reported at its own offset. The returned object belongs to `stream`.
const NrbfObject& Follow(const NrbfStream& stream, const NrbfValue& value, NrbfObject::Kind kind,
                         const std::string& what, std::size_t offset) {
    if (value.kind != NrbfValue::Kind::Reference) {
        throw NrbfError(what + " is not an object", offset);
    }
    const NrbfObject* object = stream.Find(value.reference);
    if (object == nullptr) {
        throw NrbfError(what + " refers to missing object " + std::to_string(value.reference),
                        offset);
    }
    if (object->kind != kind) {
        throw NrbfError(what + " has the wrong kind of object", object->offset);
    }
    return *object;
}

TableRow ReadRow(const NrbfStream& stream, const NrbfObject& pair) {
    const NrbfValue* key = pair.Member("key");
    const NrbfValue* value = pair.Member("value");
    if (key == nullptr || value == nullptr) {
        throw NrbfError("key/value pair lacks \"key\" or \"value\"", pair.offset);
    }
    if (!key->Is(PrimitiveType::UInt32)) {
        throw NrbfError("key of a pair is not a UInt32", pair.offset);
    }
    TableRow row;
    row.key = static_cast<std::uint32_t>(std::get<std::uint64_t>(key->data));
    // The pair's offset stands in until the row object is found, so a null row still has a place
    // to report.
    row.offset = pair.offset;
    if (value->IsNull()) {
        // A null row keeps its key and has no class name or columns; the duplicate check still
        // counts it.
        row.present = false;
        return row;
    }
    const std::string what = "row " + std::to_string(row.key);
    const NrbfObject& object = Follow(stream, *value, NrbfObject::Kind::Class, what, pair.offset);
    row.offset = object.offset;
    row.className = object.classInfo->name;
    const auto& names = object.classInfo->memberNames;
    row.columns.reserve(names.size());
    // Names and values run in parallel: values[i] belongs to names[i].
    for (std::size_t i = 0; i < names.size(); ++i) {
        const NrbfValue& cell = object.values[i];
        // Texts are objects of their own, reached by reference. Their content is put in place of
        // the reference, so a reader of the row sees a String value; a reference to any other kind
        // of object throws in Follow.
        if (cell.kind == NrbfValue::Kind::Reference) {
            const NrbfObject& text = Follow(stream, cell, NrbfObject::Kind::String,
                                            "column " + names[i] + " of " + what, object.offset);
            row.columns.push_back({names[i], NrbfValue::Text(text.text)});
        } else {
            row.columns.push_back({names[i], cell});
        }
    }
    return row;
}

}  // namespace

TableData TableReader::Read(std::span<const std::uint8_t> bytes) {
    // The decoded stream is a temporary that lasts until FromStream has returned, which is enough
    // because the table is returned by value.
    return FromStream(nrbf::NrbfReader::Read(bytes));
}

TableData TableReader::FromStream(const NrbfStream& stream) {
    const NrbfObject* root = stream.Root();
    if (root == nullptr || root->kind != NrbfObject::Kind::Class) {
        throw NrbfError("root is not a class object", root != nullptr ? root->offset : 0);
    }
    TableData table;
    table.className = root->classInfo->name;
    table.offset = root->offset;
    const NrbfValue* datas = root->Member("m_Datas");
    if (datas == nullptr) {
        throw NrbfError("table object has no member m_Datas", root->offset);
    }
    const NrbfObject& dictionary =
        Follow(stream, *datas, NrbfObject::Kind::Class, "m_Datas", root->offset);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (dictionary.classInfo->name.rfind(kDictionaryClass, 0) != 0) {
        throw NrbfError("m_Datas is not a dictionary but " + dictionary.classInfo->name,
                        dictionary.offset);
    }
    const NrbfValue* pairs = dictionary.Member("KeyValuePairs");
    // A dictionary that never held a row stores no pairs at all.
    if (pairs == nullptr || pairs->IsNull()) {
        return table;
    }
    const NrbfObject& array =
        Follow(stream, *pairs, NrbfObject::Kind::Array, "KeyValuePairs", dictionary.offset);
    std::unordered_set<std::uint32_t> keys;
    table.rows.reserve(array.values.size());
    for (const NrbfValue& item : array.values) {
        const NrbfObject& pair =
            Follow(stream, item, NrbfObject::Kind::Class, "key/value pair", array.offset);
        TableRow row = ReadRow(stream, pair);
        // insert reports false for a key already in the set: with keys 1, 2, 1 the third pair
        // throws and no table is returned.
        if (!keys.insert(row.key).second) {
            throw NrbfError("key " + std::to_string(row.key) + " is stored twice", pair.offset);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace qipan
