#pragma once

#include "embedding/encodable-value.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace movara::embedding {

/// Raised when bytes are not a well-formed message of the standard encoding.
class MessageCodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends encoded values to a buffer; alignment counts from the start of that buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t> &out) : m_out(out) {}
    void writeByte(uint8_t byte) { m_out.push_back(byte); }
    void writeBytes(const void *data, size_t size);
    void writeSize(size_t size);
    void writeAlignment(size_t alignment);
    template <typename T> void writeRaw(T value) { writeBytes(&value, sizeof value); }

private:
    std::vector<uint8_t> &m_out;
};

/// Reads encoded values from a byte range, refusing to read past its end.
class ByteReader {
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    uint8_t readByte();
    void readBytes(void *out, size_t size);
    size_t readSize();
    void readAlignment(size_t alignment);
    template <typename T> T readRaw()
    {
        T value;
        readBytes(&value, sizeof value);
        return value;
    }
    bool atEnd() const { return m_position == m_size; }
    size_t remaining() const { return m_size - m_position; }
    /// Counts the items that a list or map announces against the whole message. Every item takes at least
    /// one byte, so all the lists and maps of a message together never announce more items than it has
    /// bytes, however they nest; a message that does is refused before anything is reserved for it.
    void claimItems(size_t count);

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
    size_t m_unclaimed = m_size;
};

/// The standard binary message encoding, little-endian, one type byte before each value.
class StandardMessageCodec {
public:
    enum Type : uint8_t {
        Null = 0, True = 1, False = 2, Int32 = 3, Int64 = 4, Float64 = 6, String = 7, Uint8List = 8,
        Int32List = 9, Int64List = 10, Float64List = 11, List = 12, Map = 13, Float32List = 14,
    };

    static std::vector<uint8_t> encodeMessage(const EncodableValue &value);
    /// An empty message decodes as null; trailing bytes after the value are an error.
    static EncodableValue decodeMessage(const uint8_t *data, size_t size);
    static EncodableValue decodeMessage(const std::vector<uint8_t> &bytes)
    {
        return decodeMessage(bytes.data(), bytes.size());
    }

    static void writeValue(ByteWriter &writer, const EncodableValue &value);
    static EncodableValue readValue(ByteReader &reader);
};

} // namespace movara::embedding
