/*
 * Creates every control of the system data window, arranges them and returns the pointers in a
 * SystemDataControls. createControls fills all the pointers first, and the layout helpers only
 * place controls they find there, so it must run before them. The window is stacked as follows: a
 * top row with title, ID and version; three columns (inputs, keys and measurement; option boxes;
 * switched-off groups and amplifier); the relay block; and a bottom row with pilot level, audio
 * delay and the buttons. Some controls are created but hidden, so they still carry their bytes
 * through show and take-over.
 */
#include "editors/units/system_data_controls.h"
#include "ui/flag_box.h"

#include "core/catalogue/unit_lists.h"
#include "core/model/system_model.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each relay gets one column of mode, function and pulse controls.
constexpr int kRelays = 8;
// Only CU_Bytes 0..4 get a caption and stay visible.
constexpr int kShownOptions = 5;

void createControls(const WindowBuilder& b, const SystemModel& model, SystemDataControls& c) {
    // With position coding a list's code is its entry index; the bytes list holds 0..255, so there
    // the index equals the shown number.
    const ListCoding position = ListCoding::position();
    const QStringList macros =
        labelEntries(model.bezeichnungen, LabelKind::Makro, 1, 255, unit_lists::noSystemMacro());
    const QStringList bytes = numberEntries(0, 255);

    c.anlage_ID = b.list(QStringLiteral("anlage_ID"), position, numberEntries(0, 9), 3);
    c.LB_Version = b.namedCaption(QStringLiteral("LB_Version"), QString());
    c.BMZ_makro = b.lists(QStringLiteral("BMZ_makro"), 2, position, macros, WindowBuilder::kLabelChars);
    c.BMZ_entprell = b.lists(QStringLiteral("BMZ_entprell"), 2, position, bytes, 4);
    c.Benutzer_fkt = b.lists(QStringLiteral("Benutzer_fkt"), 3, position, macros, WindowBuilder::kLabelChars);
    c.mess_zuklus = b.list(QStringLiteral("mess_zuklus"), ListCoding::positionPlusOne(),
                           unit_lists::measurementCycles(), 7);
    c.mess_start = b.list(QStringLiteral("mess_start"), position, numberEntries(0, 23), 7);
    // All eight boxes exist, so every bit of the option byte has one, visible or not.
    c.CU_Bytes = b.checkBoxes(QStringLiteral("CU_Bytes"), 8);
    for (int k = 0; k < kShownOptions; ++k)
        c.CU_Bytes[k]->setText(unit_lists::options()[k]);
    for (int k = kShownOptions; k < 8; ++k)
        c.CU_Bytes[k]->hide();
    // This box is made directly with the window as parent rather than through the builder, and it
    // is hidden at once.
    c.zeiten_sperren =
        new FlagBox(QStringLiteral("zeiten_sperren"), QStringLiteral("Schaltzeiten sperren"), &b.window());
    c.zeiten_sperren->hide();
    c.abschaltung = b.checkBoxes(QStringLiteral("abschaltung"), 8);
    for (int k = 0; k < 8; ++k)
        c.abschaltung[k]->setText(unit_lists::switchedOffGroups()[k]);
    // The entries run from 0 to 64, 65 in all.
    c.abschaltung_ev = b.list(QStringLiteral("abschaltung_ev"), position, numberEntries(0, 64), 4);
    c.modus_relais = b.lists(QStringLiteral("modus_relais"), kRelays, position, unit_lists::relayKinds(), 9);
    c.funkrion_relais =
        b.lists(QStringLiteral("funkrion_relais"), kRelays, position, unit_lists::relayFunctions(), 11);
    // Eight columns leave too little room for the longest functions: the tooltip names them whole.
    for (CodeList* function : c.funkrion_relais)
        QObject::connect(function, &QComboBox::currentTextChanged, function, &QWidget::setToolTip);
    c.takt = b.checkBoxes(QStringLiteral("takt"), kRelays);
    // The entries 55..72 match the range that showImage keeps the stored pilot level in.
    c.txt_pilotton =
        b.list(QStringLiteral("txt_pilotton"), ListCoding::numberShown(), numberEntries(55, 72), 4);
    c.NF_verzoegerung = b.list(QStringLiteral("NF_verzoegerung"), position, bytes, 4);
    c.daten_uebernehmen = b.button(QStringLiteral("daten_uebernehmen"), QStringLiteral("Übernehmen"));
    c.ksx_abbruch = b.button(QStringLiteral("ksx_abbruch"), QStringLiteral("Abbruch Schließen"));
}

// Rows of a caption and one control each, under an optional heading row.
QGroupBox* captionedFrame(const WindowBuilder& b, const QString& name, const QString& caption,
                          const QStringList& rowCaptions, const QList<QList<QWidget*>>& rows,
                          const QList<QLabel*>& headings = {}) {
    // Row 0 holds only headings, from column 1 on. Row r of rows goes to grid row r + 1 with
    // rowCaptions[r] in column 0, so rowCaptions needs at least rows.size() entries.
    QGroupBox* box = b.frame(name, caption);
    auto* grid = new QGridLayout(box);
    for (int column = 0; column < headings.size(); ++column)
        grid->addWidget(headings[column], 0, column + 1);
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(b.caption(rowCaptions[row]), row + 1, 0);
        for (int column = 0; column < rows[row].size(); ++column)
            grid->addWidget(rows[row][column], row + 1, column + 1);
    }
    // Column 1 takes the spare width, so the first control of each row grows.
    grid->setColumnStretch(1, 1);
    return box;
}

QVBoxLayout* leftColumn(const WindowBuilder& b, SystemDataControls& c) {
    QLabel* debounceHeading = b.caption(QStringLiteral("Entprell Zeit"));
    // These are hidden but still placed, so the debounce lists keep their grid cells and their
    // bytes are read and written as usual.
    debounceHeading->hide();
    for (CodeList* debounce : c.BMZ_entprell)
        debounce->hide();
    auto* column = new QVBoxLayout;
    // For example, the BMZ frame has two rows of macro and debounce list, with Makro above column
    // 1 and the hidden debounce heading above column 2.
    column->addWidget(captionedFrame(
        b, QStringLiteral("BMZ"), QStringLiteral("BMZ Schnittstelle"), unit_lists::fireAlarmInputs(),
        {{c.BMZ_makro[0], c.BMZ_entprell[0]}, {c.BMZ_makro[1], c.BMZ_entprell[1]}},
        {b.caption(QStringLiteral("Makro")), debounceHeading}));
    column->addWidget(captionedFrame(b, QStringLiteral("User"), QStringLiteral("User-Funktionen"),
                                     unit_lists::userFunctionKeys(),
                                     {{c.Benutzer_fkt[0]}, {c.Benutzer_fkt[1]}, {c.Benutzer_fkt[2]}},
                                     {b.caption(QStringLiteral("Makro"))}));
    column->addWidget(captionedFrame(b, QStringLiteral("Impedanz"), QStringLiteral("Impedanzmessung"),
                                     unit_lists::measurementSettings(), {{c.mess_zuklus}, {c.mess_start}}));
    column->addStretch();
    return column;
}

QGroupBox* checkBoxFrame(const WindowBuilder& b, const QString& name, const QString& caption,
                         const QList<QCheckBox*>& boxes) {
    QGroupBox* box = b.frame(name, caption);
    auto* column = new QVBoxLayout(box);
    // Hidden boxes, such as CU_Bytes 5..7, take no room in a Qt layout.
    for (QCheckBox* check : boxes)
        column->addWidget(check);
    // The stretch below keeps the boxes together at the top.
    column->addStretch();
    return box;
}

QVBoxLayout* rightColumn(const WindowBuilder& b, SystemDataControls& c) {
    auto* amplifier = new QHBoxLayout;
    amplifier->addWidget(b.caption(QStringLiteral("Verstärker")));
    amplifier->addWidget(c.abschaltung_ev);
    amplifier->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(
        checkBoxFrame(b, QStringLiteral("Abschaltung"), QStringLiteral("Abschaltung"), c.abschaltung));
    column->addLayout(amplifier);
    column->addStretch();
    return column;
}

QGroupBox* relayBlock(const WindowBuilder& b, SystemDataControls& c) {
    // This frame has no caption; the row captions inside label it.
    QGroupBox* box = b.frame(QStringLiteral("Steuerrelais"), QString());
    auto* grid = new QGridLayout(box);
    grid->addWidget(b.caption(QStringLiteral("Steuerrelais")), 0, 0);
    grid->addWidget(b.caption(QStringLiteral("Art")), 1, 0);
    grid->addWidget(b.caption(QStringLiteral("Funktion")), 2, 0);
    grid->addWidget(b.caption(QStringLiteral("getaktet")), 3, 0);
    // Relay k sits in column k + 1, under the heading "- k + 1 -", so column 0 stays free for the
    // row captions.
    for (int k = 0; k < kRelays; ++k) {
        grid->addWidget(b.caption(QStringLiteral("- %1 -").arg(k + 1)), 0, k + 1, Qt::AlignHCenter);
        grid->addWidget(c.modus_relais[k], 1, k + 1);
        grid->addWidget(c.funkrion_relais[k], 2, k + 1);
        grid->addWidget(c.takt[k], 3, k + 1, Qt::AlignHCenter);
    }
    return box;
}

QHBoxLayout* topRow(const WindowBuilder& b, SystemDataControls& c) {
    auto* row = new QHBoxLayout;
    row->addWidget(b.title(QStringLiteral("Control Unit - Systemdaten")));
    row->addSpacing(24);
    row->addWidget(b.caption(QStringLiteral("Anlagen ID :")));
    row->addWidget(c.anlage_ID);
    row->addSpacing(24);
    row->addWidget(c.LB_Version);
    row->addStretch();
    return row;
}

QHBoxLayout* bottomRow(const WindowBuilder& b, SystemDataControls& c) {
    auto* row = new QHBoxLayout;
    row->addWidget(b.caption(QStringLiteral("Pilottonpegel")));
    row->addWidget(c.txt_pilotton);
    row->addSpacing(24);
    row->addWidget(b.caption(QStringLiteral("NF Verzögerung")));
    row->addWidget(c.NF_verzoegerung);
    row->addStretch();
    // Cancel sits left of Übernehmen, and the stretch pushes both to the right edge.
    row->addWidget(c.ksx_abbruch);
    row->addWidget(c.daten_uebernehmen);
    return row;
}
} // namespace

SystemDataControls buildSystemDataWindow(QDialog& window, const SystemModel& model) {
    window.setObjectName(QStringLiteral("frm_systemdaten"));
    window.setWindowTitle(QStringLiteral("Systemdaten"));
    const WindowBuilder b(window);
    // The struct is value-initialised, so every pointer is null until createControls sets it.
    SystemDataControls c{};
    createControls(b, model, c);

    auto* options = new QVBoxLayout;
    options->addWidget(
        checkBoxFrame(b, QStringLiteral("Zusatz"), QStringLiteral("Zusatz Funktionen"), c.CU_Bytes));
    options->addWidget(c.zeiten_sperren);
    options->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn(b, c));
    columns->addLayout(options);
    columns->addLayout(rightColumn(b, c));

    // Giving the window this layout makes it the parent of every widget placed in it.
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(topRow(b, c));
    layout->addLayout(columns);
    layout->addWidget(relayBlock(b, c));
    layout->addLayout(bottomRow(b, c));
    return c;
}
