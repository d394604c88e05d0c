/*
 * Stops the program with the table's name, the index and the bound after a bad access.
 */
#include "core/model/bounded_table.h"

#include <QtGlobal>

namespace bounds {
void violation(const char* table, long index, long upper) {
    qFatal("Index %ld outside 0..%ld of table %s", index, upper, table);
}
} // namespace bounds
