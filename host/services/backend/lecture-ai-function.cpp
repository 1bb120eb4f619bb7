// The AI lecture function: one chat completion of the configured language model per request, its text
// stored as the coach's private lecture.
#include "host/services/backend/lecture-ai-function.h"

#include "host/services/backend/backend-host.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/ai/chat-completions-client.h"
#include "backend/dataconnect/relational-store.h"

#include <QUuid>

#include <algorithm>
#include <cctype>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

constexpr size_t kLongestLectureTaskText = 4000;

std::string lectureTrimmed(std::string text)
{
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

std::string lectureTaskText(const Json &task, const char *key)
{
    const auto it = task.find(key);
    return it != task.end() && it->is_string() ? lectureTrimmed(it->get<std::string>()).substr(0, kLongestLectureTaskText) : std::string();
}

/// Cuts at a whole UTF-8 character, so that the stored text stays valid.
std::string boundedUtf8(std::string text, size_t most)
{
    if (text.size() <= most)
        return text;
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

const char *kLectureInstructions =
    "You write knowledge articles (lectures) that coaches of Movara, a training and coaching app, give their "
    "clients. Write one complete, accurate and well structured lecture in Markdown on the title and the "
    "description the coach gives: headings, short paragraphs and lists where they help. Answer with the "
    "lecture's Markdown only, without a title line.";

} // namespace

/// One request: checked on the worker, the model asked on the interface thread, the lecture written on the
/// worker.
class LectureAiFunction::Run : public std::enable_shared_from_this<LectureAiFunction::Run> {
public:
    Run(LectureAiFunction &owner, Json data, Done done, Failed failed)
        : m_owner(owner), m_backend(owner.m_backend), m_data(std::move(data)), m_done(std::move(done)),
          m_failed(std::move(failed))
    {
    }

    void start()
    {
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>([self = shared_from_this()] { return self->prepare(); },
                            [weak](Json) {
                                if (auto self = weak.lock())
                                    self->ask();
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->settle([self, error] { self->m_failed(error); });
                            });
    }

private:
    Json prepare()
    {
        m_caller = m_backend.relationalCaller();
        if (m_caller.uid.empty())
            throw BackendError("unauthenticated", "sign in first");
        // Lectures are the organisation's: only its coaches write them, and only for it.
        if (!m_caller.isCoach || !m_caller.organizationId)
            throw BackendError(backend::errorCodes::permissionDenied, "Only a coach of an organisation creates lectures.");
        if (const auto organization = m_data.is_object() ? m_data.find("organizationId") : m_data.end();
            organization != m_data.end() && !organization->is_null() && *organization != Json(*m_caller.organizationId))
            throw BackendError(backend::errorCodes::permissionDenied, "The organisation is not the caller's.");
        const Json task = m_data.is_object() ? m_data.value("task", Json()) : Json();
        m_title = task.is_object() ? lectureTaskText(task, "title") : std::string();
        m_description = task.is_object() ? lectureTaskText(task, "description") : std::string();
        if (m_title.empty() || m_description.empty())
            throw BackendError(backend::errorCodes::invalidArgument, "\"task\" needs a \"title\" and a \"description\"");
        m_endpoint = backend::ai::usableAiEndpoint(m_backend.configDir().toStdString());
        return Json::object();
    }

    void ask()
    {
        if (m_settled)
            return;
        const Json body = {{"model", m_endpoint.modelFor(std::nullopt)},
                           {"messages", Json::array({{{"role", "system"}, {"content", kLectureInstructions}},
                                                     {{"role", "user"},
                                                      {"content", "Title: " + m_title + "\nWhat it should cover: " + m_description}}})}};
        std::weak_ptr<Run> weak = weak_from_this();
        m_pending = m_owner.m_client->complete(
            m_endpoint, body, m_owner.m_timeout,
            [weak](Json answer) {
                if (auto self = weak.lock())
                    self->answered(answer);
            },
            [weak](const BackendError &error) {
                if (auto self = weak.lock())
                    self->refuse(backend::ai::withoutSecret(error.what(), self->m_endpoint.apiKey));
            });
    }

    void answered(const Json &answer)
    {
        m_pending.reset();
        const Json choices = answer.is_object() ? answer.value("choices", Json()) : Json();
        const Json message = choices.is_array() && !choices.empty() && choices[0].is_object()
                                 ? choices[0].value("message", Json())
                                 : Json();
        const Json content = message.is_object() ? message.value("content", Json()) : Json();
        const std::string text = content.is_string() ? lectureTrimmed(content.get<std::string>()) : std::string();
        if (text.empty()) {
            refuse("The model did not write the lecture.");
            return;
        }
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>([self = shared_from_this(), text] { return self->store(text); },
                            [weak](Json answer) {
                                if (auto self = weak.lock())
                                    self->settle([self, answer] { self->m_done(answer); });
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->settle([self, error] { self->m_failed(error); });
                            });
    }

    Json store(const std::string &text)
    {
        const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        const std::string body = boundedUtf8(text, kLongestBody);
        m_backend.executeRelational("UpsertTutor", {{"id", id},
                                                     {"title", m_title},
                                                     {"body", body},
                                                     {"embeddingText", m_title + ". " + body},
                                                     {"createdBy", m_caller.uid},
                                                     {"organizationId", *m_caller.organizationId},
                                                     {"mediaType", "text"},
                                                     {"availability", "private"},
                                                     {"isIndexableForAI", false}});
        return Json{{"success", true}, {"lectureId", id}};
    }

    /// The model failed or wrote nothing: the request is answered, not failed, so that the App shows the
    /// reason on its task.
    void refuse(const std::string &error)
    {
        settle([self = shared_from_this(), error] { self->m_done(Json{{"success", false}, {"error", error}}); });
    }

    void settle(const std::function<void()> &outcome)
    {
        if (m_settled)
            return;
        m_settled = true;
        m_pending.reset();
        outcome();
        m_owner.m_runs.erase(shared_from_this());
    }

    LectureAiFunction &m_owner;
    BackendHost &m_backend;
    const Json m_data;
    Done m_done;
    Failed m_failed;
    std::shared_ptr<void> m_pending;
    bool m_settled = false;
    backend::dataconnect::RelationalCaller m_caller;
    backend::ai::AiEndpoint m_endpoint;
    std::string m_title;
    std::string m_description;
};

LectureAiFunction::LectureAiFunction(BackendHost &backend)
    : m_backend(backend), m_client(std::make_unique<backend::ai::ChatCompletionsClient>())
{
}

LectureAiFunction::~LectureAiFunction() = default;

void LectureAiFunction::call(const Json &data, Done done, Failed failed)
{
    auto run = std::make_shared<Run>(*this, data, std::move(done), std::move(failed));
    m_runs.insert(run);
    run->start();
}

} // namespace movara::host
