#pragma once

#include "support/simulator_process.h"

#include <QFile>
#include <QTemporaryDir>

// The device path the program's port uses: a link that can point at a new simulator once the old one
// has gone, as a replugged adapter comes back under its name.
class DeviceLink {
public:
    QString path() const { return folder_.filePath(QStringLiteral("cu")); }
    bool pointAt(const SimulatorProcess& simulator) {
        QFile::remove(path());
        return simulator.started() && QFile::link(simulator.slavePath(), path());
    }

private:
    QTemporaryDir folder_;
};
