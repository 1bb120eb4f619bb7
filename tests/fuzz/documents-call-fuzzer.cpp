#include "documents-call-fuzzer.h"

#include "embedding/event-channel.h"
#include "embedding/method-channel.h"
#include "embedding/standard-message-codec.h"
#include "embedding/standard-method-codec.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <limits>

namespace movara::test_support {

using embedding::EncodableList;
using embedding::EncodableMap;
using embedding::EncodableValue;

namespace {

constexpr int kAnswerTimeoutMs = 10'000;

bool runUntil(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < kAnswerTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

const char *const kMethods[] = {"get", "set", "update", "delete", "add", "commit", "query", "count", "listen"};
const char *const kKeys[] = {"path",   "data",  "merge",  "collection", "writes",      "query",  "document",
                             "where",  "field", "op",     "value",      "orderBy",     "limit",  "descending",
                             "values", "type",  "startAt", "startAfter", "endBefore",  "endAt",  "limitToLast",
                             "collectionGroup", "__fieldValue", "elements", "operand", "name", "tags", "n"};
const char *const kPaths[] = {"Users/alice", "Users/alice/Notes/n1", "Users/alice/Notes", "Users/bob",
                              "Users/bob/Notes/b1", "Organizations/org1", "WorkoutThreads/w1", "Users",
                              "Users/alice/../bob", "Users//alice", "", "/", "Users/alice/Notes/n1/Deep/d"};
const char *const kOperators[] = {"==", "!=", "<", "<=", ">", ">=", "in", "not-in", "array-contains",
                                  "array-contains-any", "like", ""};
const char *const kFieldOperations[] = {"serverTimestamp", "delete", "arrayUnion", "arrayRemove", "increment", "bogus"};
const char *const kWriteTypes[] = {"set", "update", "delete", "add", ""};

} // namespace

DocumentsCallFuzzer::DocumentsCallFuzzer()
    : m_backend(m_dir.path(), m_dir.filePath("config"), backend::PasswordHashing::minimum()),
      m_documents(host::DocumentsService::create(m_hub.hostMessenger(), m_backend))
{
    bool seeded = false;
    m_backend.run<bool>(
        [this]() {
            backend::DocumentStore &store = m_backend.documents();
            store.set("alice", "Users/alice", {{"name", "Alice"}, {"organizationId", "org1"}});
            for (int n = 0; n < 5; ++n)
                store.set("alice", "Users/alice/Notes/n" + std::to_string(n), {{"n", n}, {"tags", {"a", "b"}}});
            store.set("bob", "Users/bob", {{"name", "Bob"}, {"organizationId", "org1"}});
            store.set("bob", "Users/bob/Notes/b1", {{"n", 2}});
            return true;
        },
        [&seeded](bool) { seeded = true; }, [&seeded](const backend::BackendError &) { seeded = true; });
    runUntil([&seeded] { return seeded; });
    m_backend.setCurrentUid("alice");
}

bool DocumentsCallFuzzer::feed(const std::vector<uint8_t> &message)
{
    std::vector<uint8_t> reply;
    bool answered = false;
    m_app.send(host::DocumentsService::kChannel, message, [&](const uint8_t *data, size_t size) {
        reply.assign(data, data + size);
        answered = true;
    });
    if (!runUntil([&answered] { return answered; }))
        return false;
    std::string channel;
    try {
        const EncodableValue value = embedding::StandardMethodCodec::decodeEnvelope(reply.data(), reply.size());
        if (const auto *name = value.getIf<std::string>(); name && name->starts_with(host::DocumentsService::kListenerChannelPrefix))
            channel = *name;
    } catch (const std::exception &) {
        // An error answer (or an empty one for an unknown method) is an answer.
    }
    if (channel.empty())
        return true;
    bool heard = false;
    embedding::EventChannel::Listener listener;
    listener.onEvent = [&heard](const EncodableValue &) { heard = true; };
    listener.onError = [&heard](const embedding::PlatformException &) { heard = true; };
    listener.onDone = [&heard] { heard = true; };
    auto subscription = embedding::EventChannel(m_app, channel).listen({}, std::move(listener));
    const bool ok = runUntil([&heard] { return heard; });
    subscription->cancel();
    QCoreApplication::processEvents();
    return ok;
}

EncodableValue RandomDocumentsCalls::scalar()
{
    // Hostile values come only in hostile calls, so that the other calls get past the argument checks
    // into the store. Long texts and paths are rare, so that a message stays small.
    static constexpr size_t kBenign[] = {0, 1, 2, 5, 10, 20};
    switch (m_hostile ? below(40) : kBenign[below(std::size(kBenign))]) {
    case 0: return EncodableValue();
    case 1: return EncodableValue(chance(50));
    case 2: return EncodableValue(int32_t(below(7)) - 3);
    case 3: return EncodableValue(int64_t(m_random()));
    case 4: return EncodableValue(std::numeric_limits<double>::quiet_NaN());
    case 5: return EncodableValue(double(below(1000)) / 7.0);
    case 6:
    case 14:
    case 15:
    case 16: return EncodableValue(std::string("caf\xC3\x28", 5));
    case 7: return EncodableValue(std::string(below(3000), 'x'));
    case 8: {
        std::string dotted = "a";
        for (size_t i = chance(25) ? 50'000 : below(3000); i > 0; --i)
            dotted += ".a";
        return EncodableValue(dotted);
    }
    case 9: return EncodableValue(std::vector<uint8_t>(below(16), 0xFF));
    case 10:
    case 11:
    case 12:
    case 13: return path();
    default: return EncodableValue(kKeys[below(std::size(kKeys))]);
    }
}

EncodableValue RandomDocumentsCalls::path()
{
    return EncodableValue(kPaths[below(std::size(kPaths))]);
}

EncodableValue RandomDocumentsCalls::fieldOperation(int depth)
{
    EncodableMap operation{{"__fieldValue", kFieldOperations[below(std::size(kFieldOperations))]}};
    EncodableList elements;
    for (size_t i = below(chance(3) ? 2000 : 4); i > 0; --i)
        elements.push_back(chance(80) ? EncodableValue(int32_t(below(50))) : data(depth + 1));
    operation.emplace("elements", std::move(elements));
    operation.emplace("operand", chance(70) ? EncodableValue(int32_t(below(5))) : scalar());
    return operation;
}

EncodableValue RandomDocumentsCalls::data(int depth)
{
    if (depth > 6 || chance(35))
        return scalar();
    if (chance(depth == 1 ? 30 : 3))
        return fieldOperation(depth);
    if (chance(30)) {
        EncodableList list;
        for (size_t i = below(4); i > 0; --i)
            list.push_back(data(depth + 1));
        return list;
    }
    EncodableMap map;
    for (size_t i = below(4); i > 0; --i)
        map.insert_or_assign(chance(m_hostile ? 70 : 95) ? EncodableValue(kKeys[below(std::size(kKeys))]) : scalar(),
                             data(depth + 1));
    return map;
}

EncodableValue RandomDocumentsCalls::query(int depth)
{
    EncodableMap query{{"collection", chance(90) ? EncodableValue("Users/alice/Notes") : path()}};
    if (chance(20))
        query.emplace("collectionGroup", chance(80) ? EncodableValue(true) : scalar());
    EncodableList where;
    for (size_t i = below(3); i > 0; --i)
        where.push_back(EncodableMap{{"field", chance(80) ? EncodableValue(kKeys[below(std::size(kKeys))]) : scalar()},
                                     {"op", kOperators[below(std::size(kOperators))]},
                                     {"value", data(depth + 1)}});
    query.emplace("where", std::move(where));
    if (chance(50))
        query.emplace("orderBy", EncodableList{EncodableMap{{"field", chance(80) ? EncodableValue("n") : scalar()},
                                                            {"descending", chance(50)}}});
    if (chance(30))
        query.emplace("limit", chance(80) ? EncodableValue(int32_t(below(5))) : scalar());
    if (chance(30))
        query.emplace(chance(50) ? "startAfter" : "endAt",
                      chance(50) ? EncodableValue(EncodableMap{{"values", EncodableList{data(depth + 1)}}})
                                 : EncodableValue(EncodableMap{{"document", path()}}));
    return query;
}

EncodableValue RandomDocumentsCalls::arguments(int depth)
{
    if (chance(5))
        return data(depth);
    const EncodableValue own = chance(70) ? EncodableValue("Users/alice/Notes/n" + std::to_string(below(5))) : path();
    EncodableMap arguments{{"path", own}, {"document", own}, {"collection", chance(70) ? EncodableValue("Users/alice/Notes") : path()}};
    if (chance(90))
        arguments.insert_or_assign("data", data(depth));
    if (chance(20))
        arguments.insert_or_assign("merge", m_hostile ? scalar() : EncodableValue(chance(50)));
    if (chance(40))
        arguments.insert_or_assign("query", query(depth));
    if (chance(30)) {
        EncodableList writes;
        for (size_t i = below(4); i > 0; --i)
            writes.push_back(EncodableMap{{"type", kWriteTypes[below(std::size(kWriteTypes))]}, {"path", path()},
                                          {"data", data(depth + 1)}});
        arguments.insert_or_assign("writes", std::move(writes));
    }
    return arguments;
}

void RandomDocumentsCalls::mutate(std::vector<uint8_t> &bytes)
{
    for (size_t edits = 1 + below(4); edits > 0 && !bytes.empty(); --edits) {
        const size_t at = below(bytes.size());
        switch (below(5)) {
        case 0: bytes[at] = uint8_t(m_random()); break;
        case 1: bytes.resize(at); break;
        case 2: bytes.insert(bytes.begin() + at, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); break;
        case 3: bytes[at] = uint8_t(embedding::StandardMessageCodec::List); break;
        default: {
            const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + at);
            bytes.insert(bytes.begin() + at, head.begin(), head.end());
            break;
        }
        }
    }
}

embedding::MethodCall RandomDocumentsCalls::crafted()
{
    const EncodableValue note = "Users/alice/Notes/n" + std::to_string(below(5));
    const EncodableValue notUtf8 = chance(50) ? EncodableValue(EncodableList{std::string("caf\xC3\x28", 5)})
                                              : EncodableValue(EncodableMap{{"k", std::string("\xFF", 1)}});
    switch (below(4)) {
    case 0: {
        std::string dotted = "a";
        for (size_t i = below(60'000); i > 0; --i)
            dotted += ".a";
        return {"update", EncodableMap{{"path", note}, {"data", EncodableMap{{dotted, scalar()}}}}};
    }
    case 1: {
        static const char *const kListOperators[] = {"==", "in", "not-in", "array-contains-any", "!="};
        return {"listen", EncodableMap{{"query", EncodableMap{{"collection", "Users/alice/Notes"},
                                                              {"where", EncodableList{EncodableMap{
                                                                            {"field", "n"},
                                                                            {"op", kListOperators[below(std::size(kListOperators))]},
                                                                            {"value", notUtf8}}}}}}}};
    }
    case 2:
        return {"listen", EncodableMap{{"query", EncodableMap{{"collection", "Users/alice/Notes"},
                                                              {"orderBy", EncodableList{EncodableMap{{"field", "n"}}}},
                                                              {"startAfter", EncodableMap{{"values", EncodableList{notUtf8}}}}}}}};
    default: {
        EncodableList elements;
        for (size_t i = below(5000); i > 0; --i)
            elements.push_back(int32_t(below(3000)));
        return {"update", EncodableMap{{"path", note},
                                       {"data", EncodableMap{{"tags", EncodableMap{{"__fieldValue", chance(50) ? "arrayUnion" : "arrayRemove"},
                                                                                   {"elements", std::move(elements)}}}}}}};
    }
    }
}

std::vector<uint8_t> RandomDocumentsCalls::next()
{
    // Calls shaped after requests that once took the host down come often enough to be met in any run.
    if (chance(10))
        return embedding::StandardMethodCodec::encodeMethodCall(crafted());
    m_hostile = chance(30);
    const std::string method = chance(95) ? kMethods[below(std::size(kMethods))] : std::string("x\xFF", 2);
    std::vector<uint8_t> bytes = embedding::StandardMethodCodec::encodeMethodCall({method, arguments()});
    if (chance(20))
        mutate(bytes);
    return bytes;
}

} // namespace movara::test_support
