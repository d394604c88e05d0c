#include "core/files/config_file.h"

#include "core/files/number_text_format.h"
#include "core/model/system_model.h"

#include <QDir>

namespace config_file {
namespace {
// The address field is the one before the next value's address, so 8703 leads to the first address
// and 65000 ends the file; anything else would put a value outside the file's part of the image.
const std::vector<NumberRange> kLineFields = {{layout::kFileFirst - 1, layout::kLastAddress}, {0, 255}};

// Why a line's address field is not the one its place in the file stands for. The lines before it
// named every address up to `expected` once, so a smaller address was named before.
QString misplacedAddress(int line, int field, int expected) {
    if (field == expected + 1)
        return QStringLiteral("Zeile %1 nennt Adresse %2, Adresse %3 fehlt.")
            .arg(line)
            .arg(field)
            .arg(expected);
    if (field > expected)
        return QStringLiteral("Zeile %1 nennt Adresse %2, die Adressen %3 bis %4 fehlen.")
            .arg(line)
            .arg(field)
            .arg(expected)
            .arg(field - 1);
    if (field >= layout::kFileFirst)
        return QStringLiteral("Zeile %1 nennt Adresse %2 ein zweites Mal, erwartet war %3.")
            .arg(line)
            .arg(field)
            .arg(expected);
    return QStringLiteral("Zeile %1 nennt Adresse %2, die vor der Konfiguration liegt; erwartet war %3.")
        .arg(line)
        .arg(field)
        .arg(expected);
}

// The first line left that is not blank, or 0. A blank line reads as a record of no numbers.
int firstLineWithText(NumberTextReader& reader) {
    while (!reader.atEnd())
        if (reader.readRecord({}))
            return reader.line();
    return 0;
}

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
    QString misplaced;
    while (address <= layout::kLastAddress && !reader.atEnd()) {
        if (std::optional<NumberTextError> error = reader.readRecord(kLineFields))
            return LoadError{QStringLiteral("Die Datei „%1“ ist fehlerhaft und wurde nicht geladen.\n%2")
                                 .arg(fileName, error->text)};
        const int field = reader.values()[0];
        const int expected = layout::kFileFirst + loaded.addressesRead;
        if (misplaced.isEmpty() && field != expected)
            misplaced = misplacedAddress(reader.line(), field, expected);
        loaded.image(address) = static_cast<std::uint8_t>(reader.values()[1]);
        ++loaded.addressesRead;
        address = field + 1;
    }
    if (!misplaced.isEmpty()) {
        loaded.disorder =
            QStringLiteral("In der Datei „%1“ stehen die Adressen nicht genau einmal der Reihe nach: %2")
                .arg(fileName, misplaced);
    } else if (address > layout::kLastAddress) {
        if (const int line = firstLineWithText(reader))
            loaded.disorder = QStringLiteral("In der Datei „%1“ folgt nach Adresse %2 noch Text (Zeile %3).")
                                  .arg(fileName)
                                  .arg(layout::kLastAddress)
                                  .arg(line);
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
