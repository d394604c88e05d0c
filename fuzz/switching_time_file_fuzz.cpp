/*
 * Runs the shared table-file check on any bytes for the switching-time table, so a rejected .gong
 * text must leave the model untouched and an accepted one must read back the same.
 */
#include "core/files/switching_time_file.h"
#include "core/model/image_layout.h"
#include "fuzz/table_file_check.h"

// The switching-time file reader (.gong) on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkTableFile(QByteArrayView(data, static_cast<qsizetype>(size)), &SystemModel::gongzeiten,
                         kSwitchingTimes, layout::kSwitchingTimes, switching_time_file::kFieldsInFile,
                         switching_time_file::loadText, switching_time_file::parse,
                         switching_time_file::format);
    return 0;
}
