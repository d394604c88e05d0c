/*
 * Checks, row by row, that the catalogue's text for a byte address matches the current text of the
 * list the editor window shows for it. The _data slot supplies a window key, bytes to store,
 * choices to make, a list control name and the address. The test slot stores the bytes into a
 * fresh demo installation, unpacks, snapshots the image, opens the window through openers() and
 * sets the choices with EditorDriver. It then compares catalogueEntryAt(address) with that window
 * and list.
 */
#include "core/catalogue/catalogue.h"
#include "core/model/packing.h"
#include "editors/schedules/macro_editor.h"
#include "editors/stations/ksx_editor.h"
#include "editors/stations/ksxfw_editor.h"
#include "editors/stations/zone_selector_window.h"
#include "editors/units/ab_port_editor.h"
#include "editors/units/amp_editor.h"
#include "editors/units/center_input_editor.h"
#include "editors/units/power_editor.h"
#include "editors/units/system_data_editor.h"
#include "support/demo_images.h"
#include "support/editor_driver.h"
#include "support/recording_prompts.h"

#include <QtTest>
#include <functional>
#include <memory>

// The field catalogue names a value with the text the window's own list shows for it: the entry of
// the code, a label, or "n ?" for a code without an entry. Each case stores bytes into the demo
// installation, opens the window on it (choosing a record where it must) and reads one list.
class CatalogueWindowTexts : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the test slot once per row added here.
    void listsShowWhatTheCatalogueSays_data();
    void listsShowWhatTheCatalogueSays();
};

namespace {
using Opener = std::function<std::unique_ptr<QDialog>(SystemModel&)>;

// Builds a window type whose constructor takes only the model.
template <typename Window> Opener opener() {
    return [](SystemModel& model) { return std::make_unique<Window>(model); };
}

// Built once on first call. Keys must equal the windows' object names, since the test checks them
// against entry.window().objectName. A key missing here yields an empty Opener, and calling it
// throws std::bad_function_call.
const QMap<QString, Opener>& openers() {
    static const QMap<QString, Opener> windows = {
        {"AMP", opener<AmpEditor>()},
        {"Power", opener<PowerEditor>()},
        {"KSX200", opener<KsxEditor>()},
        {"KSXFW", opener<KsxfwEditor>()},
        {"frm_systemdaten", opener<SystemDataEditor>()},
        {"KSXZ", opener<CenterInputEditor>()},
        {"ABPORT", opener<AbPortEditor>()},
        {"Makros", opener<MacroEditor>()},
        {"frm_prio_ls",
         [](SystemModel& model) {
             // This window needs a selector kind besides the model, so it cannot use opener().
             return std::make_unique<ZoneSelectorWindow>(model, SelectorWindowKind::ZonePriority);
         }},
    };
    return windows;
}

// Base addresses of the records the rows target; rows add field offsets to them.
constexpr int kUnit1 = 34544;
constexpr int kStation48 = 36880;
constexpr int kStation44 = 36752;
// 43792 + 256 = 44048. The macro rows choose ma_nr=17, so the editor shows the record at this
// address.
constexpr int kMacro17 = 43792 + 16 * 16;
} // namespace

// stored holds {address, value} pairs, chosen holds name=value settings for EditorDriver, and list
// is the object name of the control whose current text is compared.
void CatalogueWindowTexts::listsShowWhatTheCatalogueSays_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Bytes>("stored");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("address");

    // Stores 2 at kUnit1 and reads the GID list for that same address.
    QTest::newRow("AMP type") << "AMP" << Bytes{{kUnit1, 2}} << QStringList() << "GID" << kUnit1;
    QTest::newRow("AMP group on circuit B")
        << "AMP" << Bytes{{kUnit1 + 1, 130}} << QStringList() << "LSID_0" << kUnit1 + 1;
    // 100 has no entry, so both sides must agree on the text for a code without one.
    QTest::newRow("AMP group without entry")
        << "AMP" << Bytes{{kUnit1 + 1, 100}} << QStringList() << "LSID_0" << kUnit1 + 1;
    QTest::newRow("AMP amplifier number")
        << "AMP" << Bytes{{kUnit1 + 6, 70}} << QStringList() << "EV_NR_1" << kUnit1 + 6;
    QTest::newRow("AMP gain") << "AMP" << Bytes{{kUnit1 + 23, 3}} << QStringList() << "EV1_1" << kUnit1 + 23;
    QTest::newRow("AMP zone relay") << "AMP" << Bytes{{kUnit1 + 38, 255}} << QStringList() << "linierel_4"
                                    << kUnit1 + 38;
    QTest::newRow("AMP relay priority")
        << "AMP" << Bytes{{kUnit1 + 44, 99}} << QStringList() << "priorel_2" << kUnit1 + 44;
    QTest::newRow("AMP input card") << "AMP" << Bytes{{kUnit1 + 50, 3}} << QStringList() << "Ein_ID"
                                    << kUnit1 + 50;
    QTest::newRow("AMP music zone") << "AMP" << Bytes{{kUnit1 + 54, 20}} << QStringList() << "MUZone_1"
                                    << kUnit1 + 54;
    QTest::newRow("power type") << "Power" << Bytes{{36608, 5}} << QStringList() << "pu_typ" << 36608;
    QTest::newRow("power battery none")
        << "Power" << Bytes{{36609, 0}} << QStringList() << "RI_Wert" << 36609;
    // The byte at the station's base address differs from row to row (7, 6, 12), and each value is
    // paired with its own lists.
    QTest::newRow("KSX10 macro key") << "KSX200"
                                     << Bytes{{kStation48, 7}, {kStation48 + 16, 4}, {kStation48 + 26, 250}}
                                     << QStringList() << "index_10_0" << kStation48 + 26;
    QTest::newRow("KSX10 function") << "KSX200" << Bytes{{kStation48, 7}, {kStation48 + 17, 9}}
                                    << QStringList() << "funktion_10_1" << kStation48 + 17;
    QTest::newRow("KSX volume") << "KSX200" << Bytes{{kStation48, 6}, {kStation48 + 11, 80}} << QStringList()
                                << "Laut_vor" << kStation48 + 11;
    QTest::newRow("KSX bus without choice") << "KSX200" << Bytes{{kStation48, 6}, {kStation48 + 10, 0}}
                                            << QStringList() << "KSX_BUS" << kStation48 + 10;
    QTest::newRow("KSXU-NET relay function") << "KSX200" << Bytes{{kStation48, 12}, {kStation48 + 13, 120}}
                                             << QStringList() << "UFktRelais_3" << kStation48 + 13;
    QTest::newRow("KSXU-NET input macro") << "KSX200" << Bytes{{kStation48, 12}, {kStation48 + 21, 7}}
                                          << QStringList() << "UMakroEingang_0" << kStation48 + 21;
    QTest::newRow("KSXFW key type without entry") << "KSXFW" << Bytes{{kStation44, 4}, {kStation44 + 12, 3}}
                                                  << QStringList() << "tasten_typ_1" << kStation44 + 12;
    // The key value is read with the key type stored at +12 in place.
    QTest::newRow("KSXFW key value of that type")
        << "KSXFW" << Bytes{{kStation44, 4}, {kStation44 + 12, 3}, {kStation44 + 13, 0}} << QStringList()
        << "tast_wert_1" << kStation44 + 13;
    QTest::newRow("FES evacuation signal") << "KSXFW" << Bytes{{kStation44, 11}, {kStation44 + 9, 2}}
                                           << QStringList() << "raeumungssignal" << kStation44 + 9;
    QTest::newRow("FES alarm area over numbers")
        << "KSXFW" << Bytes{{kStation44, 11}, {kStation44 + 10, 9}, {kStation44 + 11, 4}} << QStringList()
        << "tast_wert_2" << kStation44 + 11;
    QTest::newRow("relay function") << "frm_systemdaten" << Bytes{{8997, 25}} << QStringList()
                                    << "funkrion_relais_0" << 8997;
    QTest::newRow("measuring cycle") << "frm_systemdaten" << Bytes{{8993, 8}} << QStringList()
                                     << "mess_zuklus" << 8993;
    QTest::newRow("fire alarm macro")
        << "frm_systemdaten" << Bytes{{8976, 5}} << QStringList() << "BMZ_makro_0" << 8976;
    QTest::newRow("center input kind 3") << "KSXZ" << Bytes{{8983, 3}} << QStringList() << "LS_Typ" << 8983;
    QTest::newRow("center input zone")
        << "KSXZ" << Bytes{{8983, 1}, {8984, 7}} << QStringList() << "LS_Wert" << 8984;
    QTest::newRow("a/b kind 3 and its group")
        << "ABPORT" << Bytes{{9009, 3}, {9010, 2}} << QStringList() << "LS_Wert" << 9010;
    QTest::newRow("a/b key macro") << "ABPORT" << Bytes{{9015, 3}} << QStringList() << "tast_fkt_1" << 9015;
    // Only the macro rows choose a record, ma_nr=17.
    QTest::newRow("macro action") << "Makros" << Bytes{{kMacro17, 11}} << QStringList{"ma_nr=17"}
                                  << "mak_daten_1" << kMacro17;
    QTest::newRow("macro text of the action") << "Makros" << Bytes{{kMacro17, 11}, {kMacro17 + 2, 4}}
                                              << QStringList{"ma_nr=17"} << "mak_daten_3" << kMacro17 + 2;
    QTest::newRow("macro group as relay value") << "Makros" << Bytes{{kMacro17 + 10, 2}, {kMacro17 + 11, 3}}
                                                << QStringList{"ma_nr=17"} << "mak_daten_12" << kMacro17 + 11;
    QTest::newRow("macro zone volume") << "Makros" << Bytes{{kMacro17, 12}, {kMacro17 + 12, 50}}
                                       << QStringList{"ma_nr=17"} << "mak_daten_13" << kMacro17 + 12;
    QTest::newRow("zone priority") << "frm_prio_ls" << Bytes{{30470, 120}} << QStringList() << "ls_prio_6"
                                   << 30470;
}

void CatalogueWindowTexts::listsShowWhatTheCatalogueSays() {
    QFETCH(QString, window);
    QFETCH(Bytes, stored);
    QFETCH(QStringList, chosen);
    QFETCH(QString, list);
    QFETCH(int, address);

    // A fresh demo copy per row, so bytes stored by one row never reach another.
    SystemModel model = demoInstallation();
    putBytes(model.systemdaten, stored);
    // Called after putBytes, so it works on the stored bytes.
    tabellen_auspacken(model, false);
    // Snapshot taken before the editor opens and before ui.set, so the catalogue reads exactly the
    // bytes the row stored.
    const SystemImage image = model.systemdaten;
    // Declared before the editor, so it outlives it.
    const RecordingPrompts prompts;
    const std::unique_ptr<QDialog> editor = openers().value(window)(model);
    const EditorDriver ui(*editor);
    // Empty for most rows; the macro rows select record 17 here.
    ui.set(chosen);

    const CatalogueEntry& entry = catalogueEntryAt(address);
    // The entry must belong to the same window the row opened.
    QCOMPARE(entry.window().objectName, window);
    QCOMPARE(ui.control(list)->currentText(), entry.text(image));
}

QTEST_MAIN(CatalogueWindowTexts)
#include "catalogue_window_texts_test.moc"
