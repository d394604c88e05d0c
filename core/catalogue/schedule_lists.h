#pragma once

#include <QStringList>

// The texts of the lists and check boxes of the macro and switching-time windows. The windows and the
// field catalogue take them from here, so that both always show a value alike.
namespace schedule_lists {
// `mak_daten`(1): the fifteen actions (code = position).
const QStringList& macroActions();
// The captions of the macro panel's fields 0..14 ("Nr.", "1. Aktion" .. "14. Aux Auswahl").
const QStringList& macroFieldCaptions();
// The caption of field 3 for the parameter list an action fills; empty for actions that keep it.
QString parameterCaption(int action);
// `mak_daten`(5) and (8): the entry for 0 before "1" .. "255".
const QStringList& noSignalDuration();
const QStringList& noRelayTime();
// `mak_daten`(10): the entry for no follow-up macro before the macro labels.
const QStringList& noFollowUpMacro();
// `mak_daten`(11): the relay target types (code = position + 1).
const QStringList& relayTargetTypes();
// `mak_daten`(12) of the type "-".
const QStringList& noRelayValue();
// `AUX_wahl`: the headings of the four lists.
const QStringList& auxBuses();

// The weekday boxes `Check1`(1..7) of the switching times, Monday first.
const QStringList& weekdays();
} // namespace schedule_lists
