/*
 * Holds the fixed German texts behind the lists of the unit and settings windows. Each list is a
 * function-local static, built on the first call and returned by const reference, so every caller
 * shares one object. A list's position is the stored value, or else a parallel QVector<int> of
 * equal length gives the code for each position. Only announcementKinds returns a new list on each
 * call, because its first entry is the caller's own text for none.
 */
#include "core/catalogue/unit_lists.h"

namespace unit_lists {
const QStringList& ampUnitTypes() {
    static const QStringList texts = {"keine", "Amp Unit", "Relais Unit"};
    return texts;
}

const QStringList& loudspeakerGroups() {
    // The immediately invoked lambda builds the list once, and the language makes that first
    // initialisation happen exactly once even with concurrent callers.
    static const QStringList texts = [] {
        QStringList groups{"-"};
        // There are 129 entries: "-" first, then 64 groups of four on A ("A 1 - 4" for g = 1, "A
        // 253 - 256" for g = 64), then the same 64 on B.
        for (QChar circuit : {QChar('A'), QChar('B')})
            for (int g = 1; g <= 64; ++g)
                groups << QStringLiteral("%1 %2 - %3").arg(circuit).arg(4 * g - 3).arg(4 * g);
        return groups;
    }();
    return texts;
}

const QVector<int>& loudspeakerGroupCodes() {
    // Group g on circuit A is g, on circuit B g + 128.
    static const QVector<int> codes = [] {
        QVector<int> groupCodes;
        // p runs 0..128 so there is one code per entry of loudspeakerGroups. Position 0 ("-") gets
        // 0, positions 1..64 (A) keep their number, and 65..128 (B) add 64. So position 65, "B 1 -
        // 4", gets 129.
        for (int p = 0; p <= 128; ++p)
            groupCodes << (p <= 64 ? p : p + 64);
        return groupCodes;
    }();
    return codes;
}

const QStringList& standbyAssignments() {
    static const QStringList texts = {"kein", "1", "2", "3", "4"};
    return texts;
}

const QStringList& linesAtHomeOnEv1() {
    static const QStringList texts = {"EV1", "EV2"};
    return texts;
}

// It holds the same names as linesAtHomeOnEv1 in swapped order, so in both lists position 0 is the
// line's home amplifier.
const QStringList& linesAtHomeOnEv2() {
    static const QStringList texts = {"EV2", "EV1"};
    return texts;
}

const QStringList& relayKinds() {
    static const QStringList texts = {"Schließer", "Öffner"};
    return texts;
}

const QStringList& inputCards() {
    static const QStringList texts = [] {
        QStringList cards{"keine"};
        // There are 33 entries: "keine", then card n with inputs 8n-7..8n, e.g. "1 Eingang 1 - 8"
        // up to "32 Eingang 249 - 256".
        for (int n = 1; n <= 32; ++n)
            cards << QStringLiteral("%1 Eingang %2 - %3").arg(n).arg(8 * n - 7).arg(8 * n);
        return cards;
    }();
    return texts;
}

const QStringList& amplifierSettings() {
    static const QStringList texts = {"Gain", "Volume", "Bass", "Höhen", "Pilotton"};
    return texts;
}

const QStringList& powerUnitTypes() {
    static const QStringList texts = {"keine", "Power Unit"};
    return texts;
}

// Aligned with powerUnitTypes: "keine" has code 0 and "Power Unit" has code 3.
const QVector<int>& powerUnitTypeCodes() {
    // Codes 1 and 2 are the amplifier and relay units.
    static const QVector<int> codes = {0, 3};
    return codes;
}

const QStringList& batteryTypes() {
    static const QStringList texts = {"45 Ah", "65 Ah", "100 Ah", " - - "};
    return texts;
}

const QString& noneInCenterInput() {
    static const QString text = QStringLiteral("kein");
    return text;
}

const QString& noneAtAbPort() {
    static const QString text = QStringLiteral("keine");
    return text;
}

// The list is not cached because its first entry is whatever none text the window passes
// (noneInCenterInput or noneAtAbPort). Its five positions pair with announcementKindCodes, so
// "Generalruf" at position 4 is stored as 5.
QStringList announcementKinds(const QString& noKind) {
    return {noKind, "Bereich", "Gruppe", "Sammelruf", "Generalruf"};
}

const QVector<int>& announcementKindCodes() {
    // Code 3 is never written.
    static const QVector<int> codes = {0, 1, 2, 4, 5};
    return codes;
}

const QStringList& noAnnouncementValue() {
    static const QStringList texts = {"keine"};
    return texts;
}

const QStringList& options() {
    static const QStringList texts = {"AB - Durchsage direkt", "a/b - Port Codegesichert",
                                      "Impedanzabweichung aus", "Vernetzt (KSXU-NET)", "Pilot KSX-BUS aus"};
    return texts;
}

const QStringList& switchedOffGroups() {
    static const QStringList texts = {"Audio",       "BMZ E1/E2",   "Störungsausgang", "Steuereingänge",
                                      "LS Kreise A", "LS Kreise B", "Steuerrelais",    "Linienrelais"};
    return texts;
}

const QStringList& measurementCycles() {
    // The leading spaces pad the one-digit entries to the width of "24 Std." and "30 Min.".
    static const QStringList texts = {"24 Std.", "12 Std.", " 6 Std.", " 3 Std.",
                                      " 1 Std.", "30 Min.", "15 Min.", " 1 Min."};
    return texts;
}

const QStringList& relayFunctions() {
    // There are twenty entries, with position 0 for an unassigned relay.
    static const QStringList texts = {"nicht belegt",
                                      "Sammelstörung",
                                      "Spachalarmierung",
                                      "Betriebsbereit",
                                      "Abschaltung",
                                      "Impedanzmessung",
                                      "Störungssummer",
                                      "Schaltzeiten",
                                      "Signal aktiv",
                                      "Durchsage aktiv",
                                      "PGS aktive",
                                      "St. Systemstörung",
                                      "St. Energieversorgung",
                                      "St. Übertragung BMZ",
                                      "St. Notfallmikrofon",
                                      "St. Leistungsverstärker",
                                      "St. Lautsprecherkreise",
                                      "St. Bestandteile",
                                      "St. Erdschluss",
                                      "Impedanzabweichung"};
    return texts;
}

const QString& noSystemMacro() {
    static const QString text = QStringLiteral("-");
    return text;
}

const QStringList& fireAlarmInputs() {
    static const QStringList texts = {"BMZ 1 E1", "BMZ 2 E2"};
    return texts;
}

const QStringList& userFunctionKeys() {
    static const QStringList texts = {"Taste F2", "Taste F3", "Taste F4"};
    return texts;
}

const QStringList& measurementSettings() {
    static const QStringList texts = {"Messzyklus", "Startzeit (Std.)"};
    return texts;
}
} // namespace unit_lists
