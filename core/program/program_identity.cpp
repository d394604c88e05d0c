#include "core/program/program_identity.h"

#include <QCoreApplication>

void setProgramIdentity() {
    // The brand the main window shows; no organisation, so that no extra folder level comes between.
    QCoreApplication::setApplicationName(QStringLiteral("Sonvero"));
}
