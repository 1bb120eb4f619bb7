#include "sdk/query-reply.h"

#include "embedding/json-message-codec.h"
#include "embedding/standard-message-codec.h"

#include <string>
#include <string_view>
#include <utility>

namespace movara {

namespace {

using C = embedding::StandardMessageCodec;
using embedding::ByteReader;

/// The reply is not in the form the service writes (or is an error): the plain reading takes over and
/// answers it as it always has.
struct Unusual {};

// How deep the values of a document lie in the reply: inside its map, the list of documents and the
// document's own map. Read at that depth, they are refused exactly where the whole reply's reading refuses.
constexpr int kDocumentValueDepth = 3;

/// A text after its type byte, read into its string.
std::string readTextAfterType(ByteReader &reader)
{
    const size_t size = reader.readSize();
    if (size > reader.remaining())
        throw Unusual{};
    std::string text(size, '\0');
    reader.readBytes(text.data(), size);
    return text;
}

/// A value that must be a text.
std::string readTextValue(ByteReader &reader)
{
    if (reader.readByte() != C::String)
        throw Unusual{};
    return readTextAfterType(reader);
}

/// The next key of a map whose keys are texts in increasing order, as the service writes every map.
std::string nextKey(ByteReader &reader, const std::string &previous, bool first)
{
    std::string key = readTextValue(reader);
    if (!first && !(previous < key))
        throw Unusual{};
    return key;
}

/// The items a list or map announces, claimed against the message as the codec claims them.
size_t announced(ByteReader &reader, size_t valuesPerItem)
{
    const size_t count = reader.readSize();
    if (count > reader.remaining() / valuesPerItem)
        throw Unusual{};
    reader.claimItems(valuesPerItem * count);
    return count;
}

uint8_t nextType(const ByteReader &reader)
{
    ByteReader probe = reader;
    return probe.readByte();
}

/// The keys of a document's snapshot that its reading keeps; any other is read and dropped.
enum class SnapshotKey { createTime, data, exists, id, path, updateTime, other };

SnapshotKey snapshotKeyOf(std::string_view key)
{
    static constexpr std::pair<std::string_view, SnapshotKey> kKeys[] = {
        {"createTime", SnapshotKey::createTime}, {"data", SnapshotKey::data}, {"exists", SnapshotKey::exists},
        {"id", SnapshotKey::id},                 {"path", SnapshotKey::path}, {"updateTime", SnapshotKey::updateTime}};
    for (const auto &[text, known] : kKeys)
        if (key == text)
            return known;
    return SnapshotKey::other;
}

/// A time as DocumentSnapshot::fromJson keeps it: a whole number, or null for none (the value stays as it
/// was). Anything else (a real, say) is Unusual.
void readTime(ByteReader &reader, int64_t &time)
{
    switch (reader.readByte()) {
    case C::Int32:
        time = reader.readRaw<int32_t>();
        return;
    case C::Int64:
        time = reader.readRaw<int64_t>();
        return;
    case C::Null:
        return;
    default:
        throw Unusual{};
    }
}

/// A document's snapshot as DocumentSnapshot::fromJson reads it; anything that reading would refuse or
/// convert is Unusual. Its plain values are read straight into their members, its data as JSON.
DocumentSnapshot readDocument(ByteReader &reader)
{
    if (reader.readByte() != C::Map)
        throw Unusual{};
    const size_t count = announced(reader, 2);
    DocumentSnapshot snapshot;
    bool hasPath = false;
    bool hasId = false;
    std::string key;
    for (size_t i = 0; i < count; ++i) {
        key = nextKey(reader, key, i == 0);
        switch (snapshotKeyOf(key)) {
        case SnapshotKey::data: {
            // Read at its depth in the reply, the data is never nested deeper than a record may keep.
            Json value = embedding::jsonCodec::readJson(reader, kDocumentValueDepth);
            if (value.is_object())
                snapshot.data = std::move(value);
            else if (!value.is_null())
                throw Unusual{};
            break;
        }
        case SnapshotKey::path:
            snapshot.path = readTextValue(reader);
            hasPath = true;
            break;
        case SnapshotKey::id:
            snapshot.id = readTextValue(reader);
            hasId = true;
            break;
        case SnapshotKey::exists:
            switch (reader.readByte()) {
            case C::True:
                snapshot.exists = true;
                break;
            case C::False:
                snapshot.exists = false;
                break;
            case C::Null:
                break;
            default:
                throw Unusual{};
            }
            break;
        case SnapshotKey::createTime:
            readTime(reader, snapshot.createTime);
            break;
        case SnapshotKey::updateTime:
            readTime(reader, snapshot.updateTime);
            break;
        case SnapshotKey::other:
            embedding::jsonCodec::readJson(reader, kDocumentValueDepth);
            break;
        }
    }
    if (!hasPath || !hasId)
        throw Unusual{};
    return snapshot;
}

QuerySnapshot readUsualReply(ByteReader &reader)
{
    if (reader.readByte() != 0 || reader.readByte() != C::Map)
        throw Unusual{};
    const size_t count = announced(reader, 2);
    QuerySnapshot snapshot;
    std::string key;
    for (size_t i = 0; i < count; ++i) {
        key = nextKey(reader, key, i == 0);
        if (key != "documents") {
            embedding::jsonCodec::readJson(reader, 1);
            continue;
        }
        const uint8_t type = nextType(reader);
        reader.readByte();
        if (type == C::Null)
            continue;
        if (type != C::List)
            throw Unusual{};
        const size_t documents = announced(reader, 1);
        snapshot.docs.reserve(documents);
        for (size_t d = 0; d < documents; ++d)
            snapshot.docs.push_back(readDocument(reader));
    }
    if (!reader.atEnd())
        throw Unusual{};
    return snapshot;
}

} // namespace

QuerySnapshot readQueryReply(const uint8_t *data, size_t size)
{
    try {
        ByteReader reader(data, size);
        return readUsualReply(reader);
    } catch (...) {
        // Whatever went wrong is found again, and answered, by the plain reading.
    }
    return QuerySnapshot::fromJson(embedding::jsonCodec::decodeEnvelope(data, size));
}

} // namespace movara
