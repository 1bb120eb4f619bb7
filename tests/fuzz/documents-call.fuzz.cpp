// libFuzzer entry: each input is one message on the documents channel. An input that starts with 0xFE
// instead seeds a call built from the service's own shapes, so the fuzzer reaches past argument checks.
// Build with the "fuzz" preset and run build-fuzz/bin/documents_call_fuzzer -max_total_time=600.

#include "documents-call-fuzzer.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static movara::test_support::DocumentsCallFuzzer fuzzer;
    std::vector<uint8_t> message(data, data + size);
    if (size >= 1 && data[0] == 0xFE) {
        uint64_t seed = 0;
        std::memcpy(&seed, data + 1, std::min<size_t>(size - 1, sizeof seed));
        message = movara::test_support::RandomDocumentsCalls(seed).next();
    }
    // A message the host leaves unanswered is a finding, as a crash is.
    if (!fuzzer.feed(message))
        std::abort();
    return 0;
}
