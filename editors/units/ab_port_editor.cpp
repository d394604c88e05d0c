/*
 * Edits the a/b telephone port bytes of systemdaten in one dialog. The constructor runs
 * buildWindow first and then showImage, because showImage reads into the controls buildWindow
 * creates. daten_uebernehmen writes the same addresses back through TakeOverSteps, then accepts.
 * The addresses are three code digits at 8988..8990, six announcement bytes at 9008..9013 and nine
 * key macros at 9014..9022.
 */
#include "editors/units/ab_port_editor.h"

#include "core/catalogue/unit_lists.h"
#include "core/model/system_model.h"
#include "editors/units/announcement_target.h"
#include "ui/code_list.h"
#include "ui/control_array.h"
#include "ui/list_entries.h"
#include "ui/take_over_steps.h"
#include "ui/typed_entry_guard.h"
#include "ui/window_builder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Code digit k lives at 8988 + k, so the digits occupy 8988..8990.
constexpr int kCodeFirst = 8988;
constexpr int kCodeDigits = 3;
constexpr int kPriority = 9008;
constexpr int kKind = 9009;
constexpr int kValue = 9010;
constexpr int kChime = 9011;
constexpr int kChimeVolume = 9012;
constexpr int kAnnouncementVolume = 9013;
// Key k (1..9) is stored at 9013 + k, so the keys occupy 9014..9022.
constexpr int kKeysFirst = 9014;
constexpr int kKeys = 9;
constexpr int kGroup = 2;
} // namespace

AbPortEditor::AbPortEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    showImage();
}

void AbPortEditor::buildWindow() {
    setObjectName(QStringLiteral("ABPORT"));
    setWindowTitle(QStringLiteral("ab-Port"));
    const WindowBuilder b(*this);
    // Both volume lists share the 73 entries 0..72.
    const QStringList volumes = numberEntries(0, 72);
    const QString& none = unit_lists::noneAtAbPort();

    // Three digit lists 0..9. Each gets a TypedEntryGuard that daten_uebernehmen settles before
    // storing anything.
    code_ = b.lists(QStringLiteral("code"), kCodeDigits, ListCoding::position(), numberEntries(0, 9), 2);
    for (CodeList* digit : code_)
        codeGuards_ << new TypedEntryGuard(*digit);
    abport_Prio_ =
        b.list(QStringLiteral("abport_Prio"), ListCoding::positionPlusOne(), numberEntries(1, 99), 4);
    // A stored 3 is a group.
    target_ = new AnnouncementTarget(b, model_, none, kGroup);
    // Chime: MP3 labels 1..99 after the none entry.
    vor_signal_ =
        b.list(QStringLiteral("vor_signal"), ListCoding::position(),
               labelEntries(model_.bezeichnungen, LabelKind::Mp3, 1, 99, none), WindowBuilder::kLabelChars);
    Laut_vor_ = b.list(QStringLiteral("Laut_vor"), ListCoding::position(), volumes, 4);
    Laut_ab_ = b.list(QStringLiteral("Laut_ab"), ListCoding::position(), volumes, 4);
    // Nine key lists offering macro labels 1..255 after the none entry.
    tast_fkt_ = b.lists(QStringLiteral("tast_fkt"), kKeys, ListCoding::position(),
                        labelEntries(model_.bezeichnungen, LabelKind::Makro, 1, 255, none),
                        WindowBuilder::kLabelChars);
    // Key 0 speaks; its row exists only to say so and stays hidden.
    CodeList* speak = b.list(elementName(QStringLiteral("tast_fkt"), kKeys), ListCoding::position(),
                             {QStringLiteral("sprechen")}, WindowBuilder::kLabelChars);
    speak->choose(0);
    // (i + 1) % 10 numbers the ten captions "Taste 1".."Taste 9" for i = 0..8 and "Taste 0" for i
    // = 9, the hidden speak row.
    const QList<QLabel*> lbl_taste = makeControlArray(QStringLiteral("lbl_taste"), kKeys + 1, [&](int i) {
        return b.caption(QStringLiteral("Taste ") + QString::number((i + 1) % (kKeys + 1)));
    });

    QGroupBox* announcement =
        b.frame(QStringLiteral("Durchsage"), QStringLiteral("Duchsage (Taste 0)"), this);
    auto* announcementGrid = new QGridLayout(announcement);
    // Each call appends a caption and its control on a new row below the previous one.
    const auto addRow = [&](const char* text, QWidget* control) {
        const int row = announcementGrid->rowCount();
        announcementGrid->addWidget(b.caption(QString::fromUtf8(text)), row, 0);
        announcementGrid->addWidget(control, row, 1);
    };
    addRow("Priorität:", abport_Prio_);
    addRow("LS Typ :", &target_->kindList());
    addRow("LS Wert :", &target_->valueList());
    addRow("Auswahl Vorsignal (MP3):", vor_signal_);
    addRow("Lautstärke Vorsignal :", Laut_vor_);
    addRow("Lautstärke Durchsage :", Laut_ab_);

    QGroupBox* code = b.frame(QStringLiteral("Code"), QStringLiteral("Code"), this);
    code->setToolTip(QStringLiteral("muß in den Systemdaten aktiviert werden"));
    auto* codeRow = new QHBoxLayout(code);
    for (CodeList* digit : code_)
        codeRow->addWidget(digit);
    codeRow->addStretch();

    QGroupBox* keys =
        b.frame(QStringLiteral("Tasten"), QStringLiteral("Zuordung  Makros Telefontasten"), this);
    auto* keyGrid = new QGridLayout(keys);
    // Row i holds caption i and key list i; row 9 holds the speak list instead.
    for (int i = 0; i <= kKeys; ++i) {
        keyGrid->addWidget(lbl_taste[i], i, 0);
        keyGrid->addWidget(i < kKeys ? tast_fkt_[i] : speak, i, 1);
    }
    lbl_taste[kKeys]->hide();
    speak->hide();

    QPushButton* takeOver = b.button(QStringLiteral("daten_uebernehmen"), QStringLiteral("Übernehmen"));
    QPushButton* cancel = b.button(QStringLiteral("ab_abbruch"), QStringLiteral("Abbruch Schließen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(takeOver);

    auto* left = new QVBoxLayout;
    left->addWidget(announcement);
    left->addWidget(code);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    // The key frame stays at the top of its column instead of stretching to the height of the left
    // column.
    columns->addWidget(keys, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(b.title(QStringLiteral("a/b - Port Analoge Telefonschnittstelle")));
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(takeOver, &QPushButton::clicked, this, &AbPortEditor::daten_uebernehmen);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AbPortEditor::showImage() {
    const SystemImage& image = model_.systemdaten;
    abport_Prio_->showCode(image(kPriority));
    // The target takes kind and value together, since the value list depends on the kind.
    target_->show(image(kKind), image(kValue));
    vor_signal_->showCode(image(kChime));
    Laut_vor_->showCode(image(kChimeVolume));
    Laut_ab_->showCode(image(kAnnouncementVolume));
    for (int i = 0; i < kKeys; ++i)
        tast_fkt_[i]->showCode(image(kKeysFirst + i));
    for (int k = 0; k < kCodeDigits; ++k)
        code_[k]->showCode(image(kCodeFirst + k));
}

void AbPortEditor::daten_uebernehmen() {
    // all_of stops at the first guard whose settle fails. Nothing is then stored and the window
    // stays open.
    if (!std::all_of(codeGuards_.begin(), codeGuards_.end(),
                     [](TypedEntryGuard* guard) { return guard->settle(); }))
        return;
    SystemImage& image = model_.systemdaten;
    // Each store hands the image byte by reference together with the list's code, in the same
    // address order showImage reads them.
    TakeOverSteps steps(*this, QStringLiteral("ab-Port - Daten prüfen"));
    steps.store(image(kPriority), abport_Prio_->code());
    steps.store(image(kKind), target_->kind());
    steps.store(image(kValue), target_->value());
    steps.store(image(kChime), vor_signal_->code());
    steps.store(image(kChimeVolume), Laut_vor_->code());
    steps.store(image(kAnnouncementVolume), Laut_ab_->code());
    for (int i = 0; i < kKeys; ++i)
        steps.store(image(kKeysFirst + i), tast_fkt_[i]->code());
    for (int k = 0; k < kCodeDigits; ++k)
        steps.store(image(kCodeFirst + k), code_[k]->code());
    // Closes the dialog once every store has run.
    accept();
}
