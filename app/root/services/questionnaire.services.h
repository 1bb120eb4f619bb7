#pragma once

namespace movara {

class AppServices;

/// Installs the questionnaire pages' services: the terms consent on the signed-in user's document or on the
/// device, and the preview host of the build.
void installQuestionnaireServices(AppServices &services);
/// Takes the edition's name and terms addresses once the edition's constants are set.
void configureQuestionnaireServices(AppServices &services);

} // namespace movara
