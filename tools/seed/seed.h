#pragma once

#include "backend/json.h"

#include <QString>

#include <cstdint>
#include <string>

namespace movara::host {
class BackendHost;
}

namespace movara::seed {

/// How much the seed writes. Every count is a plain number, so that one seed serves a page audit (a month of
/// an athlete's training, a handful of everything) and a measurement at a size real users reach.
struct Scale {
    /// The athlete's finished workouts, spread evenly over `trainingDays` before the reference day.
    int workouts = 12;
    int trainingDays = 30;
    /// The sets of each exercise of a workout: the routine's sets and one more (two on every other workout when
    /// `moreSetsEveryOtherWorkout`), at most `setsPerExercise`.
    int setsPerExercise = 3;
    bool moreSetsEveryOtherWorkout = false;
    /// The coach's organisation.
    int clients = 6;
    int leads = 4;
    /// Content of the organisation beyond the copies of the shipped catalogue: presets and routines are made
    /// from the catalogue's, under their own ids and names.
    int presets = 0;
    int routines = 0;
    int programs = 2;
    int lectures = 3;
    int prescriptions = 3;
    int assessmentForms = 2;
    int posts = 4;
    /// The messages of the coach's conversation with the athlete.
    int messages = 8;
    /// The athlete's personal records across the logged exercises (at least the best weight and the best set's
    /// volume of each weighted exercise), progress photos, and the completed cycles of the personal program.
    int personalRecords = 0;
    int progressPhotos = 0;
    int programRounds = 0;
    /// What people sent back on the assessment forms, spread over the forms two at a time.
    int assessmentSubmissions = 2;
    /// The clients' finished workouts over the last `clientActivityDays`, which the coach's activity feed lists,
    /// and the conversations of the coach with that many clients, each of `clientThreadMessages` messages.
    int clientWorkouts = 0;
    int clientActivityDays = 365;
    int clientThreads = 0;
    int clientThreadMessages = 0;

    /// A month of training and a few of everything: what a page audit opens every page over.
    static Scale audit();
    /// Three years of training and a busy coach's organisation.
    static Scale realistic();
    /// The realistic seed at a tenth of its counts, the athlete's over a tenth of the years: what shows whether a
    /// page grows with the data an account gathers.
    static Scale tenth();
    /// By name ("audit", "realistic", "tenth"); false when there is none of that name.
    static bool named(const std::string &name, Scale &scale);
};

/// The password of every account the seed makes.
inline constexpr const char *kPassword = "Seed-2026-pass";

/// Writes the seed into the back end through its own stores, functions and relational operations, as the
/// accounts' devices and the server would have written it, on the back end's worker thread. Dates lie before
/// `referenceMs`; every id, name and number is the same on every run. Answers the manifest: the accounts
/// ({"athlete", "coach", "admin", "partner"}: uid, email, name), the organisation, and the ids of the records
/// that pages are opened with ({"ids": {"routine": ..., "post": ...}}).
backend::Json writeSeed(host::BackendHost &backend, const Scale &scale, int64_t referenceMs);

/// Makes a back end on `folder` (its data under folder/data, its configuration under folder/config, as the
/// App's XDG folders), writes the seed into it and the manifest beside as folder/manifest.json. An empty
/// answer when all went well, else what failed. Runs the event loop until done; needs the application object.
QString writeSeedFolder(const QString &folder, const Scale &scale, int64_t referenceMs);

/// Leaves the seed's account `user` ("athlete", "coach", ...) signed in on the seed in `folder`, as that user left
/// the App when it last ran, so that the App started on a copy of the folder opens as that user. An empty answer
/// when all went well, else what failed. Runs the event loop until done; needs the application object.
QString signInSeedAccount(const QString &folder, const std::string &user);

/// The manifest that writeSeedFolder left in the folder; null when there is none.
backend::Json readManifest(const QString &folder);

/// The start of the day (UTC) of `ms`: seeds written on one day carry the same dates.
int64_t startOfDay(int64_t ms);

} // namespace movara::seed
