#include "components/shared/anatomy-drawings/anatomy-documents.singleton.h"

#include "blocs/auth.state.h"
#include "components/shared/anatomy-drawings/anatomy-svgs.h"

namespace movara::anatomy {

QString AnatomyDocuments::fullBody(bool back, const QStringList &primary, const QStringList &secondary,
                                   const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                   bool female, bool dark) const
{
    const MuscleGroupColors colors({primary, secondary, primaryStretched, secondaryStretched},
                                   dark ? Brightness::dark : Brightness::light);
    return back ? getSvgStringBack(colors, female) : getSvgStringFront(colors, female);
}

QString AnatomyDocuments::closeUp(const QString &view, const QStringList &primary, const QStringList &secondary,
                                  const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                  bool female, bool dark) const
{
    const MuscleGroupColors colors({primary, secondary, primaryStretched, secondaryStretched},
                                   dark ? Brightness::dark : Brightness::light);
    return getSvgForView(view, colors, female);
}

double AnatomyDocuments::drawingHeight(bool back, bool female, double width) const
{
    // The pages of the drawings, in millimetres.
    const double ratio = back ? (female ? 533.0 / 244 : 285.0 / 150) : (female ? 537.0 / 257 : 240.0 / 125);
    return width * ratio;
}

QVariantList AnatomyDocuments::legendColors(bool dark) const
{
    // Each colour is the figure's own for a muscle listed alone at that level.
    const auto colorOf = [dark](MuscleGroupLists lists) {
        return QVariant::fromValue(MuscleGroupColors(std::move(lists), dark ? Brightness::dark : Brightness::light)
                                       .getMuscleColor({QStringLiteral("Lat")}));
    };
    const QStringList lat{QStringLiteral("Lat")};
    return {colorOf({lat, {}, {}, {}}), colorOf({{}, lat, {}, {}}), colorOf({{}, {}, lat, {}}), colorOf({{}, {}, {}, lat})};
}

bool AnatomyDocuments::useFemaleAssets(const QVariant &femaleOverride) const
{
    const std::optional<bool> given =
        femaleOverride.isValid() && !femaleOverride.isNull() ? std::optional(femaleOverride.toBool()) : std::nullopt;
    const AuthState *auth = AuthState::Instance::find();
    const bool signedIn = auth && auth->user();
    return anatomy::useFemaleAssets(given, signedIn, signedIn ? auth->user()->gender : std::nullopt);
}

} // namespace movara::anatomy
