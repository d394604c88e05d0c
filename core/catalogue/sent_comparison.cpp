/*
 * Compares the image sent to a unit with the unit's own image, but only over the addresses the
 * write-all sends. It also words the note that lists what such a comparison leaves out.
 */
#include "core/catalogue/sent_comparison.h"

#include "core/protocol/sent_areas.h"

std::vector<Difference> compareSentAreas(const SystemImage& sent, const SystemImage& unit, bool levelThree) {
    // What the write-all leaves alone counts as the same on both sides.
    SystemImage unitAsCompared = unit;
    // Copying the sent image's bytes into the unit's copy, at every address the write-all skips,
    // makes those addresses equal. compareImages then reports differences only inside the sent
    // areas, and the unit's own image stays unchanged.
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        if (!sent_areas::sentByWriteAll(address, levelThree))
            unitAsCompared(address) = sent(address);
    return compareImages(sent, unitAsCompared);
}

QString unsentAreasNote(bool levelThree) {
    // The note's text is fixed; only at level 3 does it add the clause on AMP unit fields 54-64.
    return QStringLiteral("Nicht verglichen, weil „Systemdaten schreiben“ es nicht sendet: was die Zentrale "
                          "nur meldet (Adressen 8704-8964, 30720-30879, 30942-30943, Messwerte "
                          "31456-34527, Speicherblock 0, 36592-36607, Byte 16 der Power Units%1) und die "
                          "Adressen ab 61696.")
        .arg(levelThree ? QStringLiteral(", bei Zugangsebene 3 die Felder 54-64 der AMP Units") : QString());
}
