#pragma once

#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution-literal.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-identity.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What every exercise kind of a routine or a workout shares: identity, name, evolution rules and bookkeeping.
/// The identity keys live in the virtual base, which a base exercise shares with its preset.
class Exercise : public virtual ExerciseIdentity {
public:
    Exercise();
    Exercise(const Exercise &);
    Exercise(Exercise &&) noexcept;
    Exercise &operator=(const Exercise &);
    Exercise &operator=(Exercise &&) noexcept;
    virtual ~Exercise();

    std::optional<int64_t> exerciseWeight;
    std::optional<std::vector<ExerciseEvolution>> exerciseEvolutions;
    std::optional<std::vector<ExerciseEvolutionLiteral>> exerciseEvolutionLiterals;
    std::optional<ExerciseEvolution> originEvolution;
    /// None counts as fulfilled.
    std::optional<bool> prerequisiteFulfilled;
    std::optional<std::string> abilityKey;
    std::optional<std::string> internalTemplateTitle;
    /// The discriminator as read; list writers put the kind's own value in its place.
    std::optional<std::string> type;
    std::optional<std::string> exerciseTemplateId;

    /// The current language's text of "nameLocalized", else the stored name.
    virtual std::string localizedName() const;

    /// A kind's written form with a list's kind discriminator under "type", replacing a stored type. The value
    /// goes where the record's own writer puts a stored type, so that a list read back and written again gives
    /// the same text.
    static Json withKindDiscriminator(Json written, const char *discriminator);

    /// The common keys of every kind, in written order; "id" and "name" are required.
    static const json::FieldTable<Exercise> &exerciseFields();

protected:
    /// Sets the common fields from j; "id" and "name" are required.
    void readExerciseFields(const Json &j);
    void writeExerciseFields(Json &j) const;
};

} // namespace movara
