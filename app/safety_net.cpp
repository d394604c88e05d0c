#include "app/safety_net.h"

#include "app/main_window.h"
#include "core/files/config_file.h"
#include "core/model/shown_time.h"
#include "core/protocol/frames.h"
#include "core/safety/recovery_copy.h"
#include "ui/user_prompts.h"

#include <QDateTime>

namespace {
const QString kDiscardQuestion =
    QStringLiteral("Die Änderungen sind weder gespeichert noch zur Zentrale geschrieben. Verwerfen?");
} // namespace

SafetyNet::SafetyNet(MainWindow& window)
    : window_(window)
    , changes_(window.model()) {
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(kRecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &SafetyNet::writeRecoveryCopy);
    connect(&changes_, &ChangeTracker::changedChanged, this, &SafetyNet::onChangedChanged);
    ProtocolEvents& events = window.session().events();
    connect(&events, &ProtocolEvents::responseReceived, this, &SafetyNet::onResponse);
    connect(&events, &ProtocolEvents::writeAllFinished, this, &SafetyNet::onWriteAllFinished);
}

void SafetyNet::useFolders(const SafetyFolders& folders) {
    folders_ = folders;
    recoveryClaim_ = recovery_copy::claim(folders.data);
}

void SafetyNet::offerRecovery() {
    if (!keepsRecoveryCopy() || !recovery_copy::exists(folders_->data))
        return;
    std::variant<recovery_copy::Copy, QString> found = recovery_copy::read(folders_->data);
    if (const auto* message = std::get_if<QString>(&found)) {
        prompts().message(&window_, *message);
        return;
    }
    const recovery_copy::Copy& copy = std::get<recovery_copy::Copy>(found);
    const QString question =
        QStringLiteral("Nicht gespeicherte Änderungen vom %1 gefunden. Wiederherstellen?")
            .arg(shownTime(copy.time));
    if (!prompts().askYesNo(&window_, question)) {
        const auto moved = recovery_copy::discardIntoBackups(folders_->data, folders_->backups);
        if (const auto* failure = std::get_if<backups::SaveError>(&moved)) {
            // This run keeps no copy of its own, so that the old one is offered again next time.
            recoveryClaim_.reset();
            prompts().message(&window_, failure->message +
                                            QStringLiteral("\nDie nicht gespeicherten Änderungen werden beim "
                                                           "nächsten Start wieder angeboten."));
        }
        return;
    }
    config_file::Loaded loaded;
    loaded.image = copy.image;
    config_file::apply(window_.model(), loaded);
    window_.setCurrentFile(copy.currentFile);
    // The copy on disk is this data: it is not written again until the data changes.
    copyOnDisk_ = changes_.currentImage();
    copyOnDiskFile_ = copy.currentFile;
    changes_.setBaselineUnknown(copy.origin);
    window_.setMeldung(QStringLiteral("Daten wiederhergestellt."));
}

void SafetyNet::dataMayHaveChanged() {
    if (changes_.check() && !recoveryTimer_.isActive())
        recoveryTimer_.start();
}

bool SafetyNet::mayDiscardChanges() {
    dataMayHaveChanged();
    return !changes_.changed() || prompts().askYesNoDefaultNo(&window_, kDiscardQuestion);
}

void SafetyNet::matchesFile(const QString& path) {
    changes_.setBaseline(DataOrigin::file(path, QDateTime::currentDateTime()));
}

void SafetyNet::windowClosing() {
    dataMayHaveChanged();
    if (changes_.changed())
        writeRecoveryCopy();
}

void SafetyNet::onResponse(int code, bool good, bool intoModel) {
    // A check of the unit read it beside the data held: neither a new baseline nor a backup of them.
    if (!intoModel)
        return;
    if (code != frames::befehl_systemdaten || !good) {
        dataMayHaveChanged();
        return;
    }
    // "Systemdaten lesen" is complete: the switching times came first, if they came at all.
    const QDateTime now = QDateTime::currentDateTime();
    changes_.setBaseline(DataOrigin::readFromUnit(now));
    keepBackup(backups::Kind::Read, now);
}

void SafetyNet::onWriteAllFinished(ProtocolEvents::Outcome outcome) {
    if (outcome != ProtocolEvents::Outcome::Completed) {
        // A sequence cut short has still zeroed the rows it sends as zeros.
        dataMayHaveChanged();
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    changes_.setBaseline(DataOrigin::writtenToUnit(now));
    keepBackup(backups::Kind::Written, now);
}

void SafetyNet::keepBackup(backups::Kind kind, const QDateTime& time) {
    if (!folders_)
        return;
    const std::optional<SystemImage> image = changes_.currentImage();
    if (!image)
        return;
    const auto saved = backups::save(folders_->backups, *image, kind, time);
    if (const auto* failure = std::get_if<backups::SaveError>(&saved))
        report(QStringLiteral("Sicherung nicht gespeichert."), failure->message);
}

void SafetyNet::onChangedChanged(bool changed) {
    window_.setWindowModified(changed);
    if (changed)
        return;
    recoveryTimer_.stop();
    copyOnDisk_.reset();
    if (keepsRecoveryCopy())
        recovery_copy::remove(folders_->data);
}

void SafetyNet::writeRecoveryCopy() {
    recoveryTimer_.stop();
    if (!keepsRecoveryCopy() || !changes_.changed())
        return;
    const std::optional<SystemImage> image = changes_.currentImage();
    if (!image || (copyOnDisk_ && *copyOnDisk_ == *image && copyOnDiskFile_ == window_.currentFile()))
        return;
    recovery_copy::Copy copy;
    copy.image = *image;
    copy.currentFile = window_.currentFile();
    copy.origin = changes_.origin();
    copy.time = QDateTime::currentDateTime();
    if (const std::optional<QString> failure = recovery_copy::write(folders_->data, copy)) {
        // Said once a run: the copy is tried again after every change.
        if (!recoveryFailureShown_)
            report(QStringLiteral("Wiederherstellungskopie nicht gespeichert."), *failure);
        recoveryFailureShown_ = true;
        return;
    }
    copyOnDisk_ = image;
    copyOnDiskFile_ = copy.currentFile;
}

void SafetyNet::report(const QString& status, const QString& message) {
    window_.setMeldung(status);
    // After the answer or the step that called here has been dealt with, not in the middle of it.
    MainWindow* window = &window_;
    QTimer::singleShot(0, window, [window, message] { prompts().message(window, message); });
}
