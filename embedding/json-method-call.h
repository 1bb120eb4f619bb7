#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/standard-method-codec.h"

#include <nlohmann/json.hpp>

#include <QFuture>

#include <optional>
#include <string>

namespace movara::embedding {

/// Calls a method whose arguments and answer are JSON, encoded straight from and to JSON: the same bytes
/// and the same answer as a MethodChannel call with jsonToEncodable and encodableToJson, without the
/// message-value copies in between.
QFuture<nlohmann::ordered_json> invokeJsonMethod(BinaryMessenger &messenger, const std::string &channel,
                                                 const std::string &method, const nlohmann::ordered_json &arguments);

/// A method's answer with the failure of an error envelope as a value: for a failure that is an answer
/// rather than a fault, such as a fetch without network, which a caller meets on every start. Raised, the
/// first exception of a process reads the unwinding tables of each library it passes through.
struct JsonMethodReply {
    nlohmann::ordered_json value;
    std::optional<PlatformException> failure;
};

/// The same call as invokeJsonMethod, its error envelope settled as the reply's failure; a method without
/// handler or malformed bytes still fail the future.
QFuture<JsonMethodReply> invokeJsonMethodForReply(BinaryMessenger &messenger, const std::string &channel,
                                                  const std::string &method, const nlohmann::ordered_json &arguments);

} // namespace movara::embedding
