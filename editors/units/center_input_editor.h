#pragma once

#include <QDialog>

class AnnouncementTarget;
class CodeList;
class FlagBox;
class SystemModel;

// `KSXZ`: how announcements on the central unit's own center input (100 V or audio) are made. It
// edits image bytes 8980..8986 through their mirror `ksxz_daten`(1..7).
class CenterInputEditor : public QDialog {
    Q_OBJECT
public:
    explicit CenterInputEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void buildWindow();
    void KSXZ_Daten_setzen();
    void daten_uebernehmen();

    SystemModel& model_;
    CodeList* KSX_Prio_;
    FlagBox* pegelerkennung_;
    CodeList* vor_signal_;
    AnnouncementTarget* target_;
    CodeList* Laut_vor_;
    CodeList* Laut_mikro_;
};
