#pragma once

class QWidget;

// A control whose value clashes with another record gets a red background; without a clash it has
// the ordinary background of the system again. A style sheet draws it: some styles ignore the
// palette colours of a drop-down list.
void setWarningColour(QWidget& control, bool clash);
bool showsWarningColour(const QWidget& control);
