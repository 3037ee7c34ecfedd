#pragma once

#include "support/secret_screens.h"

#include <vector>

namespace pexiltrove::testimages {

// A second set of secret screens, held out from the first: other layouts
// (kubectl and docker output, credential files, a code review diff, ssh and
// psql at 1.5x, a password manager, a browser wiki page, a dark chat, a sheet,
// an access log, an .env with a curl), other fonts and sizes, other values.
// The same pixels on every run (on one machine); needs a QGuiApplication.
std::vector<SecretScreen> moreSecretScreens();

}  // namespace pexiltrove::testimages
