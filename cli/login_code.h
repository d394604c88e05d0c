#pragma once

#include <QString>
#include <optional>

// The login code: SONVERO_CODE when it is set, otherwise asked for on the terminal without echo.
// Nothing when neither is possible (no terminal, input closed). The code is never shown.
std::optional<QString> loginCodeFromEnvironmentOrTerminal();
