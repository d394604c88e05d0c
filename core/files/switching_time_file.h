#pragma once

#include "core/files/numbered_records.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"

// A switching-time file (.gong) keeps entries 1..256 of the schedule in table order: line e holds e
// and the hour, minute, weekdays and macro of entry e; a free entry is written as it is (hour 255).
namespace switching_time_file {
using Schedule = decltype(SystemModel::gongzeiten);
using LoadError = numbered_records::LoadError;

// The file holds each entry's bytes as they stand in the image.
constexpr int kFieldsInFile = layout::kSwitchingTimeBytes;

// Reads all 256 lines onto a copy of current; nothing is taken over unless every line is good.
// fileName only appears in messages.
std::variant<Schedule, LoadError> parse(QByteArrayView text, const Schedule& current,
                                        const QString& fileName);
std::variant<Schedule, LoadError> read(const QString& path, const Schedule& current);

// "lade aus Datei" of the switching-time window: reads the file onto the model's table and takes it over only
// when every line is good; a refused file leaves the model as it was and gives its error. The fuzz target
// loads text the same way.
std::optional<LoadError> load(SystemModel& model, const QString& path);
std::optional<LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName);

QByteArray format(const Schedule& schedule);
// A failed write leaves an existing file as it was.
std::optional<FileSaveError> save(const Schedule& schedule, const QString& path);
} // namespace switching_time_file
