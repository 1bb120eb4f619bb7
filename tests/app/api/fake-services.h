#pragma once

#include "embedding/api-binary-messenger.h"
#include "embedding/encodable-json.h"
#include "embedding/messenger-hub.h"
#include "embedding/method-channel.h"
#include "models/json.h"

#include <functional>
#include <string>
#include <vector>

namespace movara::test_support {

/// Scripted host services for App-side tests: every call on the given channels is recorded in arrival
/// order as {"channel", "method", "arguments"} and answered by the script (a value, or an error when the
/// script throws embedding::PlatformException).
class FakeServices {
public:
    using Script = std::function<Json(const std::string &channel, const std::string &method, const Json &arguments)>;

    FakeServices(const std::vector<std::string> &channels, Script script) : m_script(std::move(script))
    {
        for (const auto &channel : channels)
            embedding::MethodChannel(hub.hostMessenger(), channel)
                .setMethodCallHandler([this, channel](const embedding::MethodCall &call, const embedding::MethodResult &result) {
                    const Json arguments = embedding::encodableToJson(call.arguments);
                    calls.push_back(Json{{"channel", channel}, {"method", call.method}, {"arguments", arguments}});
                    try {
                        result.success(embedding::jsonToEncodable(m_script(channel, call.method, arguments)));
                    } catch (const embedding::PlatformException &e) {
                        result.error(e.code(), e.message());
                    }
                });
    }

    /// "channel method" of each call, in order.
    std::vector<std::string> callNames() const
    {
        std::vector<std::string> names;
        for (const auto &call : calls)
            names.push_back(call["channel"].get<std::string>() + " " + call["method"].get<std::string>());
        return names;
    }

    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app{hub.appApi()};
    std::vector<Json> calls;

private:
    Script m_script;
};

} // namespace movara::test_support
