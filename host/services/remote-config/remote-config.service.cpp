#include "host/services/remote-config/remote-config.service.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/json.h"
#include "embedding/encodable-json.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <fstream>
#include <iterator>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

const MethodTable<RemoteConfigService> RemoteConfigService::kMethods = {
    {"setConfigSettings", &RemoteConfigService::setConfigSettings},
    {"setDefaults", &RemoteConfigService::setDefaults},
    {"fetchAndActivate", &RemoteConfigService::fetchAndActivate},
    {"activate", &RemoteConfigService::activate},
    {"getValue", &RemoteConfigService::getValue},
    {"getInfo", &RemoteConfigService::getInfo},
};

std::shared_ptr<RemoteConfigService> RemoteConfigService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<RemoteConfigService> service(new RemoteConfigService(backend));
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    std::weak_ptr<RemoteConfigService> weak = service;
    embedding::EventChannel(messenger, kUpdatesChannel)
        .setStreamHandler(embedding::StreamHandler{
            [weak](const embedding::EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
                -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->m_updatesSink = std::move(sink);
                return std::nullopt;
            },
            [weak](const embedding::EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->m_updatesSink.reset();
                return std::nullopt;
            }});
    service->watch();
    return service;
}

RemoteConfigService::RemoteConfigService(BackendHost &backend)
    : m_backend(backend), m_filePath(QDir(backend.configDir()).filePath(kFileName)),
      m_endpointPath(QDir(backend.configDir()).filePath(backend::ai::kAiEndpointFileName))
{
}

void RemoteConfigService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void RemoteConfigService::watch()
{
    // The folder is watched too, so that a file created or replaced later is seen.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    m_watcher.addPath(QFileInfo(m_filePath).absolutePath());
    if (QFileInfo::exists(m_filePath))
        m_watcher.addPath(m_filePath);
    if (QFileInfo::exists(m_endpointPath))
        m_watcher.addPath(m_endpointPath);
    // What the switches read now; a later change of the language model's file is announced.
    std::weak_ptr<RemoteConfigService> self = weak_from_this();
    readAssistantsConfigured([self](bool configured) {
        if (auto service = self.lock(); service && !service->m_assistantsConfigured)
            service->m_assistantsConfigured = configured;
    });
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    const auto changed = [weak]() {
        auto self = weak.lock();
        if (!self)
            return;
        if (QFileInfo::exists(self->m_filePath) && !self->m_watcher.files().contains(self->m_filePath))
            self->m_watcher.addPath(self->m_filePath);
        if (QFileInfo::exists(self->m_endpointPath) && !self->m_watcher.files().contains(self->m_endpointPath))
            self->m_watcher.addPath(self->m_endpointPath);
        self->readAssistantsConfigured([weak](bool configured) {
            auto self = weak.lock();
            if (!self || configured == self->m_assistantsConfigured)
                return;
            self->m_assistantsConfigured = configured;
            if (self->m_updatesSink)
                self->m_updatesSink->success(embedding::jsonToEncodable(
                    Json{{"updatedKeys", {"allow_personal_program_assistant", "allow_ai_assistant",
                                          "allow_workout_assistant", "allow_routine_ai_assistant"}}}));
        });
        self->readFile([weak](std::optional<Values> values) {
            auto self = weak.lock();
            if (!self || !values || *values == self->m_fetched)
                return;
            Json updatedKeys = Json::array();
            for (const auto &[key, value] : *values)
                if (!self->m_fetched.contains(key) || self->m_fetched.at(key) != value)
                    updatedKeys.push_back(key);
            self->m_fetched = std::move(*values);
            self->m_lastFetchTime = nowMs();
            self->m_lastFetchStatus = "success";
            if (self->m_updatesSink)
                self->m_updatesSink->success(embedding::jsonToEncodable(Json{{"updatedKeys", updatedKeys}}));
        });
    };
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_watcher, changed);
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher, changed);
}

void RemoteConfigService::readFile(std::function<void(std::optional<Values>)> done)
{
    const auto onFailure = [done](const BackendError &) { done(std::nullopt); };
    m_backend.run<std::optional<Values>>(
        [path = m_filePath.toStdString()]() -> std::optional<Values> {
            std::ifstream in(path, std::ios::binary);
            if (!in)
                return std::nullopt;
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            Json json;
            try {
                json = movara::backend::parseBoundedText(text, "invalid-argument");
            } catch (const std::exception &) {
                return std::nullopt;
            }
            if (!json.is_object())
                return std::nullopt;
            Values values;
            for (const auto &[key, value] : json.items())
                values[key] = value.is_string() ? value.get<std::string>() : value.dump();
            return values;
        },
        done, onFailure);
}

bool RemoteConfigService::activateFetched()
{
    const bool changed = m_fetched != m_active;
    m_active = m_fetched;
    return changed;
}

void RemoteConfigService::setConfigSettings(const ServiceArgs &args, const ServiceReply &reply)
{
    m_fetchTimeoutMs = args.integer("fetchTimeoutMs", m_fetchTimeoutMs);
    m_minimumFetchIntervalMs = args.integer("minimumFetchIntervalMs", m_minimumFetchIntervalMs);
    reply.success();
}

void RemoteConfigService::setDefaults(const ServiceArgs &args, const ServiceReply &reply)
{
    m_defaults.clear();
    if (const Json defaults = args.value("defaults"); defaults.is_object())
        for (const auto &[key, value] : defaults.items())
            m_defaults[key] = value.is_string() ? value.get<std::string>() : value.dump();
    reply.success();
}

void RemoteConfigService::fetchAndActivate(const ServiceArgs &, const ServiceReply &reply)
{
    if (m_lastFetchTime && nowMs() - *m_lastFetchTime < m_minimumFetchIntervalMs) {
        // Within the minimum interval the values fetched last time stand in for a new fetch.
        reply.success(activateFetched());
        return;
    }
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    QTimer::singleShot(std::chrono::milliseconds(m_fetchTimeoutMs), &m_watcher, [weak, answered, reply]() {
        if (*answered)
            return;
        *answered = true;
        if (auto self = weak.lock())
            self->m_lastFetchStatus = "failure";
        reply.error("deadline-exceeded", "The remote configuration fetch timed out.");
    });
    readFile([weak, answered, reply](std::optional<Values> values) {
        auto self = weak.lock();
        if (!self || *answered)
            return;
        *answered = true;
        if (!values) {
            self->m_lastFetchStatus = "failure";
            reply.error(backend::errorCodes::unavailable,
                        "No remote configuration could be read from " + self->m_filePath.toStdString());
            return;
        }
        self->m_fetched = std::move(*values);
        self->m_lastFetchTime = nowMs();
        self->m_lastFetchStatus = "success";
        reply.success(self->activateFetched());
    });
}

void RemoteConfigService::activate(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(activateFetched());
}

bool RemoteConfigService::isAssistantSwitch(const std::string &key)
{
    return key == "allow_ai_assistant" || key == "allow_workout_assistant" || key == "allow_personal_program_assistant"
           || key == "allow_routine_ai_assistant";
}

void RemoteConfigService::readAssistantsConfigured(std::function<void(bool)> done)
{
    m_backend.run<bool>(
        [dir = m_backend.configDir().toStdString()]() { return backend::ai::readAiEndpoint(dir).has_value(); },
        std::move(done), [done](const BackendError &) { done(false); });
}

void RemoteConfigService::getValue(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string key = args.optionalText("key").value_or("");
    if (isAssistantSwitch(key)) {
        // Without a language model the assistants are off for everybody, whatever the file says.
        std::weak_ptr<RemoteConfigService> weak = weak_from_this();
        readAssistantsConfigured([weak, key, reply](bool configured) {
            auto self = weak.lock();
            if (!self)
                return;
            self->m_assistantsConfigured = configured;
            if (!configured)
                reply.success(embedding::jsonToEncodable(Json{{"value", "none"}, {"source", "remote"}}));
            else
                self->answerValue(key, reply);
        });
        return;
    }
    answerValue(key, reply);
}

void RemoteConfigService::answerValue(const std::string &key, const ServiceReply &reply)
{
    if (const auto active = m_active.find(key); active != m_active.end())
        reply.success(embedding::jsonToEncodable(Json{{"value", active->second}, {"source", "remote"}}));
    else if (const auto fallback = m_defaults.find(key); fallback != m_defaults.end())
        reply.success(embedding::jsonToEncodable(Json{{"value", fallback->second}, {"source", "default"}}));
    else
        reply.success(embedding::jsonToEncodable(Json{{"value", ""}, {"source", "static"}}));
}

void RemoteConfigService::getInfo(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(embedding::jsonToEncodable(
        Json{{"lastFetchStatus", m_lastFetchStatus}, {"lastFetchTime", m_lastFetchTime ? Json(*m_lastFetchTime) : Json()}}));
}

} // namespace movara::host
