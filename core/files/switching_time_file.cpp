/*
 * Binds the numbered-record reader and writer to the schedule table. kShape gives
 * layout::kSwitchingTimes records of kFieldsInFile bytes each, with the number first. onto lays
 * the parsed values over a copy of the current table, and takeOver assigns that copy to the model
 * only when the whole file was accepted; format and save go the other way through the same shape.
 */
#include "core/files/switching_time_file.h"

#include "core/model/image_layout.h"

namespace switching_time_file {
namespace {
const numbered_records::Shape kShape{layout::kSwitchingTimes, kFieldsInFile, "Schaltzeitendatei",
                                     numbered_records::NumberAt::First};
} // namespace

std::variant<Schedule, LoadError> parse(QByteArrayView text, const Schedule& current,
                                        const QString& fileName) {
    return numbered_records::onto(numbered_records::parse(text, kShape, fileName), current, kShape);
}

std::variant<Schedule, LoadError> read(const QString& path, const Schedule& current) {
    return numbered_records::onto(numbered_records::read(path, kShape), current, kShape);
}

std::optional<LoadError> load(SystemModel& model, const QString& path) {
    // read works on a copy of model.gongzeiten, so a refused file leaves the table unchanged.
    return numbered_records::takeOver(read(path, model.gongzeiten), model.gongzeiten);
}

std::optional<LoadError> loadText(SystemModel& model, QByteArrayView text, const QString& fileName) {
    return numbered_records::takeOver(parse(text, model.gongzeiten, fileName), model.gongzeiten);
}

QByteArray format(const Schedule& schedule) {
    // Field f of line e is schedule(e, f), so the file's columns follow the entry's bytes in the
    // order 1..kFieldsInFile.
    return numbered_records::format(kShape, [&](int e, int f) { return schedule(e, f); });
}

std::optional<FileSaveError> save(const Schedule& schedule, const QString& path) {
    return saveWholeFile(path, format(schedule));
}
} // namespace switching_time_file
