/*
 * Turns the port option into a device path, looking a number up in the directory of serial ports,
 * and lists that directory with the numbers it answers to.
 */
#include "cli/port_choice.h"

#include "cli/console.h"
#include "core/protocol/port_directory.h"

std::variant<QString, ExitStatus> chosenDevice(const QString& port, Console& console) {
    if (port.isEmpty()) {
        console.report(QStringLiteral(
            "Keine Schnittstelle angegeben: --port GERÄT oder die Umgebungsvariable SONVERO_PORT setzen."));
        return ExitStatus::BadInput;
    }
    // Any value that parses as a whole number is taken as a port number, so a device named by
    // digits alone cannot be given as a path.
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    if (!isNumber)
        return port;
    const QString device = PortDirectory::scan({}).device(number);
    if (device.isEmpty()) {
        console.report(
            QStringLiteral(
                "Schnittstelle prüfen! Zur Nummer %1 gibt es kein Gerät (siehe sonvero-cli ports).")
                .arg(port));
        return ExitStatus::PortFailed;
    }
    return device;
}

ExitStatus listPorts(Console& console) {
    const PortDirectory directory = PortDirectory::scan({});
    if (directory.devices().isEmpty()) {
        console.report(QStringLiteral("Keine seriellen Schnittstellen gefunden."));
        return ExitStatus::Success;
    }
    // Numbers start at 1. A print that fails ends the listing with BadInput.
    for (int number = 1; number <= directory.devices().size(); ++number)
        if (!console.print(directory.displayText(number)))
            return ExitStatus::BadInput;
    return ExitStatus::Success;
}
