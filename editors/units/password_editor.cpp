/*
 * Lets the user edit the level 2, 3 and 4 passwords and the two parts of the installation ID as
 * DigitField objects over the system image. buildWindow lays out one grid row per password and one
 * shared row for both ID parts, and creates the fields in write order. The constructor then has
 * every field show its stored digits. takeOver asks every field for a problem and writes nothing
 * while any is reported; otherwise it writes all five, closes the window and, when the level-4 box
 * holds digits, passes that text on through a signal.
 */
#include "editors/units/password_editor.h"

#include "core/model/system_model.h"
#include "ui/password_box.h"
#include "ui/user_prompts.h"
#include "ui/window_builder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace {
// This index into fields_ is valid because buildWindow pushes the three passwords first, in the
// order of kPasswords.
constexpr int kLevel4 = 2; // fields_[kLevel4] is the level-4 password

struct StoredNumber {
    const char* caption;
    int firstAddress;
    int digits;
};
// The stored numbers lie back to back: level 2 takes 30880..30883, level 3 starts at 30880 + 4 =
// 30884, and the six digits of level 4 end at 30893.
constexpr StoredNumber kPasswords[] = {
    {"Passwort Ebene 2", 30880, 4},
    {"Passwort Ebene 3", 30884, 4},
    {"Passwort Ebene 4", 30888, 6},
};
constexpr StoredNumber kIdParts[] = {
    {"Anlagen ID (erster Teil)", 30906, 2},
    {"Anlagen ID (zweiter Teil)", 30908, 6},
};
} // namespace

PasswordEditor::PasswordEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    for (const auto& field : fields_)
        field->show(model_.systemdaten);
}

void PasswordEditor::buildWindow() {
    setObjectName(QStringLiteral("frm_passwort"));
    setWindowTitle(QStringLiteral("Passwörter"));
    const WindowBuilder b(*this);

    auto* grid = new QGridLayout;
    const QList<QLineEdit*> passwords = b.labelBoxes(QStringLiteral("txt_passwort"), std::size(kPasswords));
    for (int p = 0; p < passwords.size(); ++p) {
        const StoredNumber& number = kPasswords[p];
        QLabel* caption = b.caption(QString::fromUtf8(number.caption));
        makePasswordBox(*passwords[p]);
        grid->addWidget(caption, p, 0);
        grid->addWidget(passwords[p], p, 1, 1, 3, Qt::AlignLeft);
        fields_.push_back(std::make_unique<DigitField>(*passwords[p], *caption, caption->text(),
                                                       number.firstAddress, number.digits));
    }

    // The ID row sits directly below the last password row, which makes it row 3 here.
    const int idRow = static_cast<int>(passwords.size());
    QLabel* idCaption = b.caption(QStringLiteral("Anlagen ID:"));
    QLabel* dash = b.caption(QStringLiteral("-"));
    QLineEdit* id1 = b.labelBox(QStringLiteral("Anlagen_ID1"));
    QLineEdit* id2 = b.labelBox(QStringLiteral("Anlagen_ID2"));
    grid->addWidget(idCaption, idRow, 0);
    grid->addWidget(id1, idRow, 1);
    grid->addWidget(dash, idRow, 2);
    grid->addWidget(id2, idRow, 3, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    // Both ID parts share one row, so the second part's label is the dash; the caption text comes
    // from kIdParts in both cases.
    fields_.push_back(std::make_unique<DigitField>(*id1, *idCaption, QString::fromUtf8(kIdParts[0].caption),
                                                   kIdParts[0].firstAddress, kIdParts[0].digits));
    fields_.push_back(std::make_unique<DigitField>(*id2, *dash, QString::fromUtf8(kIdParts[1].caption),
                                                   kIdParts[1].firstAddress, kIdParts[1].digits));

    QCheckBox* reveal =
        b.checkBox(QStringLiteral("Check_frm_passwort"), QStringLiteral("Passwörter anzeigen"));
    connect(reveal, &QCheckBox::toggled, this, [this](bool shown) {
        // Only the first three fields are passwords; the two ID parts stay as they are.
        for (std::size_t p = 0; p < std::size(kPasswords); ++p)
            fields_[p]->reveal(shown);
    });

    QPushButton* change = b.button(QStringLiteral("bt_aendern"), QStringLiteral("Übernehmen"));
    QPushButton* cancel = b.button(QStringLiteral("bt_abbruch"), QStringLiteral("Abbruch Schließen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(change);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(reveal);
    layout->addLayout(buttons);

    connect(change, &QPushButton::clicked, this, &PasswordEditor::takeOver);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PasswordEditor::takeOver() {
    // A failed check returns before any write, so one bad box leaves every image byte of this
    // window unchanged.
    for (const auto& field : fields_) {
        if (const QString problem = field->problem(); !problem.isEmpty()) {
            prompts().message(this, problem);
            return;
        }
    }
    for (const auto& field : fields_)
        field->write(model_.systemdaten);
    accept();
    // This is read after accept(); the signal fires only when holdsDigits reports true for the
    // level-4 box.
    const DigitField& level4 = *fields_[kLevel4];
    if (level4.holdsDigits())
        emit level4PasswordTakenOver(level4.text());
}
