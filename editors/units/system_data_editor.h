#pragma once

#include "editors/units/system_data_controls.h"

#include <QDialog>

class SystemModel;
class TypedEntryGuard;

// `frm_systemdaten`: the settings of the central unit itself (installation ID, fire-alarm panel
// inputs, user-function keys, options, what is switched off, impedance measurement, the eight control
// relays, pilot-tone level, audio delay), directly in image bytes 8965..9007 and 30900.
class SystemDataEditor : public QDialog {
    Q_OBJECT
public:
    explicit SystemDataEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    // The lists that store their code in one image byte each, with that byte's address.
    QList<std::pair<int, CodeList*>> addressedLists() const;
    void showImage();
    void daten_uebernehmen();

    SystemModel& model_;
    SystemDataControls c_;
    QList<TypedEntryGuard*> guards_;
};
