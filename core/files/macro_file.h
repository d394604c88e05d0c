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

QByteArray format(const Macros& macros);
// A failed write leaves an existing file as it was.
std::optional<FileSaveError> save(const Macros& macros, const QString& path);
} // namespace macro_file
