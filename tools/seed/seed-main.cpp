// Writes the seed of the embedded back end into a folder: FOLDER/data and FOLDER/config are the App's data and
// configuration folders (XDG_DATA_HOME and XDG_CONFIG_HOME of a run over it), FOLDER/manifest.json names the
// accounts and the records that pages are opened with.
//   seed FOLDER [--scale audit|realistic] [--replace]
#include "tools/seed/seed.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "The folder to write the seed into; it must not hold one yet.");
    parser.addOption({"scale", "How much to write: audit (a month, a few of everything) or realistic (years, hundreds).",
                      "name", "audit"});
    parser.addOption({"replace", "Remove what the folder holds first."});
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString folder = parser.positionalArguments().front();
    movara::seed::Scale scale;
    if (!movara::seed::Scale::named(parser.value("scale").toStdString(), scale)) {
        std::fprintf(stderr, "no scale is named %s\n", qPrintable(parser.value("scale")));
        return 2;
    }
    if (parser.isSet("replace"))
        QDir(folder).removeRecursively();
    if (QDir(folder).exists("manifest.json")) {
        std::fprintf(stderr, "%s holds a seed already\n", qPrintable(folder));
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const QString failure = movara::seed::writeSeedFolder(folder, scale, QDateTime::currentMSecsSinceEpoch());
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    std::printf("seeded %s in %lld ms\n", qPrintable(folder), static_cast<long long>(clock.elapsed()));
    return 0;
}
