/*
 * Binds the macro table to the numbered_records routines in the same way as the logbook, with a
 * Shape of 250 macros of four fields whose number comes first on a line. parse and read lay the
 * records over a copy of current, and load and loadText hand the result to takeOver. Fields beyond
 * the fourth and macros beyond 250 are never read or written here.
 */
#include "core/files/macro_file.h"

namespace macro_file {
namespace {
const numbered_records::Shape kShape{kMacrosInFile, kFieldsInFile, "Makrodatei",
                                     numbered_records::NumberAt::First};
} // namespace

std::variant<Macros, LoadError> parse(QByteArrayView text, const Macros& current, const QString& fileName) {
    return numbered_records::onto(numbered_records::parse(text, kShape, fileName), current, kShape);
}

std::variant<Macros, LoadError> read(const QString& path, const Macros& current) {
    return numbered_records::onto(numbered_records::read(path, kShape), current, kShape);
}

std::optional<LoadError> load(SystemModel& model, const QString& path) {
    return numbered_records::takeOver(read(path, model.makrodaten), model.makrodaten);
}

std::optional<LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName) {
    return numbered_records::takeOver(parse(text, model.makrodaten, fileName), model.makrodaten);
}

QByteArray format(const Macros& macros) {
    return numbered_records::format(kShape, [&](int m, int f) { return macros(m, f); });
}

std::optional<FileSaveError> save(const Macros& macros, const QString& path) {
    return saveWholeFile(path, format(macros));
}
} // namespace macro_file
