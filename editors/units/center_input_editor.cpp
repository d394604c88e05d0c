/*
 * Edits the seven center-input bytes of the image through the mirror `ksxz_daten`. On opening,
 * KSXZ_Daten_setzen copies image bytes 8980..8986 into mirror entries 1..7 and shows each in its
 * control. daten_uebernehmen stores each control's value into its mirror entry, copies the mirror
 * back into the image and closes the dialog as accepted. Cancel rejects without touching the
 * mirror or the image.
 */
#include "editors/units/center_input_editor.h"

#include "core/catalogue/unit_lists.h"
#include "core/model/system_model.h"
#include "editors/units/announcement_target.h"
#include "ui/code_list.h"
#include "ui/flag_box.h"
#include "ui/list_entries.h"
#include "ui/take_over_steps.h"
#include "ui/window_builder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMirroredFirst = 8980; // ksxz_daten(i) mirrors image byte 8979 + i
constexpr int kMirrored = 7;
constexpr int kAllCall = 4;

// Maps mirror index i (1..7) to its image byte: i = 1 is 8980, i = 7 is 8986.
std::uint8_t& mirrored(SystemModel& model, int i) {
    return model.systemdaten(kMirroredFirst - 1 + i);
}
} // namespace

CenterInputEditor::CenterInputEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    KSXZ_Daten_setzen();
}

void CenterInputEditor::buildWindow() {
    setObjectName(QStringLiteral("KSXZ"));
    const QString caption = QStringLiteral("Center Eingang - 100V / NF");
    setWindowTitle(caption);
    const WindowBuilder b(*this);
    const QStringList volumes = numberEntries(0, 72);
    // Priority 1..99 stored as position plus one, so the first entry stores 1.
    KSX_Prio_ = b.list(QStringLiteral("KSX_Prio"), ListCoding::positionPlusOne(), numberEntries(1, 99), 4);
    pegelerkennung_ = new FlagBox(QStringLiteral("pegelerkennung"), QStringLiteral("Pegelerkennung"), this);
    const QString& none = unit_lists::noneInCenterInput();
    vor_signal_ =
        b.list(QStringLiteral("vor_signal"), ListCoding::position(),
               labelEntries(model_.bezeichnungen, LabelKind::Mp3, 1, 99, none), WindowBuilder::kLabelChars);
    // A stored 3 is an all-call.
    target_ = new AnnouncementTarget(b, model_, none, kAllCall);
    // The volumes 0..72 are coded by position, so position and stored volume agree.
    Laut_vor_ = b.list(QStringLiteral("Laut_vor"), ListCoding::position(), volumes, 4);
    Laut_mikro_ = b.list(QStringLiteral("Laut_mikro"), ListCoding::position(), volumes, 4);

    auto* grid = new QGridLayout;
    const auto addRow = [&](const char* text, QWidget* control) {
        const int row = grid->rowCount();
        grid->addWidget(b.caption(QString::fromUtf8(text)), row, 0);
        grid->addWidget(control, row, 1);
    };
    addRow("Priorität :", KSX_Prio_);
    // The level detection box sits in the control column on a row of its own, without a caption.
    grid->addWidget(pegelerkennung_, grid->rowCount(), 1);
    addRow("Auswahl Vorsignal :", vor_signal_);
    addRow("LS Typ :", &target_->kindList());
    addRow("LS Wert :", &target_->valueList());
    // The names of the two volume lists are crossed with their captions: `Laut_vor` is the
    // microphone's volume and `Laut_mikro` the chime's, as the stored bytes are.
    addRow("Lautstärke Mikro :", Laut_vor_);
    addRow("Lautstärke Vorsignal :", Laut_mikro_);
    grid->setColumnStretch(1, 1);

    QPushButton* takeOver = b.button(QStringLiteral("daten_uebernehmen"), QStringLiteral("Übernehmen"));
    QPushButton* cancel = b.button(QStringLiteral("ksx_abbruch"), QStringLiteral("Abbruch Schließen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(takeOver);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(b.title(caption));
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(takeOver, &QPushButton::clicked, this, &CenterInputEditor::daten_uebernehmen);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The mirror is refreshed from the image before showing, so the window always starts from the
// image's bytes.
void CenterInputEditor::KSXZ_Daten_setzen() {
    auto& d = model_.ksxz_daten;
    for (int i = 1; i <= kMirrored; ++i)
        d(i) = mirrored(model_, i);
    KSX_Prio_->showCode(d(1));
    pegelerkennung_->showFlag(d(2));
    vor_signal_->showCode(d(3));
    // Kind in byte 4, value in byte 5.
    target_->show(d(4), d(5));
    Laut_vor_->showCode(d(6));
    Laut_mikro_->showCode(d(7));
}

void CenterInputEditor::daten_uebernehmen() {
    auto& d = model_.ksxz_daten;
    // Each control's value goes into its mirror entry, in the same order as the bytes.
    TakeOverSteps steps(*this, QStringLiteral("Center Eingang - Daten prüfen"));
    steps.store(d(1), KSX_Prio_->code());
    steps.store(d(2), pegelerkennung_->flag());
    steps.store(d(3), vor_signal_->code());
    steps.store(d(4), target_->kind());
    steps.store(d(5), target_->value());
    steps.store(d(6), Laut_vor_->code());
    steps.store(d(7), Laut_mikro_->code());
    // The image is written only after all seven mirror entries are stored.
    for (int i = 1; i <= kMirrored; ++i)
        mirrored(model_, i) = d(i);
    accept();
}
