/*
 * Runs the shared table-file check on each input, with the model's macro table, the file's macro
 * and field counts, and the macro file functions.
 */
#include "core/files/macro_file.h"
#include "fuzz/table_file_check.h"

// The macro file reader (.makro) on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkTableFile(QByteArrayView(data, static_cast<qsizetype>(size)), &SystemModel::makrodaten,
                         kMacros, macro_file::kMacrosInFile, macro_file::kFieldsInFile, macro_file::loadText,
                         macro_file::parse, macro_file::format);
    return 0;
}
