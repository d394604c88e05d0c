#pragma once

#include "editors/units/digit_field.h"

#include <QDialog>
#include <memory>
#include <vector>

class SystemModel;

// `frm_passwort`: the operator passwords of the levels 2, 3 and 4 and the two-part installation ID,
// one decimal digit per image byte. Opening it needs no login.
class PasswordEditor : public QDialog {
    Q_OBJECT
public:
    explicit PasswordEditor(SystemModel& model, QWidget* parent = nullptr);

signals:
    // After "Übernehmen": the level-4 password, which the login offers as its code from then on.
    void level4PasswordTakenOver(const QString& password);

private:
    void buildWindow();
    void takeOver();

    SystemModel& model_;
    // In the order they are written: levels 2, 3, 4, ID parts 1, 2.
    std::vector<std::unique_ptr<DigitField>> fields_;
};
