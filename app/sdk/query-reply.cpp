#include "sdk/query-reply.h"

#include "embedding/json-message-codec.h"
#include "embedding/standard-message-codec.h"

#include <string>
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

/// The next key of a map whose keys are texts in increasing order, as the service writes every map.
std::string nextKey(ByteReader &reader, const std::string &previous, bool first)
{
    if (reader.readByte() != C::String)
        throw Unusual{};
    const size_t size = reader.readSize();
    if (size > reader.remaining())
        throw Unusual{};
    std::string key(size, '\0');
    reader.readBytes(key.data(), size);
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

/// A document's snapshot as DocumentSnapshot::fromJson reads it; anything that reading would refuse or
/// convert is Unusual.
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
        Json value = embedding::jsonCodec::readJson(reader, kDocumentValueDepth);
        if (key == "data") {
            // Read at its depth in the reply, the data is never nested deeper than a record may keep.
            if (value.is_object())
                snapshot.data = std::move(value);
            else if (!value.is_null())
                throw Unusual{};
        } else if (key == "path" || key == "id") {
            if (!value.is_string())
                throw Unusual{};
            (key == "path" ? snapshot.path : snapshot.id) = std::move(value.get_ref<std::string &>());
            (key == "path" ? hasPath : hasId) = true;
        } else if (key == "exists") {
            if (value.is_boolean())
                snapshot.exists = value.get<bool>();
            else if (!value.is_null())
                throw Unusual{};
        } else if (key == "createTime" || key == "updateTime") {
            if (value.is_number_integer() && !value.is_number_unsigned())
                (key == "createTime" ? snapshot.createTime : snapshot.updateTime) = value.get<int64_t>();
            else if (!value.is_null())
                throw Unusual{};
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
