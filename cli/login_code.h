#pragma once

#include <QString>
#include <optional>

// The login code: SONVERO_CODE when it is set, otherwise asked for on the terminal without echo.
// Nothing when neither is possible (no terminal, input closed). The code is never shown.
std::optional<QString> loginCodeFromEnvironmentOrTerminal();

// Exactly six digits 0..9. The unit takes six characters and would get a character that is no digit
// as 0, so a typo might count as a failed attempt there; the tool sends no such code.
bool isLoginCode(const QString& code);
