#pragma once

#include <QDialog>
#include <QList>

class AnnouncementTarget;
class CodeList;
class SystemModel;
class TypedEntryGuard;

// `ABPORT`: the analogue telephone interface of the central unit: the announcement made with key 0,
// the macros of keys 1..9 and the three-digit access code, in image bytes 8988..8990 and
// 9008..9022.
class AbPortEditor : public QDialog {
    Q_OBJECT
public:
    explicit AbPortEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void buildWindow();
    void showImage();
    void daten_uebernehmen();

    SystemModel& model_;
    QList<CodeList*> code_;
    QList<TypedEntryGuard*> codeGuards_;
    CodeList* abport_Prio_;
    AnnouncementTarget* target_;
    CodeList* vor_signal_;
    CodeList* Laut_vor_;
    CodeList* Laut_ab_;
    QList<CodeList*> tast_fkt_; // keys 1..9; the hidden tenth row ("sprechen") is never stored
};
