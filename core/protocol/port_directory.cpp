/*
 * Maps port numbers 1..kHighestNumber onto device paths. scan collects the system's serial devices
 * whose names match ttyS, ttyUSB or ttyACM and sorts them naturally. arrange then appends the
 * extra paths and trims the list, and number n stands for the device at index n - 1.
 */
#include "core/protocol/port_directory.h"

#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>
#include <utility>

PortDirectory::PortDirectory(QStringList devices)
    : devices_(std::move(devices)) {
    // A longer list is cut to its first kHighestNumber entries.
    if (devices_.size() > kHighestNumber)
        devices_ = devices_.mid(0, kHighestNumber);
}

PortDirectory PortDirectory::scan(const QStringList& extraDevices) {
    static const QRegularExpression serialName(QStringLiteral("^tty(S|USB|ACM)\\d+$"));
    QStringList found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (serialName.match(info.portName()).hasMatch())
            found << info.systemLocation();
    // Natural order: ttyS2 before ttyS10.
    static const QRegularExpression trailingNumber(QStringLiteral("^(.*?)(\\d+)$"));
    auto key = [](const QString& path) {
        const QRegularExpressionMatch m = trailingNumber.match(path);
        // The key pairs the prefix with the trailing number taken as an int, so /dev/ttyS2 sorts
        // before /dev/ttyS10. A path with no trailing digits keeps the whole path as its prefix,
        // with -1 as its number.
        return m.hasMatch() ? std::make_pair(m.captured(1), m.captured(2).toInt()) : std::make_pair(path, -1);
    };
    std::sort(found.begin(), found.end(),
              [&](const QString& a, const QString& b) { return key(a) < key(b); });
    return arrange(found, extraDevices);
}

PortDirectory PortDirectory::arrange(QStringList systemDevices, const QStringList& extraDevices) {
    // The devices named on the command line are the ones the user means: each gets a number, and
    // the system's own devices that nobody named give way, from the last, when all are taken.
    QStringList extras;
    // An extra that the system already lists, or that is named twice, is added only once.
    for (const QString& extra : extraDevices)
        if (!systemDevices.contains(extra) && !extras.contains(extra))
            extras << extra;
    // Walks backwards so that removeAt does not shift entries still to be visited, and stops as
    // soon as everything fits. With 16 unnamed system devices and 2 extras, the last two system
    // devices are removed.
    for (qsizetype i = systemDevices.size() - 1;
         i >= 0 && systemDevices.size() + extras.size() > kHighestNumber; --i)
        if (!extraDevices.contains(systemDevices[i]))
            systemDevices.removeAt(i);
    return PortDirectory(systemDevices + extras);
}

QString PortDirectory::device(int number) const {
    if (number < 1 || number > devices_.size())
        return {};
    return devices_.at(number - 1);
}

int PortDirectory::numberOf(const QString& path) const {
    // indexOf gives -1 for an unknown path, which becomes 0.
    return devices_.indexOf(path) + 1;
}

QString PortDirectory::displayText(int number) const {
    return QStringLiteral("%1 (%2)").arg(number).arg(device(number));
}

int PortDirectory::numberFromText(const QString& text) {
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    // Only leading digits count: " 3 (/dev/ttyS2)" gives 3, and text that starts with anything
    // else gives 0.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
