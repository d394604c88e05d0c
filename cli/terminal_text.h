#pragma once

#include <QString>

// Text as it may go to a terminal. Messages carry text from files and names from the command line,
// and a control character in them could clear the screen, move the cursor or set the window title,
// a NUL byte could cut a line short. So every control character but the line ends in `kept` is shown
// as \xNN, and so is a byte of a name that is no UTF-8 (see native_names).
QString terminalText(const QString& text, const QString& kept);
