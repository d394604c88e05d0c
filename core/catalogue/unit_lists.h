#pragma once

#include <QStringList>
#include <QVector>

// The texts of the lists, check boxes and captions of the unit and settings windows. The windows and
// the field catalogue take them from here, so that both always show a value alike.
namespace unit_lists {
// AMP: `GID`, the type of an amplifier or relay unit (code = position).
const QStringList& ampUnitTypes();
// AMP: `LSID`, "-" and the groups of four zones on circuit A, then on circuit B, with their codes.
const QStringList& loudspeakerGroups();
const QVector<int>& loudspeakerGroupCodes();
// AMP: `HAV_NR`, the standby assignment (code = position).
const QStringList& standbyAssignments();
// AMP: `routing`, the amplifier feeding a line: lines 1-4 and 9-12 are at home on EV 1, lines 5-8
// and 13-16 on EV 2; the second entry (bit set) is always the other amplifier.
const QStringList& linesAtHomeOnEv1();
const QStringList& linesAtHomeOnEv2();
// AMP `Typrel`, system data `modus_relais`: a relay's kind, "Öffner" when its bit is set.
const QStringList& relayKinds();
// AMP: `Ein_ID`, "keine" and the input cards 1..32 with their inputs.
const QStringList& inputCards();
// AMP: the captions of an amplifier's lists `EV1`(1..5) and `EV2`(1..5), "Gain" .. "Pilotton".
const QStringList& amplifierSettings();

// Power units: `pu_typ` with its codes, `RI_Wert` (code = position + 1).
const QStringList& powerUnitTypes();
const QVector<int>& powerUnitTypeCodes();
const QStringList& batteryTypes();

// The entry for none that the lists of a window put before their choices: "kein" in the center
// input (no kind, no chime), "keine" at the a/b port (no kind, no chime, no macro).
const QString& noneInCenterInput();
const QString& noneAtAbPort();
// Center input and a/b port: `LS_Typ`, the kind of an announcement's target after the window's own
// entry for none, with its codes; `LS_Wert` for a kind that takes no value.
QStringList announcementKinds(const QString& noKind);
const QVector<int>& announcementKindCodes();
const QStringList& noAnnouncementValue();

// System data: `CU_Bytes` 0..4, `abschaltung` 0..7, `mess_zuklus` (code = position + 1) and
// `funkrion_relais` (code = position).
const QStringList& options();
const QStringList& switchedOffGroups();
const QStringList& measurementCycles();
const QStringList& relayFunctions();
// System data: the entry for no macro before the macro labels of `BMZ_makro` and `Benutzer_fkt`.
const QString& noSystemMacro();
// System data: the row captions of `BMZ_makro` 0..1, `Benutzer_fkt` 0..2 and of `mess_zuklus`,
// `mess_start`.
const QStringList& fireAlarmInputs();
const QStringList& userFunctionKeys();
const QStringList& measurementSettings();
} // namespace unit_lists
