#include "core/protocol/open_failure_text.h"

#include <QFileInfo>

namespace {
// The group that grants the device to its members: its own when the group may read and write it,
// otherwise the one Debian gives serial devices.
QString deviceGroup(const QString& path) {
    const QFileInfo device(path);
    const QFile::Permissions groupReadWrite = QFile::ReadGroup | QFile::WriteGroup;
    if (device.exists() && (device.permissions() & groupReadWrite) == groupReadWrite &&
        !device.group().isEmpty())
        return device.group();
    return QStringLiteral("dialout");
}
} // namespace

QString describeOpenFailure(SerialDevice::OpenFailure failure, const QString& path) {
    switch (failure) {
    case SerialDevice::OpenFailure::NoPermission:
        return QStringLiteral("Keine Berechtigung für %1. Benutzer in die Gruppe „%2“ aufnehmen und neu "
                              "anmelden.")
            .arg(path, deviceGroup(path));
    case SerialDevice::OpenFailure::Busy:
        return QStringLiteral("%1 wird von einem anderen Programm benutzt. Das Programm beenden und erneut "
                              "versuchen.")
            .arg(path);
    case SerialDevice::OpenFailure::Other:
        break;
    }
    return {};
}
