#include "players/armnn-classifier-runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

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

/// The running program's folder, where the module is built beside it; also before (or without) an
/// application object, as for a tool that only runs models.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

const ClassifierModule &classifierModule()
{
    static const ClassifierModule module = [] {
        QLibrary library(QDir(programFolder()).filePath(QStringLiteral("movara_classifier")));
        ClassifierModule loaded;
        if (library.load())
            loaded.entry = reinterpret_cast<RunnerEntry>(library.resolve("movaraCreateClassifierRunner"));
        if (!loaded.entry)
            loaded.failure = "the classifier could not be loaded: " + library.errorString().toStdString();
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
