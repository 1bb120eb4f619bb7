#include "backend/ai/ai-endpoint.h"

#include "backend/backend-error.h"
#include "backend/private-files.h"

#include <fstream>
#include <iterator>

namespace movara::backend::ai {

namespace {

constexpr const char *kFirstChoice = "geminiFlash";

std::optional<std::string> textAt(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string() || it->get<std::string>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

std::optional<double> priceAt(const Json &prices, const char *key)
{
    const auto it = prices.find(key);
    if (it == prices.end() || !it->is_number() || it->get<double>() < 0)
        return std::nullopt;
    return it->get<double>();
}

/// The host of an "http://" or "https://" address, "" for any other.
std::string hostOf(const std::string &url, bool &secure)
{
    std::string rest;
    if (url.rfind("https://", 0) == 0) {
        secure = true;
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        secure = false;
        rest = url.substr(7);
    } else {
        return "";
    }
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos)
        rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[')
        return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

} // namespace

std::string AiEndpoint::modelFor(const std::optional<std::string> &provider) const
{
    if (provider) {
        if (const auto found = models.find(*provider); found != models.end())
            return found->second;
    }
    const auto first = models.find(kFirstChoice);
    return first != models.end() ? first->second : models.begin()->second;
}

std::string AiEndpoint::completionsUrl() const
{
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/chat/completions";
}

bool AiEndpoint::mayCarryKey() const
{
    bool secure = false;
    const std::string host = hostOf(baseUrl, secure);
    const bool loopbackV4 = host.rfind("127.", 0) == 0
                            && host.find_first_not_of("0123456789.") == std::string::npos;
    return secure || host == "localhost" || host == "[::1]" || loopbackV4;
}

std::optional<AiEndpoint> AiEndpoint::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    AiEndpoint endpoint;
    const auto base = textAt(json, "baseUrl");
    bool secure = false;
    if (!base || hostOf(*base, secure).empty())
        return std::nullopt;
    endpoint.baseUrl = *base;
    endpoint.apiKey = textAt(json, "apiKey");
    if (const auto models = json.find("models"); models != json.end() && models->is_object())
        for (const auto &[choice, model] : models->items())
            if (model.is_string() && !model.get<std::string>().empty())
                endpoint.models[choice] = model.get<std::string>();
    if (endpoint.models.empty())
        return std::nullopt;
    if (const auto prices = json.find("prices"); prices != json.end() && prices->is_object()) {
        endpoint.inputPricePerMillion = priceAt(*prices, "inputPerMillion");
        endpoint.outputPricePerMillion = priceAt(*prices, "outputPerMillion");
    }
    return endpoint;
}

Json AiEndpoint::toJson() const
{
    Json json{{"baseUrl", baseUrl}};
    if (apiKey)
        json["apiKey"] = *apiKey;
    json["models"] = Json::object();
    for (const auto &[choice, model] : models)
        json["models"][choice] = model;
    if (inputPricePerMillion || outputPricePerMillion) {
        json["prices"] = Json::object();
        if (inputPricePerMillion)
            json["prices"]["inputPerMillion"] = *inputPricePerMillion;
        if (outputPricePerMillion)
            json["prices"]["outputPerMillion"] = *outputPricePerMillion;
    }
    return json;
}

std::optional<AiEndpoint> readAiEndpoint(const std::filesystem::path &configDir)
{
    std::ifstream in(configDir / kAiEndpointFileName, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return AiEndpoint::fromJson(parseBoundedText(text, errorCodes::invalidArgument));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

AiEndpoint usableAiEndpoint(const std::filesystem::path &configDir)
{
    const auto endpoint = readAiEndpoint(configDir);
    if (!endpoint)
        throw BackendError("failed-precondition", "No language model is configured. Set one up in ai-endpoint.json.");
    if (endpoint->apiKey && !endpoint->mayCarryKey())
        throw BackendError("failed-precondition", "The language model's key is sent only over https or to this "
                                                  "machine. Change baseUrl in ai-endpoint.json.");
    return *endpoint;
}

void writeAiEndpoint(const std::filesystem::path &configDir, const AiEndpoint &endpoint)
{
    privateFiles::makeDirectory(configDir);
    const std::filesystem::path file = configDir / kAiEndpointFileName;
    const std::filesystem::path written = configDir / (std::string(kAiEndpointFileName) + ".new");
    // The key never lies in a file others may read, not even for a moment.
    privateFiles::prepareFile(written);
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << endpoint.toJson().dump(2) << '\n';
        if (!out)
            throw BackendError(errorCodes::internal, "The language model settings could not be written");
    }
    std::error_code failure;
    std::filesystem::rename(written, file, failure);
    if (failure)
        throw BackendError(errorCodes::internal, "The language model settings could not be written");
}

} // namespace movara::backend::ai
