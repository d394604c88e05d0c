#pragma once

#include "core/files/numbered_records.h"
#include "core/model/system_model.h"

// A logbook file (.log) keeps the 240 entries of the central unit's logbook: line e holds bytes 1..16
// of entry e followed by the entry number e.
namespace logbook_file {
using Entries = decltype(SystemModel::logbuchdaten);

using LoadError = numbered_records::LoadError;

// Reads all 240 lines onto a copy of current; nothing is taken over unless every line is good. The
// entry number at the end of a line is not needed and only has to be a whole number. fileName only
// appears in messages.
std::variant<Entries, LoadError> parse(QByteArrayView text, const Entries& current, const QString& fileName);
std::variant<Entries, LoadError> read(const QString& path, const Entries& current);

// "Laden" of the logbook window: reads the file onto the model's table and takes it over only when every line
// is good; a refused file leaves the model as it was and gives its error. The fuzz target loads text the same
// way.
std::optional<LoadError> load(SystemModel& model, const QString& path);
std::optional<LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName);

QByteArray format(const Entries& entries);
// A failed write leaves an existing file as it was.
std::optional<FileSaveError> save(const Entries& entries, const QString& path);
} // namespace logbook_file
