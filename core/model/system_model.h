#pragma once

#include "core/model/bounded_table.h"
#include "core/model/labels.h"
#include "core/model/system_image.h"

#include <QString>
#include <cstdint>

// The whole configuration and the state shared by all windows. The main window owns the one
// instance and hands editors a reference; nothing keeps a copy of its own.
class SystemModel {
public:
    SystemModel();

    SystemImage systemdaten{"systemdaten"};
    Table2<std::int16_t, 75, 312> unit_daten{"unit_daten"};
    // Column 0 start address, column 1 length in bytes. Whole addresses: an int holds them exactly.
    Table2<int, 100, 1> block_tabelle{"block_tabelle"};
    Table2<std::uint8_t, 255, 16> makrodaten{"makrodaten"};
    Table2<std::uint8_t, 50, 32> gruppendaten{"gruppendaten"};
    Table2<std::uint8_t, 1024, 4> gongzeiten{"gongzeiten"};
    Table3<std::int16_t, 1024, 5, 2> messwerte{"messwerte"};
    Table2<std::uint8_t, 240, 20> logbuchdaten{"logbuchdaten"};
    Table1<std::uint8_t, 10> ksxz_daten{"ksxz_daten"};
    Table1<QString, 10> sonderfunktionen{"sonderfunktionen"};
    Table1<std::int16_t, 100> com_ports{"com_ports"}; // Boolean: 0 or 1
    LabelStore bezeichnungen;

    bool angemeldet = false;
    QString zugangsebene; // "3" or "4" after a login
    bool quittung_ok = false;
    QString quittung_text;
    int aktuelle_unit = 0;
    QString programmpfad;
    QString com_port_text;
    QString herstellername = QStringLiteral("KORVANTA");
    QString produktname = QStringLiteral("Sonvero");

    int blockStart(int b) const { return block_tabelle(b, 0); }
    int blockLength(int b) const { return block_tabelle(b, 1); }

    void block_tabelle_aufbauen();
    void startwerte_setzen();

    void bezeichnungen_vorbelegen() { bezeichnungen.vorbelegen(); }
    void bezeichnungen_vorbelegen(LabelKind kind) { bezeichnungen.vorbelegen(kind); }
    void bezeichnungen_auspacken() { bezeichnungen.auspacken(systemdaten); }
    void bezeichnungen_packen() { bezeichnungen.packen(systemdaten); }

    QString& bez_makro(int n) { return bezeichnungen(LabelKind::Makro, n); }
    QString& bez_bereich(int n) { return bezeichnungen(LabelKind::Bereich, n); }
    QString& bez_eingang(int n) { return bezeichnungen(LabelKind::Eingang, n); }
    QString& bez_gruppe(int n) { return bezeichnungen(LabelKind::Gruppe, n); }
    QString& bez_ksx(int n) { return bezeichnungen(LabelKind::Ksx, n); }
    QString& bez_ksxfw(int n) { return bezeichnungen(LabelKind::Ksxfw, n); }
    QString& bez_mp3(int n) { return bezeichnungen(LabelKind::Mp3, n); }
    QString& bez_userfunktion(int n) { return bezeichnungen(LabelKind::Userfunktion, n); }
};
