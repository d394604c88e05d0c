#pragma once

#include "core/files/whole_file.h"
#include "core/model/packing.h"
#include "core/model/system_image.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>

class SystemModel;

// A configuration file (.cfg) keeps image addresses 8704..65000, one line per address holding the
// address and its byte.
namespace config_file {
constexpr int kLineCount = layout::kLastAddress - layout::kFileFirst + 1;
// Far above any file the program writes, even with print-zone spacing.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// A file parsed onto a copy of the image; the model is untouched until it is applied.
struct Loaded {
    SystemImage image{"systemdaten"};
    int addressesRead = 0;
    // Set when the file ended before address 65000 (older files may): says how many addresses were
    // read and that the others keep their values. German, for the user.
    QString notice;
    // Set when the lines do not name every address 8704..65000 exactly once and in order, with nothing
    // but blank lines after 65000: names the file and its first line that skips, repeats or misplaces
    // an address, or the first text after 65000. The values still went where the address fields put
    // them. German, for the user.
    QString disorder;
};

struct LoadError {
    QString message; // German, names the file and, for a malformed file, the line
};

// The address field of a line decides where the next line's value goes, so a file may skip or repeat
// addresses; reading stops once the address after 65000 is due. Every line read is checked before
// anything is accepted, and the order of the addresses is reported (Loaded::disorder). fileName only
// appears in messages.
std::variant<Loaded, LoadError> parse(QByteArrayView text, const SystemImage& current,
                                      const QString& fileName);
std::variant<Loaded, LoadError> read(const QString& path, const SystemImage& current);

// Takes the loaded image over and unpacks it into the tables, switching times included.
void apply(SystemModel& model, const Loaded& loaded);

// "Öffnen": reads the file onto the model's image and applies it only when it was accepted; a refused
// file leaves the model as it was. The fuzz target loads text the same way.
std::variant<Loaded, LoadError> load(SystemModel& model, const QString& path);
std::variant<Loaded, LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName);

QByteArray format(const SystemImage& image);

using SaveFailure = std::variant<PackError, FileSaveError>;

// Packs the tables and writes the image to path. A cell that does not fit into a byte stops the save
// before anything is written; a failed write leaves the file, the image and the tables as they were.
std::optional<SaveFailure> save(SystemModel& model, const QString& path);
} // namespace config_file
