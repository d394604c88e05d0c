#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class SystemModel;

// `Anlagen_Daten`: the six short texts that describe the installation (date, project, object,
// operator, installer and one line without a caption), kept in the image from 9216 on, 16 bytes
// each. "Übernehmen" writes them and leaves the window open.
class InstallationDataEditor : public QDialog {
    Q_OBJECT
public:
    explicit InstallationDataEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void buildWindow();
    void showTexts();
    void takeOver();

    SystemModel& model_;
    QList<QLineEdit*> anl_daten_;
    QStringList written_; // per box, the text that its field holds
};
