#pragma once

#include "core/catalogue/catalogue_windows.h"
#include "core/model/system_image.h"

#include <QList>

// What an installation uses, read from the bytes its windows read, so that a listing of it can leave
// out what holds nothing.
namespace record_use {
// Whether a record holds something: a unit or station whose type is not "keine", a defined macro (an
// action other than "0-keine"), a group with a zone, a switching time that is not free, an input that
// starts a macro. The records of the other windows always do.
bool isInUse(const SystemImage& image, CatalogueWindowId window, int recordNumber);

// The four zones that the list "LS n ID" (n = 1..4) of amplifier or relay unit 1..32 puts on the unit's
// lines 4n - 3 .. 4n, on circuit A or B; none for "-" and for a code the list has no entry for.
QList<int> zonesOfLines(const SystemImage& image, int unit, int lsId);

// The zones on the lines of the amplifier and relay units in use, in ascending order.
QList<int> usedZones(const SystemImage& image);
} // namespace record_use
