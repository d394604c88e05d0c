/*
 * Builds the version line from a fixed prefix and the revision number.
 */
#include "ui/software_version_text.h"

QString softwareVersionText(int revision) {
    return QStringLiteral("Software: 1.3.") + QString::number(revision);
}
