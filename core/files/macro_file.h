#pragma once

#include "core/files/numbered_records.h"
#include "core/model/system_model.h"

// A macro file (.makro) keeps fields 1..4 (action, priority, parameter, contact) of macros 1..250:
// line k holds k and the four fields of macro k.
namespace macro_file {
using Macros = decltype(SystemModel::makrodaten);
using LoadError = numbered_records::LoadError;

constexpr int kMacrosInFile = 250;
constexpr int kFieldsInFile = 4;

// Reads all 250 lines onto a copy of current; the other fields and macros keep their values, and
// nothing is taken over unless every line is good. fileName only appears in messages.
std::variant<Macros, LoadError> parse(QByteArrayView text, const Macros& current, const QString& fileName);
std::variant<Macros, LoadError> read(const QString& path, const Macros& current);

// "lade aus Datei" of the macro window: reads the file onto the model's table and takes it over only when
// every line is good; a refused file leaves the model as it was and gives its error. The fuzz target loads
// text the same way.
std::optional<LoadError> load(SystemModel& model, const QString& path);
std::optional<LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName);

QByteArray format(const Macros& macros);
// A failed write leaves an existing file as it was.
std::optional<FileSaveError> save(const Macros& macros, const QString& path);
} // namespace macro_file
