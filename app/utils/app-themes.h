#pragma once

#include "models/app-theme.model.h"
#include "utils/values.h"

// The editions' themes: fixed values, each built once on first use. Most are copies of ravelinTheme
// with a few values replaced. They live in their own namespace because one of them is named movara.
namespace movara::themes {

const AppTheme &ravelinTheme();
const AppTheme &movara();
const AppTheme &quillon();
const AppTheme &brisadeTheme();
const AppTheme &holmgardTheme();
const AppTheme &varescoTheme();
const AppTheme &tolvernTheme();
const AppTheme &tormund();

/// The theme of an edition; JORY5 shares ravelinTheme.
const AppTheme &themeForEdition(MovaraAppId edition);

} // namespace movara::themes
