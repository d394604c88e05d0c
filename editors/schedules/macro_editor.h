#pragma once

#include "editors/schedules/macro_actions.h"
#include "editors/schedules/macro_controls.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <optional>

class SystemModel;

// `Makros`: the macro table in a grid and one macro at a time in the panel below it. Works on
// makrodaten and the macro labels only; take-over, delete, clear and file read write them.
class MacroEditor : public QDialog {
    Q_OBJECT
public:
    explicit MacroEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void connectReactions();
    CodeList* list(int f) const { return c_.mak_daten[static_cast<std::size_t>(f)]; }
    std::uint8_t& field(int m, int f);

    void ansicht_aktualisieren();
    void makro_anzeigen(int n);
    // Click reactions; they also run when showing a macro selects an entry.
    void aktion_einstellen();
    void relais_wert_liste();
    void markRelaysInUse();
    void lautstaerke_liste(int steps);
    void fillParameterList(macro_actions::ParameterList kind, const QString& caption);
    void enableRelayValue();

    void daten_aendern();
    void takeOverLabel(int n);
    void ma_loeschen();
    void alle_loeschen();
    void datei_waehlen();
    void datei_speichern();
    void showCurrentMacroAgain();

    SystemModel& model_;
    MacroControls c_;
    // The label lists, prepared once: the lists refill from them whenever an action or type is picked.
    QStringList signalEntries_;
    QStringList macroEntries_;
    QStringList textEntries_;
    QStringList zoneEntries_;
    QStringList groupEntries_;
    macro_actions::ParameterList parameterList_ = macro_actions::ParameterList::Signal;
    std::optional<int> aktueller_makro_;
};
