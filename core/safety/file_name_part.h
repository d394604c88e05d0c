#pragma once

#include <QString>

// A name as part of a file name: characters that a file name cannot hold, or that some systems
// refuse (/ \ : * ? " < > | and control characters), become "_"; blanks and dots at the ends go.
QString fileNamePart(const QString& name);
