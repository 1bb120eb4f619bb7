#include "players/armnn-classifier-runner.h"

#include "players/program-module.h"

#include <stdexcept>
#include <string>

namespace movara {

namespace {

using RunnerEntry = IClassifierRunner *(*)(const QByteArray *bytes, std::string *error);

/// The classifier module beside the program, loaded once and kept (its runners' code lives there); null
/// with the reason in failure when it cannot be loaded.
struct ClassifierModule {
    RunnerEntry entry = nullptr;
    std::string failure;
};

const ClassifierModule &classifierModule()
{
    static const ClassifierModule module = [] {
        ClassifierModule loaded;
        loaded.entry = reinterpret_cast<RunnerEntry>(
            programModuleEntry(QStringLiteral("movara_classifier"), "movaraCreateClassifierRunner", loaded.failure));
        return loaded;
    }();
    return module;
}

} // namespace

std::unique_ptr<IClassifierRunner> createArmnnClassifierRunner(const QByteArray &bytes)
{
    const ClassifierModule &module = classifierModule();
    if (!module.entry)
        throw std::runtime_error(module.failure);
    std::string error;
    std::unique_ptr<IClassifierRunner> runner(module.entry(&bytes, &error));
    if (!runner)
        throw std::runtime_error(error);
    return runner;
}

} // namespace movara
