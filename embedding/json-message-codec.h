#pragma once

#include "embedding/standard-message-codec.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// JSON payloads written to and read from the standard message encoding without the message-value tree in
// between. The bytes and the values are exactly those of jsonToEncodable followed by the codec, and of the
// codec followed by encodableToJson: object keys go out in the order of a message map's text keys, and a
// map read back keeps that order.
namespace movara::embedding::jsonCodec {

void writeJson(ByteWriter &writer, const nlohmann::ordered_json &json);
/// Reads one value; refuses what the codec refuses (messages that end early, nest too deeply or announce
/// more items than they hold).
nlohmann::ordered_json readJson(ByteReader &reader);
/// The same for a value that lies `depth` lists and maps inside its message: refused where it would be refused
/// when the whole message is read, so that a reader taking a message apart by hand refuses what readJson does.
nlohmann::ordered_json readJson(ByteReader &reader, int depth);

std::vector<uint8_t> encodeMethodCall(const std::string &method, const nlohmann::ordered_json &arguments);
/// The bytes of encodeMethodCall(method, {{key, value}}), written without building the arguments' map, so
/// that a large value is not copied into it.
std::vector<uint8_t> encodeMethodCall(const std::string &method, const std::string &key, const nlohmann::ordered_json &value);

/// A method call as read from a message: its name, and its arguments (null when it has none).
struct JsonMethodCall {
    std::string method;
    nlohmann::ordered_json arguments;
};
/// Reads a method call as StandardMethodCodec::decodeMethodCall does, its arguments straight into JSON.
JsonMethodCall decodeMethodCall(const uint8_t *data, size_t size);

std::vector<uint8_t> encodeSuccessEnvelope(const nlohmann::ordered_json &result);
/// The value of a success envelope; an error envelope is thrown as PlatformException.
nlohmann::ordered_json decodeEnvelope(const uint8_t *data, size_t size);

} // namespace movara::embedding::jsonCodec
