#pragma once

#include "embedding/api-binary-messenger.h"
#include "embedding/encodable-value.h"
#include "embedding/messenger-hub.h"
#include "embedding/standard-method-codec.h"
#include "host/services/documents/documents.service.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace movara::test_support {

/// The documents service of a back end in a temporary folder, fed raw messages on its channel as the App's
/// messenger delivers them, signed in as "alice" over a few documents of hers and of "bob". Needs an
/// application object.
class DocumentsCallFuzzer {
public:
    DocumentsCallFuzzer();

    /// Sends the bytes as one message on the documents channel and waits for the answer; when the answer
    /// opens a listener, also listens until its first event or error, then cancels. False when the host left
    /// a message unanswered.
    bool feed(const std::vector<uint8_t> &message);

private:
    QTemporaryDir m_dir;
    embedding::MessengerHub m_hub;
    embedding::ApiBinaryMessenger m_app{m_hub.appApi()};
    host::BackendHost m_backend;
    std::shared_ptr<host::DocumentsService> m_documents;
};

/// Method calls of the documents service built at random from the shapes the service reads (paths,
/// writes, field operations, queries, cursors), with hostile values mixed in (text that is not UTF-8, long
/// dotted paths, NaN, deep lists), and sometimes their encoded bytes mutated. The same seed gives the
/// same calls.
class RandomDocumentsCalls {
public:
    explicit RandomDocumentsCalls(uint64_t seed) : m_random(seed) {}

    std::vector<uint8_t> next();
    /// The call's value before encoding, for a fuzzer that mutates bytes itself.
    embedding::EncodableValue arguments(int depth = 0);

private:
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < size_t(percent); }
    embedding::EncodableValue scalar();
    embedding::EncodableValue path();
    embedding::EncodableValue data(int depth);
    embedding::EncodableValue fieldOperation(int depth);
    embedding::EncodableValue query(int depth);
    void mutate(std::vector<uint8_t> &bytes);
    /// A call after a known hostile shape: a long dotted update path, text that is not UTF-8 in a
    /// listener's filter or cursor, a large array union or removal.
    embedding::MethodCall crafted();

    std::mt19937_64 m_random;
    bool m_hostile = false;
};

} // namespace movara::test_support
