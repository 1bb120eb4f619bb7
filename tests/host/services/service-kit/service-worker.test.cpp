#include "host/services/service-kit/service-worker.h"

#include "backend/backend-error.h"
#include "embedding/json-message-codec.h"
#include "embedding/standard-method-codec.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using movara::host::ServiceWorker;

namespace {

/// A worker that only notes what reaches it, by the name each task was given.
class NotingWorker : public ServiceWorker {
public:
    std::string posted;
    void postToWorker(std::function<void()> task) override { task(); }
    void postToMain(std::function<void()> task) override { task(); }
};

struct Case {
    /// "B": a call bound for the interface thread arrives; "R": the earliest such call takes its step; a
    /// lower-case letter: a task of that name is posted in call order.
    const char *script;
    /// For each step of the script, the tasks that reached the worker in it ("-" for none).
    const char *reached;
};

class InCallOrder : public testing::TestWithParam<Case> {};

TEST_P(InCallOrder, ATaskWaitsExactlyForTheBoundCallsSentBeforeIt)
{
    NotingWorker worker;
    std::istringstream script(GetParam().script);
    std::vector<std::string> steps;
    for (std::string step; script >> step;) {
        worker.posted.clear();
        if (step == "B")
            worker.callBoundForMain();
        else if (step == "R")
            worker.callReachedMain();
        else
            worker.postInCallOrder([&worker, step] { worker.posted += step; });
        steps.push_back(worker.posted.empty() ? "-" : worker.posted);
    }
    std::string reached;
    for (const std::string &step : steps)
        reached += (reached.empty() ? "" : " ") + step;
    EXPECT_EQ(reached, GetParam().reached) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(, InCallOrder,
                         testing::Values(Case{"x y", "x y"},                  // nothing ahead: at once, in order
                                         Case{"B x y R", "- - - xy"},          // behind a bound call, in order
                                         Case{"B x B y R R", "- - - - x y"},   // each waits only for those before it
                                         Case{"B B x R R", "- - - - x"},       // for every one before it
                                         Case{"B R x", "- - x"},               // once they are through, at once
                                         Case{"R x", "- x"}));                 // a stray step changes nothing

// A value written straight into the answer is the answer that encoding it as JSON gives; a failure halfway
// through answers with the failure alone, nothing of what was written before it.
TEST(WrittenOutcome, IsTheEncodedValueOrTheFailureAlone)
{
    const movara::backend::Json value{{"documents", movara::backend::Json::array({1, "two"})}};
    EXPECT_EQ(movara::host::encodeWrittenOutcome(
                  [&](movara::embedding::ByteWriter &out) { movara::embedding::jsonCodec::writeJson(out, value); }),
              movara::host::encodeOutcome([&] { return value; }));
    const auto failing = [](movara::embedding::ByteWriter &out) {
        movara::embedding::jsonCodec::writeJson(out, movara::backend::Json::array({1, 2, 3}));
        throw movara::backend::BackendError("permission-denied", "Missing or insufficient permissions");
    };
    EXPECT_EQ(movara::host::encodeWrittenOutcome(failing),
              movara::embedding::StandardMethodCodec::encodeErrorEnvelope("permission-denied",
                                                                          "Missing or insufficient permissions", {}));
}
} // namespace
