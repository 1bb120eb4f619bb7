// Writes the seed of the embedded back end into a folder: FOLDER/data and FOLDER/config are the App's data and
// configuration folders (XDG_DATA_HOME and XDG_CONFIG_HOME of a run over it), FOLDER/manifest.json names the
// accounts and the records that pages are opened with.
//   seed FOLDER [--scale audit|realistic|tenth] [--replace] [--sign-in USER]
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
    parser.addOption({"scale", "How much to write: audit (a month, a few of everything), realistic (years, hundreds) or "
                               "tenth (the realistic seed at a tenth).",
                      "name", "audit"});
    parser.addOption({"sign-in", "Leave this account of the seed signed in (athlete, coach, admin, partner).", "user"});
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
    // A seed written before keeps its records; only who is signed in changes.
    if (QDir(folder).exists("manifest.json") && parser.isSet("sign-in")) {
        const QString refusal = movara::seed::signInSeedAccount(folder, parser.value("sign-in").toStdString());
        if (!refusal.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return refusal.isEmpty() ? 0 : 1;
    }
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
    if (parser.isSet("sign-in")) {
        if (const QString refusal = movara::seed::signInSeedAccount(folder, parser.value("sign-in").toStdString()); !refusal.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(refusal));
            return 1;
        }
    }
    std::printf("seeded %s in %lld ms\n", qPrintable(folder), static_cast<long long>(clock.elapsed()));
    return 0;
}
