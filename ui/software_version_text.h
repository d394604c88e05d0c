#pragma once

#include <QString>

// "Software: 1.3.<revision>": every unit and station reports only the last part of its version, the
// rest is the same for all of them.
QString softwareVersionText(int revision);
