/*
 * Binds the logbook table to the shared numbered_records routines through one Shape: entry count,
 * bytes per entry, a file name for messages, and the entry number at the end of each line. parse
 * and read produce records that onto lays over a copy of current. load and loadText pass that
 * result and the model's table to takeOver. format reads cells through a lambda given entry and
 * byte index.
 */
#include "core/files/logbook_file.h"

#include "core/model/image_layout.h"

namespace logbook_file {
namespace {
const numbered_records::Shape kShape{layout::kLogbookEntries, layout::kLogbookEntryBytes, "Logbuchdatei",
                                     numbered_records::NumberAt::Last};
} // namespace

std::variant<Entries, LoadError> parse(QByteArrayView text, const Entries& current, const QString& fileName) {
    return numbered_records::onto(numbered_records::parse(text, kShape, fileName), current, kShape);
}

std::variant<Entries, LoadError> read(const QString& path, const Entries& current) {
    return numbered_records::onto(numbered_records::read(path, kShape), current, kShape);
}

std::optional<LoadError> load(SystemModel& model, const QString& path) {
    return numbered_records::takeOver(read(path, model.logbuchdaten), model.logbuchdaten);
}

std::optional<LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName) {
    return numbered_records::takeOver(parse(text, model.logbuchdaten, fileName), model.logbuchdaten);
}

QByteArray format(const Entries& entries) {
    return numbered_records::format(kShape, [&](int e, int k) { return entries(e, k); });
}

std::optional<FileSaveError> save(const Entries& entries, const QString& path) {
    return saveWholeFile(path, format(entries));
}
} // namespace logbook_file
