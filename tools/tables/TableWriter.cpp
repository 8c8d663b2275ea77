/*
 * Serialises a table into one byte stream in a single forward pass. Write sends records through
 * Output, which packs integers and texts, while WriteValue encodes the cells and GetPrime supplies
 * the bucket counts for HashSize. Object ids are worked out from the row count before the objects
 * are written, so a record can refer to one that follows later. The ids, the member lists and the
 * order of the records depend on each other, so a change to one has to be carried through the
 * rest.
 */
#include "TableWriter.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <variant>

namespace qipan::tables {

namespace {

using nrbf::NrbfValue;
using nrbf::PrimitiveType;

const std::string kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kUInt32Type =
    "System.UInt32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Ids by which records refer to each other; each must be unique in the stream. Pair ids start at
// kArrayId + 1, so kArrayId has to stay the highest of these.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kDictionaryId = 3;
constexpr std::int32_t kComparerId = 4;
constexpr std::int32_t kArrayId = 5;

class Output {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    // Writes the lowest byte first whatever the host's byte order. The shift works on an unsigned
    // copy, so -1 comes out as FF FF FF FF.
    void I32(std::int32_t value) {
        const auto raw = static_cast<std::uint32_t>(value);
        for (unsigned shift = 0; shift < 32; shift += 8) {
            bytes_.push_back(static_cast<std::uint8_t>(raw >> shift));
        }
    }
    void U32(std::uint32_t value) { I32(static_cast<std::int32_t>(value)); }
    void Text(const std::string& text) {
        // The length prefix counts bytes and goes out seven bits at a time, low group first, with
        // the top bit set while more follow: 300 becomes AC 02. The do-while still writes one zero
        // byte for an empty text.
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t byte = length & 0x7FU;
            length >>= 7U;
            if (length != 0) {
                byte |= 0x80U;
            }
            bytes_.push_back(byte);
        } while (length != 0);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

std::string GenericOf(const std::string& type, const std::string& rowClass) {
    return type + "[[" + kUInt32Type + "],[" + rowClass + ", " + kLibrary + "]]";
}

// Throws if the row is empty or its first value is not held as uint64, the form of a UInt32 cell.
std::uint32_t Key(const TableWriter::Row& row) {
    return static_cast<std::uint32_t>(std::get<std::uint64_t>(row.at(0).data));
}

// Trial division by odd numbers up to the square root. GetPrime passes odd candidates above its
// table, so the smallest numbers do not reach this function.
bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) {
        return candidate == 2;
    }
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

// The runtime's table of bucket counts, and its rule beyond the table.
std::int64_t GetPrime(std::int64_t min) {
    static constexpr std::int64_t kPrimes[] = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,
        71,      89,      107,     131,     163,     197,     239,     293,     353,
        431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
        2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
        62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
        324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
        1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    // Takes the smallest entry not below min: 0 gives 3, 6 gives 7 and 14 gives 17.
    for (const std::int64_t prime : kPrimes) {
        if (prime >= min) {
            return prime;
        }
    }
    // Past the table, odd numbers are tried from min upwards, and primes one above a multiple of
    // 101 are skipped.
    for (std::int64_t candidate = min | 1; candidate < 0x7FFFFFFF; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) {
            return candidate;
        }
    }
    return min;
}

// Writes one cell. A text with a record of its own takes the next id; nulls and repeats of the
// empty text take none. Both counters must therefore carry over from cell to cell and row to row.
void WriteValue(Output& out, const NrbfValue& value, PrimitiveType type, std::int32_t& nextId,
                std::int32_t& emptyTextId) {
    switch (type) {
        case PrimitiveType::UInt32:
            out.U32(static_cast<std::uint32_t>(std::get<std::uint64_t>(value.data)));
            return;
        case PrimitiveType::Int32:
            out.I32(static_cast<std::int32_t>(std::get<std::int64_t>(value.data)));
            return;
        case PrimitiveType::Single: {
            const auto number = static_cast<float>(std::get<double>(value.data));
            std::uint32_t bits = 0;
            // Copies the bit pattern, not the numeric value: 1.0F goes out as 3F800000, lowest
            // byte first.
            std::memcpy(&bits, &number, sizeof bits);
            out.U32(bits);
            return;
        }
        case PrimitiveType::String: {
            if (value.IsNull()) {
                out.U8(10);  // ObjectNull
                return;
            }
            const auto& text = std::get<std::string>(value.data);
            // Zero means no empty text has been written yet. Other texts that are equal still get
            // a record each.
            if (text.empty() && emptyTextId != 0) {
                out.U8(9);  // MemberReference
                out.I32(emptyTextId);
                return;
            }
            const std::int32_t id = nextId++;
            if (text.empty()) {
                emptyTextId = id;
            }
            out.U8(6);  // BinaryObjectString
            out.I32(id);
            out.Text(text);
            return;
        }
        default:
            throw std::invalid_argument("column type cannot be written");
    }
}

}  // namespace

std::int32_t TableWriter::HashSize(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::int64_t size = GetPrime(0);
    // Replays the growth step by step, because the result can differ from the smallest fitting
    // prime: 10 rows go 3, 7, 17, whereas GetPrime(10) is 11.
    while (static_cast<std::int64_t>(count) > size) {
        size = GetPrime(2 * size);
    }
    return static_cast<std::int32_t>(size);
}

// Does not look for repeated keys; TableSource::Parse rejects them earlier. A row with fewer
// values than the schema has columns makes at() throw.
std::vector<std::uint8_t> TableWriter::Write(const TableSchema& schema,
                                             const std::vector<Row>& rows) {
    const std::string rowClass = schema.RowClassName();
    const std::string dictionary = GenericOf("System.Collections.Generic.Dictionary`2", rowClass);
    const std::string comparer =
        "System.Collections.Generic.GenericEqualityComparer`1[[" + kUInt32Type + "]]";
    const std::string pair = GenericOf("System.Collections.Generic.KeyValuePair`2", rowClass);
    const auto count = static_cast<std::int32_t>(rows.size());

    Output out;
    // Header: root id, header id, version 1.0.
    out.U8(0);
    out.I32(kRootId);
    out.I32(-1);
    out.I32(1);
    out.I32(0);
    out.U8(12);  // BinaryLibrary
    out.I32(kLibraryId);
    out.Text(kLibrary);

    // The table object: ClassWithMembersAndTypes, one SystemClass member.
    out.U8(5);
    out.I32(kRootId);
    out.Text(schema.TableClassName());
    out.I32(1);
    out.Text("m_Datas");
    out.U8(3);
    out.Text(dictionary);
    out.I32(kLibraryId);
    out.U8(9);
    out.I32(kDictionaryId);

    // The dictionary: SystemClassWithMembersAndTypes; no pairs when empty.
    out.U8(4);
    out.I32(kDictionaryId);
    out.Text(dictionary);
    // The member count, the names, the type codes, the type details and the values below each
    // depend on rows.empty(), and all five have to agree on whether the fourth member exists.
    out.I32(rows.empty() ? 3 : 4);
    out.Text("Version");
    out.Text("Comparer");
    out.Text("HashSize");
    if (!rows.empty()) {
        out.Text("KeyValuePairs");
    }
    out.U8(0);
    out.U8(3);
    out.U8(0);
    if (!rows.empty()) {
        out.U8(3);
    }
    out.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    out.Text(comparer);
    out.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    if (!rows.empty()) {
        out.Text(pair + "[]");
    }
    out.I32(count);  // one version step per addition
    out.U8(9);
    out.I32(kComparerId);
    out.I32(HashSize(rows.size()));
    if (!rows.empty()) {
        out.U8(9);
        out.I32(kArrayId);
    }

    // The comparer: a system class without members.
    out.U8(4);
    out.I32(kComparerId);
    out.Text(comparer);
    out.I32(0);
    if (rows.empty()) {
        out.U8(11);
        return out.Take();
    }

    // The pairs: a single-rank BinaryArray of SystemClass items, each pair
    // inline (a value type, so negative ids), each row by reference.
    out.U8(7);
    out.I32(kArrayId);
    out.U8(0);
    out.I32(1);
    out.I32(count);
    out.U8(3);
    out.Text(pair);
    const std::int32_t firstPair = kArrayId + 1;
    for (std::int32_t i = 0; i < count; ++i) {
        // Pairs and rows share one numbering, two ids per entry: with 3 rows the pairs are -6, -8,
        // -10, the rows 7, 9, 11, and the texts start at 12.
        const std::int32_t pairId = -(firstPair + 2 * i);
        if (i == 0) {
            out.U8(4);
            out.I32(pairId);
            out.Text(pair);
            out.I32(2);
            out.Text("key");
            out.Text("value");
            out.U8(0);
            out.U8(4);
            out.U8(static_cast<std::uint8_t>(PrimitiveType::UInt32));
            out.Text(rowClass);
            out.I32(kLibraryId);
        } else {
            out.U8(1);
            out.I32(pairId);
            // Points to the first pair, whose record carries the member names and types for the
            // later ones.
            out.I32(-firstPair);
        }
        out.U32(Key(rows[static_cast<std::size_t>(i)]));
        out.U8(9);
        out.I32(firstPair + 2 * i + 1);
    }

    // The rows, each ClassWithMembersAndTypes once, then ClassWithId.
    std::int32_t nextId = firstPair + 2 * count;
    std::int32_t emptyTextId = 0;
    const std::int32_t firstRow = firstPair + 1;
    for (std::int32_t i = 0; i < count; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        const std::int32_t rowId = firstPair + 2 * i + 1;
        if (i == 0) {
            out.U8(5);
            out.I32(rowId);
            out.Text(rowClass);
            out.I32(static_cast<std::int32_t>(schema.columns.size()));
            for (const ColumnInfo& column : schema.columns) {
                out.Text(column.name);
            }
            for (const ColumnInfo& column : schema.columns) {
                out.U8(column.type == PrimitiveType::String ? 1 : 0);
            }
            // A separate pass, since the type codes of all columns come before the details, and
            // text columns have no detail to write.
            for (const ColumnInfo& column : schema.columns) {
                if (column.type != PrimitiveType::String) {
                    out.U8(static_cast<std::uint8_t>(column.type));
                }
            }
            out.I32(kLibraryId);
        } else {
            out.U8(1);
            out.I32(rowId);
            out.I32(firstRow);
        }
        for (std::size_t c = 0; c < schema.columns.size(); ++c) {
            WriteValue(out, row.at(c), schema.columns[c].type, nextId, emptyTextId);
        }
    }
    out.U8(11);  // MessageEnd
    return out.Take();
}

}  // namespace qipan::tables
