/*
 * Turns a DataOrigin into the text the user sees, and maps its kind to and from a stable word.
 * Both directions read the one table kKeys.
 */
#include "core/safety/data_origin.h"

#include "core/model/shown_time.h"

#include <QDir>
#include <array>
#include <utility>

namespace {
// Each kind appears once. A kind missing from this table would get an empty key and could not be
// read back.
constexpr std::array<std::pair<DataOrigin::Kind, const char*>, 4> kKeys = {{
    {DataOrigin::Kind::Defaults, "startwerte"},
    {DataOrigin::Kind::File, "datei"},
    {DataOrigin::Kind::ReadFromUnit, "gelesen"},
    {DataOrigin::Kind::WrittenToUnit, "geschrieben"},
}};
} // namespace

QString DataOrigin::text() const {
    switch (kind) {
    case Kind::Defaults:
        return QStringLiteral("Startwerte");
    case Kind::File:
        // A file origin shows only its path, without the time.
        return QDir::toNativeSeparators(fileName);
    case Kind::ReadFromUnit:
        return QStringLiteral("Zentrale, gelesen %1").arg(shownTime(time));
    case Kind::WrittenToUnit:
        return QStringLiteral("Zentrale, geschrieben %1").arg(shownTime(time));
    }
    return {};
}

QString DataOrigin::kindKey(Kind kind) {
    for (const auto& [k, key] : kKeys)
        if (k == kind)
            return QString::fromLatin1(key);
    return {};
}

std::optional<DataOrigin::Kind> DataOrigin::kindFromKey(const QString& key) {
    // Matching is exact and case-sensitive: "Datei" gives nothing.
    for (const auto& [k, word] : kKeys)
        if (key == QLatin1String(word))
            return k;
    return std::nullopt;
}
