#pragma once

#include "models/content/program/program.model.h"
#include "models/json.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

/// The process-wide cache of the program catalogue, always kept in the "Programs" documents: the list pages
/// read it through getPrograms() and redraw on programsSubject(), single programs are read through
/// getProgram() and the program editor saves through editProgram(). Replaced by a fresh instance whenever
/// the signed-in account changes.
class ProgramState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program catalogue is process-wide; views receive it from the root.")
public:
    using Instance = StaticInstance<ProgramState>;
    using Programs = std::vector<Program>;

    /// The document routines the catalogue uses; the defaults are the live ones.
    struct Services {
        /// The organisation's programs on the coaching platform, else the whole catalogue.
        std::function<QFuture<Programs>()> fetchPrograms;
        /// The programs every user reads beside the organisation's: those that ship with the back end.
        std::function<QFuture<Programs>()> fetchSharedPrograms;
        std::function<QFuture<std::optional<Program>>(const std::string &id)> fetchProgram;
        std::function<QFuture<void>(const Program &program)> editProgram;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        /// The signed-in user's id, none while nobody is signed in.
        std::function<std::optional<std::string>()> signedInUid;
    };

    /// Starts the first catalogue load on the next turn of the event loop, so that a holder built before
    /// the document database is installed still reads from it.
    explicit ProgramState(Services services = {}, QObject *parent = nullptr);

    static ProgramState &instance();
    /// A fresh instance with the same services, which loads again; the old one's subject no longer emits.
    static void reset();

    /// Loads the catalogue into the cache; never fails: a failure is printed and clears programsLoaded. The
    /// shared programs load beside it, on their own: their failure is printed and leaves the catalogue as it is.
    QFuture<void> fetchPrograms();
    /// Loads the shared programs for an account signed in since they were last asked for; the back end
    /// lends them to signed-in users only, so a load while nobody was signed in did not ask.
    void followSignedInUser();
    /// The cached programs in cache order once a load succeeded, else three placeholders; a read while
    /// nothing is loaded or loading starts a load.
    Programs getPrograms();
    /// What the program lists show: getPrograms(), then the shared programs it does not hold, once they have
    /// loaded.
    Programs getListedPrograms();
    /// The shared programs of the last load that succeeded.
    const Programs &sharedPrograms() const { return m_sharedPrograms; }
    /// The cached program, else the stored one (cached when found). A failed read fails the future.
    QFuture<std::optional<Program>> getProgram(const std::string &id);
    /// Writes the whole program document, then caches it and emits; a failed write fails the future and
    /// changes nothing.
    QFuture<void> editProgram(const Program &program);

    /// The cached programs after every load (successful or not) and every save; also when the shared programs
    /// change.
    LatestValue<Programs> &programsSubject() { return m_programsSubject; }
    bool programsLoaded() const { return m_programsLoaded; }
    bool isFetching() const { return m_isFetching; }

signals:
    void programsChanged();

private:
    void put(const Program &program);
    Programs cached() const;
    void emitPrograms();
    void fetchSharedPrograms();

    Services m_services;
    /// Ids in the order they were first cached; replacing a program keeps its place.
    std::vector<std::string> m_order;
    std::unordered_map<std::string, Program> m_programs;
    Programs m_sharedPrograms;
    std::optional<std::string> m_sharedProgramsFor;
    LatestValue<Programs> m_programsSubject;
    bool m_programsLoaded = false;
    bool m_isFetching = false;
};

} // namespace movara
