#include "documents-call-fuzzer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

/// MOVARA_FUZZ_INPUTS runs more inputs than the suite's fixed number, for a longer search by hand.
int inputCount()
{
    const char *configured = std::getenv("MOVARA_FUZZ_INPUTS");
    return configured ? std::stoi(configured) : 2000;
}

TEST(DocumentsCallFuzzing, EveryRandomOrMutatedCallIsAnsweredAndTheHostStays)
{
    movara::test_support::DocumentsCallFuzzer fuzzer;
    movara::test_support::RandomDocumentsCalls calls(20'261'217);
    const int inputs = inputCount();
    for (int i = 0; i < inputs; ++i)
        ASSERT_TRUE(fuzzer.feed(calls.next())) << "input " << i << " was left unanswered";
}

} // namespace
