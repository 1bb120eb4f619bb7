#include "embedding/standard-message-codec.h"

#include <bit>
#include <cstring>
#include <limits>

namespace movara::embedding {

static_assert(std::endian::native == std::endian::little, "the encoding is little-endian and so is every target");

namespace {

// Deeper nesting than this is taken as hostile input rather than data, so decoding never exhausts the stack.
constexpr int kMaxDepth = 256;

template <typename T> void writeArray(ByteWriter &writer, const std::vector<T> &values)
{
    writer.writeSize(values.size());
    writer.writeAlignment(sizeof(T));
    if (!values.empty())
        writer.writeBytes(values.data(), values.size() * sizeof(T));
}

template <typename T> std::vector<T> readArray(ByteReader &reader)
{
    const size_t count = reader.readSize();
    reader.readAlignment(sizeof(T));
    if (count > reader.remaining() / sizeof(T))
        throw MessageCodecError("array runs past the end of the message");
    std::vector<T> values(count);
    if (count)
        reader.readBytes(values.data(), count * sizeof(T));
    return values;
}

EncodableValue readValueAt(ByteReader &reader, int depth);

EncodableValue readOfType(ByteReader &reader, uint8_t type, int depth)
{
    using C = StandardMessageCodec;
    switch (type) {
    case C::Null: return EncodableValue();
    case C::True: return EncodableValue(true);
    case C::False: return EncodableValue(false);
    case C::Int32: return EncodableValue(reader.readRaw<int32_t>());
    case C::Int64: return EncodableValue(reader.readRaw<int64_t>());
    case C::Float64:
        reader.readAlignment(8);
        return EncodableValue(reader.readRaw<double>());
    case C::String: {
        const size_t size = reader.readSize();
        if (size > reader.remaining())
            throw MessageCodecError("string runs past the end of the message");
        std::string text(size, '\0');
        reader.readBytes(text.data(), size);
        return EncodableValue(std::move(text));
    }
    case C::Uint8List: return EncodableValue(readArray<uint8_t>(reader));
    case C::Int32List: return EncodableValue(readArray<int32_t>(reader));
    case C::Int64List: return EncodableValue(readArray<int64_t>(reader));
    case C::Float64List: return EncodableValue(readArray<double>(reader));
    case C::Float32List: return EncodableValue(readArray<float>(reader));
    case C::List: {
        const size_t count = reader.readSize();
        if (count > reader.remaining())
            throw MessageCodecError("list runs past the end of the message");
        reader.claimItems(count);
        EncodableList list;
        list.reserve(count);
        for (size_t i = 0; i < count; ++i)
            list.push_back(readValueAt(reader, depth + 1));
        return EncodableValue(std::move(list));
    }
    case C::Map: {
        const size_t count = reader.readSize();
        if (count > reader.remaining() / 2)
            throw MessageCodecError("map runs past the end of the message");
        reader.claimItems(2 * count);
        EncodableMap map;
        for (size_t i = 0; i < count; ++i) {
            EncodableValue key = readValueAt(reader, depth + 1);
            map.insert_or_assign(std::move(key), readValueAt(reader, depth + 1));
        }
        return EncodableValue(std::move(map));
    }
    default: throw MessageCodecError("unknown type byte " + std::to_string(type));
    }
}

EncodableValue readValueAt(ByteReader &reader, int depth)
{
    if (depth > kMaxDepth)
        throw MessageCodecError("message nests too deeply");
    return readOfType(reader, reader.readByte(), depth);
}

} // namespace

void ByteWriter::writeBytes(const void *data, size_t size)
{
    const auto *bytes = static_cast<const uint8_t *>(data);
    m_out.insert(m_out.end(), bytes, bytes + size);
}

void ByteWriter::writeSize(size_t size)
{
    if (size < 254) {
        writeByte(static_cast<uint8_t>(size));
    } else if (size <= std::numeric_limits<uint16_t>::max()) {
        writeByte(254);
        writeRaw(static_cast<uint16_t>(size));
    } else if (size <= std::numeric_limits<uint32_t>::max()) {
        writeByte(255);
        writeRaw(static_cast<uint32_t>(size));
    } else {
        throw MessageCodecError("value too large for the encoding");
    }
}

void ByteWriter::writeAlignment(size_t alignment)
{
    if (const size_t mod = m_out.size() % alignment)
        m_out.insert(m_out.end(), alignment - mod, 0);
}

uint8_t ByteReader::readByte()
{
    if (m_position >= m_size)
        throw MessageCodecError("message ends too early");
    return m_data[m_position++];
}

void ByteReader::readBytes(void *out, size_t size)
{
    if (size > m_size - m_position)
        throw MessageCodecError("message ends too early");
    std::memcpy(out, m_data + m_position, size);
    m_position += size;
}

void ByteReader::claimItems(size_t count)
{
    if (count > m_unclaimed)
        throw MessageCodecError("lists and maps announce more items than the message holds");
    m_unclaimed -= count;
}

size_t ByteReader::readSize()
{
    const uint8_t first = readByte();
    if (first < 254)
        return first;
    if (first == 254)
        return readRaw<uint16_t>();
    return readRaw<uint32_t>();
}

void ByteReader::readAlignment(size_t alignment)
{
    if (const size_t mod = m_position % alignment) {
        const size_t skip = alignment - mod;
        if (skip > m_size - m_position)
            throw MessageCodecError("message ends too early");
        m_position += skip;
    }
}

std::vector<uint8_t> StandardMessageCodec::encodeMessage(const EncodableValue &value)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writeValue(writer, value);
    return bytes;
}

EncodableValue StandardMessageCodec::decodeMessage(const uint8_t *data, size_t size)
{
    if (size == 0)
        return EncodableValue();
    ByteReader reader(data, size);
    EncodableValue value = readValue(reader);
    if (!reader.atEnd())
        throw MessageCodecError("unexpected bytes after the value");
    return value;
}

void StandardMessageCodec::writeValue(ByteWriter &writer, const EncodableValue &value)
{
    std::visit(
        [&writer](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                writer.writeByte(Null);
            } else if constexpr (std::is_same_v<T, bool>) {
                writer.writeByte(v ? True : False);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                writer.writeByte(Int32);
                writer.writeRaw(v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                    writer.writeByte(Int32);
                    writer.writeRaw(static_cast<int32_t>(v));
                } else {
                    writer.writeByte(Int64);
                    writer.writeRaw(v);
                }
            } else if constexpr (std::is_same_v<T, double>) {
                writer.writeByte(Float64);
                writer.writeAlignment(8);
                writer.writeRaw(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writer.writeByte(String);
                writer.writeSize(v.size());
                writer.writeBytes(v.data(), v.size());
            } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
                writer.writeByte(Uint8List);
                writeArray(writer, v);
            } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
                writer.writeByte(Int32List);
                writeArray(writer, v);
            } else if constexpr (std::is_same_v<T, std::vector<int64_t>>) {
                writer.writeByte(Int64List);
                writeArray(writer, v);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                writer.writeByte(Float64List);
                writeArray(writer, v);
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                writer.writeByte(Float32List);
                writeArray(writer, v);
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                writer.writeByte(List);
                writer.writeSize(v.size());
                for (const auto &item : v)
                    writeValue(writer, item);
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                writer.writeByte(Map);
                writer.writeSize(v.size());
                for (const auto &[key, item] : v) {
                    writeValue(writer, key);
                    writeValue(writer, item);
                }
            }
        },
        value.variant());
}

EncodableValue StandardMessageCodec::readValue(ByteReader &reader)
{
    return readValueAt(reader, 0);
}

} // namespace movara::embedding
