#pragma once

#include "core/safety/backups.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;
class QUrl;

// `Sicherungen` ("Datei" → "Sicherungen…"): the backups of the backup folder, newest first, with the
// date, the kind, the installation they hold and their file. "Öffnen" loads the chosen one,
// "Vergleichen" compares it with the current data, "Ordner öffnen" shows the folder in the desktop's
// file manager.
class BackupsWindow : public QDialog {
    Q_OBJECT
public:
    using BackupAction = std::function<bool(const QString& path)>;
    using Comparison = std::function<void(const QString& path)>;
    using FolderOpener = std::function<bool(const QUrl& folder)>;

    // open loads a backup and tells whether it did (the window then closes); without compare the
    // button "Vergleichen" stays disabled.
    BackupsWindow(const QString& folder, BackupAction open, Comparison compare, QWidget* parent = nullptr);

    // How "Ordner öffnen" reaches the desktop (QDesktopServices::openUrl unless replaced).
    void setFolderOpener(FolderOpener opener) { openFolder_ = std::move(opener); }

private:
    void buildWindow();
    void fillGrid();
    void followSelection();
    // The chosen backup's path; empty when no row is chosen.
    QString chosenPath() const;
    void openChosen();
    void compareChosen();
    void showFolder();

    QString folder_;
    BackupAction open_;
    Comparison compare_;
    FolderOpener openFolder_;
    std::vector<backups::Backup> found_;

    QTableWidget* grid_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;
};
