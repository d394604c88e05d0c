/*
 * Shows six 16-byte text fields starting at image address 9216 in six boxes and writes changed
 * ones back. showTexts decodes each field's non-zero bytes as cp1252 and remembers what each box
 * then holds; takeOver rewrites only fields whose box text differs from that, so an untouched
 * field keeps its bytes, 0 bytes included. The dialog stays open after taking over; the close
 * button rejects.
 */
#include "editors/units/installation_data_editor.h"

#include "core/model/cp1252.h"
#include "core/model/system_model.h"
#include "ui/window_builder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kFirstAddress = 9216;
constexpr int kFields = 6;
constexpr int kFieldBytes = 16;

struct FieldTexts {
    const char* caption;
    const char* toolTip;
};
// The sixth line has neither caption nor tooltip.
constexpr FieldTexts kFieldTexts[kFields] = {
    {"Datum:", "Bitte Datum eingeben"},
    {"Anlage/Projekt:", "Bitte Anlagen oder Projektnummer eingeben"},
    {"Objekt:", "Bitte Objekt eingeben"},
    {"Betreiber:", "Bitte Betreiber eingeben"},
    {"Errichter:", "Bitte Errichter eingeben"},
    {"", ""},
};

// Field k starts 16 bytes after field k - 1: k = 2 starts at 9216 + 32 = 9248 and runs to 9263.
int fieldAddress(int k) {
    return kFirstAddress + kFieldBytes * k;
}
} // namespace

InstallationDataEditor::InstallationDataEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    showTexts();
}

void InstallationDataEditor::buildWindow() {
    setObjectName(QStringLiteral("Anlagen_Daten"));
    setWindowTitle(QStringLiteral("Anlagendaten"));
    const WindowBuilder b(*this);
    anl_daten_ = b.labelBoxes(QStringLiteral("anl_daten"), kFields, kFieldBytes);

    auto* fields = new QGridLayout;
    for (int k = 0; k < kFields; ++k) {
        anl_daten_[k]->setToolTip(QString::fromUtf8(kFieldTexts[k].toolTip));
        // Wide enough for the 16 characters of a field plus room for ten more.
        anl_daten_[k]->setMinimumWidth(fontMetrics().averageCharWidth() * (kFieldBytes + 10));
        fields->addWidget(b.caption(QString::fromUtf8(kFieldTexts[k].caption)), k, 0);
        fields->addWidget(anl_daten_[k], k, 1);
    }

    QPushButton* takeOver = b.button(QStringLiteral("bt_uebernehmen"), QStringLiteral("Übernehmen"));
    QPushButton* close = b.button(QStringLiteral("bt_close"), QStringLiteral("Abbruch / Schliessen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(takeOver);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(takeOver, &QPushButton::clicked, this, &InstallationDataEditor::takeOver);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void InstallationDataEditor::showTexts() {
    written_.clear();
    for (int k = 0; k < kFields; ++k) {
        QString text;
        for (int i = 0; i < kFieldBytes; ++i)
            if (const std::uint8_t byte = model_.systemdaten(fieldAddress(k) + i))
                text += cp1252::toChar(byte);
        anl_daten_[k]->setText(text);
        // The box's own text is kept, so the later comparison is against what the box gives back.
        written_ << anl_daten_[k]->text();
    }
}

void InstallationDataEditor::takeOver() {
    for (int k = 0; k < kFields; ++k) {
        const QString text = anl_daten_[k]->text();
        // The box leaves out 0 bytes wherever they stand; writing its text back would move the
        // characters after a 0 byte inside the field. A text as it stands in the field stays as it is.
        if (text == written_[k])
            continue;
        for (int i = 0; i < kFieldBytes; ++i)
            model_.systemdaten(fieldAddress(k) + i) = i < text.size() ? cp1252::fromChar(text.at(i)) : 0;
        // A second take-over without a new edit then leaves the field alone.
        written_[k] = text;
    }
}
