/*
 * Runs the shared table-file check on each input, with the model's logbook table, its entry and
 * byte counts, and the logbook file functions.
 */
#include "core/files/logbook_file.h"
#include "core/model/image_layout.h"
#include "fuzz/table_file_check.h"

// The logbook file reader (.log) on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkTableFile(QByteArrayView(data, static_cast<qsizetype>(size)), &SystemModel::logbuchdaten,
                         kLogbook, layout::kLogbookEntries, layout::kLogbookEntryBytes,
                         logbook_file::loadText, logbook_file::parse, logbook_file::format);
    return 0;
}
