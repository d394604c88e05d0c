/*
 * Holds the fixed texts of the macro and switching-time lists as function-local statics. Each is
 * built on its first call and returned by reference. The order of a list is its code mapping, so
 * callers index into it rather than search it.
 */
#include "core/catalogue/schedule_lists.h"

namespace schedule_lists {
const QStringList& macroActions() {
    // The position equals the stored action code. Entry 10 is "10-Priorität Makro", for which
    // schedule_fields lists macro labels in field 3.
    static const QStringList texts = {
        "0-keine",
        "1-Signal ein/aus",
        "2-Signal rücksetzen",
        "3-Relais ein/aus",
        "4-Relais rücksetzen",
        "5-PGS Gruppe ein/aus",
        "6-PGS Gruppe rücksetzen",
        "7-Sprachalarm ein/aus",
        "8-Schaltzeiten ein/aus",
        "9-Priorität Bereiche",
        "10-Priorität Makro",
        "11-Anzeige Userfunktionen",
        "12-Lautstärke Zone",
        "13-Lautstärke Zone +",
        "14-Lautstärke Zone -",
    };
    return texts;
}

const QStringList& macroFieldCaptions() {
    // The index equals the field number. For example, index 1 is "1. Aktion", the caption
    // record_use looks up to tell whether a macro is defined.
    static const QStringList texts = {
        "Nr.",
        "1. Aktion",
        "2. Priorität",
        "3. Signal-Nr.",
        "4. Kontaktgesteuert",
        "5. Signaldauer (s)",
        "6. Durchläufe",
        "7. Steuerrelais",
        "8. Relaiszeit (s)",
        "9. Sprachalarm",
        "10. Folge-Makro",
        "11. Relais Typ",
        "12. Relais Wert",
        "13. Lautstärke",
        "14. Aux Auswahl",
    };
    return texts;
}

QString parameterCaption(int action) {
    // Actions 2..9, and any code above 14, return an empty string, so the caller keeps the panel's
    // own caption.
    switch (action) {
    case 0:
        return QStringLiteral("3. Signal Nr.");
    case 1:
        return QStringLiteral("3. Signal-Nr.");
    case 10:
        return QStringLiteral("3. Makro Nr.");
    case 11:
        return QStringLiteral("3. Text Nr.");
    case 12:
    case 13:
    case 14:
        return QStringLiteral("3. Audiozone");
    default:
        return QString();
    }
}

const QStringList& noSignalDuration() {
    static const QStringList texts = {"Durchläufe"};
    return texts;
}

const QStringList& noRelayTime() {
    static const QStringList texts = {"Signaldauer"};
    return texts;
}

const QStringList& noFollowUpMacro() {
    static const QStringList texts = {"keins"};
    return texts;
}

const QStringList& relayTargetTypes() {
    // Read with code = position + 1: the third entry, "-", is code 3, the type whose value list is
    // noRelayValue.
    static const QStringList texts = {"1-Bereich", "2-Gruppe", "-", "4-Sammelruf", "5-Generalruf"};
    return texts;
}

const QStringList& noRelayValue() {
    static const QStringList texts = {"-"};
    return texts;
}

const QStringList& auxBuses() {
    static const QStringList texts = {"Bus 1", "Bus 2", "Bus 3", "Bus 4"};
    return texts;
}

const QStringList& weekdays() {
    // Seven boxes, one per bit of the weekday byte, starting with Monday.
    static const QStringList texts = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return texts;
}
} // namespace schedule_lists
