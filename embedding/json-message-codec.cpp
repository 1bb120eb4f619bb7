#include "embedding/json-message-codec.h"

#include "embedding/encodable-json.h"
#include "embedding/standard-method-codec.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace movara::embedding::jsonCodec {

using Json = nlohmann::ordered_json;
using C = StandardMessageCodec;

namespace {

// As deep as the codec reads before it takes a message as hostile.
constexpr int kJsonCodecMaxDepth = 256;

void writeJsonInteger(ByteWriter &writer, int64_t value)
{
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        writer.writeByte(C::Int32);
        writer.writeRaw(static_cast<int32_t>(value));
    } else {
        writer.writeByte(C::Int64);
        writer.writeRaw(value);
    }
}

void writeJsonText(ByteWriter &writer, const std::string &text)
{
    writer.writeByte(C::String);
    writer.writeSize(text.size());
    writer.writeBytes(text.data(), text.size());
}

Json readJsonAt(ByteReader &reader, int depth);

/// A text after its type byte, as the codec reads one.
std::string readText(ByteReader &reader)
{
    const size_t size = reader.readSize();
    if (size > reader.remaining())
        throw MessageCodecError("string runs past the end of the message");
    std::string text(size, '\0');
    reader.readBytes(text.data(), size);
    return text;
}

bool nextIsText(const ByteReader &reader)
{
    ByteReader probe = reader;
    return probe.readByte() == C::String;
}

/// The number of items a list or map announces, refused when the message cannot hold them.
size_t announcedItems(ByteReader &reader, size_t valuesPerItem, const char *what)
{
    const size_t count = reader.readSize();
    if (count > reader.remaining() / valuesPerItem)
        throw MessageCodecError(std::string(what) + " runs past the end of the message");
    reader.claimItems(valuesPerItem * count);
    return count;
}

/// A map whose keys are not increasing texts, read as the codec's map is: the last of equal keys wins, the
/// keys are ordered as message values, and a key that is no text becomes its JSON text.
Json mapInKeyOrder(std::map<EncodableValue, Json> entries)
{
    JsonObjectBuilder object(entries.size());
    for (auto &[key, value] : entries) {
        const std::string *text = key.getIf<std::string>();
        object.set(text ? *text : encodableToJson(key).dump(), std::move(value));
    }
    return object.take();
}

Json readJsonMap(ByteReader &reader, int depth)
{
    const size_t count = announcedItems(reader, 2, "map");
    Json object = Json::object();
    auto &fields = object.get_ref<Json::object_t &>();
    fields.reserve(count);
    std::optional<std::map<EncodableValue, Json>> unordered;
    for (size_t i = 0; i < count; ++i) {
        if (depth + 1 > kJsonCodecMaxDepth)
            throw MessageCodecError("message nests too deeply");
        // A text key, as nearly every key is, goes straight into its field without a message value.
        std::string text;
        std::optional<EncodableValue> otherKey;
        if (nextIsText(reader)) {
            reader.readByte();
            text = readText(reader);
        } else {
            otherKey.emplace(C::readValue(reader));
        }
        Json value = readJsonAt(reader, depth + 1);
        // The usual map, written from a JSON object: its keys are texts in increasing order.
        if (!unordered && !otherKey && (fields.empty() || fields.back().first < text)) {
            fields.emplace_back(std::move(text), std::move(value));
            continue;
        }
        if (!unordered) {
            unordered.emplace();
            for (auto &field : fields)
                unordered->emplace(EncodableValue(field.first), std::move(field.second));
        }
        unordered->insert_or_assign(otherKey ? std::move(*otherKey) : EncodableValue(std::move(text)), std::move(value));
    }
    if (unordered)
        return mapInKeyOrder(std::move(*unordered));
    return object;
}

Json readJsonAt(ByteReader &reader, int depth)
{
    if (depth > kJsonCodecMaxDepth)
        throw MessageCodecError("message nests too deeply");
    ByteReader probe = reader;
    switch (probe.readByte()) {
    case C::List: {
        reader.readByte();
        Json list = Json::array();
        auto &items = list.get_ref<Json::array_t &>();
        items.resize(announcedItems(reader, 1, "list"));
        for (Json &item : items)
            item = readJsonAt(reader, depth + 1);
        return list;
    }
    case C::Map:
        reader.readByte();
        return readJsonMap(reader, depth);
    // The values a document is mostly made of are read straight into their JSON, without a message value
    // (and, for a text, a second copy of it) in between.
    case C::String:
        reader.readByte();
        return Json(readText(reader));
    case C::Int32:
        reader.readByte();
        return Json(reader.readRaw<int32_t>());
    case C::Int64:
        reader.readByte();
        return Json(reader.readRaw<int64_t>());
    case C::True:
    case C::False:
        return Json(reader.readByte() == C::True);
    default:
        // A value that holds no others reads as the codec reads it.
        return encodableToJson(C::readValue(reader));
    }
}

} // namespace

void writeJson(ByteWriter &writer, const Json &json)
{
    switch (json.type()) {
    case Json::value_t::boolean:
        writer.writeByte(json.get<bool>() ? C::True : C::False);
        return;
    case Json::value_t::number_integer:
        writeJsonInteger(writer, json.get<int64_t>());
        return;
    case Json::value_t::number_unsigned:
        writeJsonInteger(writer, static_cast<int64_t>(json.get<uint64_t>()));
        return;
    case Json::value_t::number_float:
        writer.writeByte(C::Float64);
        writer.writeAlignment(8);
        writer.writeRaw(json.get<double>());
        return;
    case Json::value_t::string:
        writeJsonText(writer, json.get_ref<const std::string &>());
        return;
    case Json::value_t::array:
        writer.writeByte(C::List);
        writer.writeSize(json.size());
        for (const Json &item : json)
            writeJson(writer, item);
        return;
    case Json::value_t::object: {
        // A message map orders its text keys as texts. Most objects already hold them so (a stored
        // document's fields, a map read from a message): those are written as they are, without sorting.
        const auto &object = json.get_ref<const Json::object_t &>();
        writer.writeByte(C::Map);
        writer.writeSize(object.size());
        const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
        if (std::is_sorted(object.begin(), object.end(), byKey)) {
            for (const auto &field : object) {
                writeJsonText(writer, field.first);
                writeJson(writer, field.second);
            }
            return;
        }
        std::vector<const Json::object_t::value_type *> fields;
        fields.reserve(object.size());
        for (const auto &field : object)
            fields.push_back(&field);
        std::sort(fields.begin(), fields.end(), [&byKey](const auto *a, const auto *b) { return byKey(*a, *b); });
        for (const auto *field : fields) {
            writeJsonText(writer, field->first);
            writeJson(writer, field->second);
        }
        return;
    }
    default:
        // Null, and what has no message form (binary values, the parser's discarded value).
        writer.writeByte(C::Null);
        return;
    }
}

Json readJson(ByteReader &reader)
{
    return readJsonAt(reader, 0);
}

Json readJson(ByteReader &reader, int depth)
{
    return readJsonAt(reader, depth);
}

std::vector<uint8_t> encodeMethodCall(const std::string &method, const Json &arguments)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writeJsonText(writer, method);
    writeJson(writer, arguments);
    return bytes;
}

std::vector<uint8_t> encodeMethodCall(const std::string &method, const std::string &key, const Json &value)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writeJsonText(writer, method);
    writer.writeByte(C::Map);
    writer.writeSize(1);
    writeJsonText(writer, key);
    writeJson(writer, value);
    return bytes;
}

JsonMethodCall decodeMethodCall(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    Json name = readJson(reader);
    if (!name.is_string())
        throw MessageCodecError("method call without a method name");
    JsonMethodCall call{std::move(name.get_ref<std::string &>()), nullptr};
    if (!reader.atEnd())
        call.arguments = readJson(reader);
    if (!reader.atEnd())
        throw MessageCodecError("unexpected bytes after the method call");
    return call;
}

std::vector<uint8_t> encodeSuccessEnvelope(const Json &result)
{
    std::vector<uint8_t> bytes{0};
    ByteWriter writer(bytes);
    writeJson(writer, result);
    return bytes;
}

Json decodeEnvelope(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    // Failures are rare and small: the codec's own reading throws them as it always has.
    if (reader.readByte() != 0)
        return encodableToJson(StandardMethodCodec::decodeEnvelope(data, size));
    Json value = readJson(reader);
    if (!reader.atEnd())
        throw MessageCodecError("unexpected bytes after the reply");
    return value;
}

} // namespace movara::embedding::jsonCodec
