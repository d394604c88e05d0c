#include "core/files/config_file.h"

#include "core/files/number_text_format.h"
#include "core/model/system_model.h"

#include <QDir>

namespace config_file {
namespace {
// Far above any file the program writes, even with print-zone spacing.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The address field is the one before the next value's address, so 8703 leads to the first address
// and 65000 ends the file; anything else would put a value outside the file's part of the image.
const std::vector<NumberRange> kLineFields = {{layout::kFileFirst - 1, layout::kLastAddress}, {0, 255}};

std::variant<Loaded, LoadError> applyIfAccepted(SystemModel& model, std::variant<Loaded, LoadError> read) {
    if (const auto* loaded = std::get_if<Loaded>(&read))
        apply(model, *loaded);
    return read;
}
} // namespace

std::variant<Loaded, LoadError> parse(QByteArrayView text, const SystemImage& current,
                                      const QString& fileName) {
    Loaded loaded;
    loaded.image = current;
    NumberTextReader reader(text);
    int address = layout::kFileFirst;
    while (address <= layout::kLastAddress && !reader.atEnd()) {
        if (std::optional<NumberTextError> error = reader.readRecord(kLineFields))
            return LoadError{QStringLiteral("Die Datei „%1“ ist fehlerhaft und wurde nicht geladen.\n%2")
                                 .arg(fileName, error->text)};
        loaded.image(address) = static_cast<std::uint8_t>(reader.values()[1]);
        ++loaded.addressesRead;
        address = reader.values()[0] + 1;
    }
    if (loaded.addressesRead == 0)
        return LoadError{
            QStringLiteral("Die Datei „%1“ enthält keine Konfigurationsdaten und wurde nicht geladen.")
                .arg(fileName)};
    if (address <= layout::kLastAddress)
        loaded.notice =
            QStringLiteral("Die Datei „%1“ endet vor Adresse %2: %3 Adressen wurden gelesen, alle "
                           "anderen behalten ihre bisherigen Werte.")
                .arg(fileName)
                .arg(layout::kLastAddress)
                .arg(loaded.addressesRead);
    return loaded;
}

std::variant<Loaded, LoadError> read(const QString& path, const SystemImage& current) {
    std::variant<QByteArray, FileReadError> content = readWholeFile(path, kMaxFileBytes);
    if (const auto* failure = std::get_if<FileReadError>(&content))
        return LoadError{failure->message};
    return parse(std::get<QByteArray>(content), current, QDir::toNativeSeparators(path));
}

void apply(SystemModel& model, const Loaded& loaded) {
    model.systemdaten = loaded.image;
    tabellen_auspacken(model, false);
}

std::variant<Loaded, LoadError> load(SystemModel& model, const QString& path) {
    return applyIfAccepted(model, read(path, model.systemdaten));
}

std::variant<Loaded, LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName) {
    return applyIfAccepted(model, parse(text, model.systemdaten, fileName));
}

QByteArray format(const SystemImage& image) {
    constexpr int kLongestLine = 14; // " 65000  255 " and CR LF
    QByteArray text;
    text.reserve(kLineCount * kLongestLine);
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        appendNumberRecord(text, {address, image(address)});
    return text;
}

std::optional<SaveFailure> save(SystemModel& model, const QString& path) {
    // The pack turns "not set" unit cells into 0; a save that writes nothing must not leave even that
    // behind, so the user can retry elsewhere without any side effect.
    const SystemImage imageBefore = model.systemdaten;
    const auto unitsBefore = model.unit_daten;
    if (std::optional<PackError> packError = tabellen_packen(model))
        return SaveFailure{*packError};
    if (std::optional<FileSaveError> saveError = saveWholeFile(path, format(model.systemdaten))) {
        model.systemdaten = imageBefore;
        model.unit_daten = unitsBefore;
        return SaveFailure{*saveError};
    }
    return std::nullopt;
}
} // namespace config_file
