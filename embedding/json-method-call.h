#pragma once

#include "embedding/binary-messenger.h"

#include <nlohmann/json.hpp>

#include <QFuture>

#include <string>

namespace movara::embedding {

/// Calls a method whose arguments and answer are JSON, encoded straight from and to JSON: the same bytes
/// and the same answer as a MethodChannel call with jsonToEncodable and encodableToJson, without the
/// message-value copies in between.
QFuture<nlohmann::ordered_json> invokeJsonMethod(BinaryMessenger &messenger, const std::string &channel,
                                                 const std::string &method, const nlohmann::ordered_json &arguments);

} // namespace movara::embedding
