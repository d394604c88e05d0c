#pragma once

#include "core/protocol/protocol_events.h"
#include "core/safety/backups.h"
#include "core/safety/change_tracker.h"
#include "core/safety/safety_folders.h"

#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

class MainWindow;

// What keeps the user's work and the installation's configuration: the changed-data marker in the
// title, a recovery copy while the data is changed, and a backup of every image read from the unit or
// completely written to it. It asks only before "Öffnen" and "Systemdaten lesen"; closing the program
// never asks.
//
// Until useFolders() it only marks changes: tests and the window gallery never write into the user's
// folders.
class SafetyNet : public QObject {
    Q_OBJECT
public:
    // The recovery copy follows a change within this time.
    static constexpr int kRecoveryDelayMs = 2000;

    explicit SafetyNet(MainWindow& window);

    ChangeTracker& changes() { return changes_; }
    const std::optional<SafetyFolders>& folders() const { return folders_; }
    // Keeps backups in folders.backups and, unless another Manager running alongside keeps one, the
    // recovery copy in folders.data.
    void useFolders(const SafetyFolders& folders);

    // At start: a copy left by a run that ended with changed data is offered back. "Nein" moves it
    // into the backups, so that even that answer loses nothing.
    void offerRecovery();

    // After anything that may have changed the data: an editor closed, an answer of the unit.
    void dataMayHaveChanged();
    // Before data is replaced: true when nothing would be lost or the user chose to discard it.
    bool mayDiscardChanges();
    // The data now is what the file at path holds: it was opened from it or saved to it.
    void matchesFile(const QString& path);
    // The window closes ("Beenden" or its close button): the copy is brought up to date at once.
    void windowClosing();

private:
    void onResponse(int code, bool good, bool intoModel);
    void onWriteAllFinished(ProtocolEvents::Outcome outcome);
    void keepBackup(backups::Kind kind, const QDateTime& time);
    void onChangedChanged(bool changed);
    void writeRecoveryCopy();
    void report(const QString& status, const QString& message);
    bool keepsRecoveryCopy() const { return recoveryClaim_ != nullptr; }

    MainWindow& window_;
    ChangeTracker changes_;
    std::optional<SafetyFolders> folders_;
    std::unique_ptr<QLockFile> recoveryClaim_;
    QTimer recoveryTimer_;
    // What the copy on disk holds, so that an unchanged copy is not written again.
    std::optional<SystemImage> copyOnDisk_;
    QString copyOnDiskFile_;
    bool recoveryFailureShown_ = false;
};
