#pragma once

class QWidget;

// A control whose value clashes with another record gets a red background; without a clash it has
// the ordinary background of the system again.
void setWarningColour(QWidget& control, bool clash);
