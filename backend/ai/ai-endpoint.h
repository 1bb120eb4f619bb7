#pragma once

#include "backend/json.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace movara::backend::ai {

/// The file in the user's configuration folder that names the language model server.
inline constexpr const char *kAiEndpointFileName = "ai-endpoint.json";

/// The OpenAI-compatible chat-completions server the assistants talk to, as the user configured it.
/// The key is a secret: it is read from the file only to be sent to that server, and nothing here writes
/// it anywhere else (not to a log, an error text or an answer).
struct AiEndpoint {
    /// The address the "/chat/completions" path is appended to, for instance "http://127.0.0.1:8080/v1".
    std::string baseUrl;
    std::optional<std::string> apiKey;
    /// The model of each language model choice of the App ("geminiFlash", "geminiPro").
    std::map<std::string, std::string> models;
    /// US dollars per million input and output tokens; without them answers carry no cost.
    std::optional<double> inputPricePerMillion;
    std::optional<double> outputPricePerMillion;

    /// The model of the App's choice; a choice without a model of its own (or none) takes the first
    /// choice's, "geminiFlash".
    std::string modelFor(const std::optional<std::string> &provider) const;
    /// The address requests are posted to.
    std::string completionsUrl() const;
    /// Whether the key may go to the server: only over TLS or to this machine, never in the clear across a
    /// network.
    bool mayCarryKey() const;

    /// The configuration read from the file's JSON; none when it names no server or no model.
    static std::optional<AiEndpoint> fromJson(const Json &json);
    Json toJson() const;
};

/// The endpoint configured in the folder; none when the file is missing, unreadable, malformed or names no
/// server, which switches the assistants off.
std::optional<AiEndpoint> readAiEndpoint(const std::filesystem::path &configDir);
/// The endpoint the functions may use: fails with "failed-precondition" when none is configured, or when
/// its key would travel in the clear across a network.
AiEndpoint usableAiEndpoint(const std::filesystem::path &configDir);
/// Writes the file, readable by the user alone since it may hold the key. Fails with BackendError("internal").
void writeAiEndpoint(const std::filesystem::path &configDir, const AiEndpoint &endpoint);

} // namespace movara::backend::ai
