/*
 * Carries out each command that needs the unit once the link is open. It picks the handler by
 * command, runs the transfer through UnitLink while a TransferProgress counts the bytes moved
 * since the start, then saves or prints what was read and reports one line on the console. Reading
 * commands go through requested, which waits for every answer code; sending commands go through
 * singleTransfer and wait for one acknowledgement; write-all runs the whole sequence and may be
 * followed by a verify. Each handler returns the first failing status unchanged, and the message
 * for it is already on the console.
 */
#include "cli/unit_commands.h"

#include "cli/backup_commands.h"
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/compare_commands.h"
#include "cli/console.h"
#include "cli/input_files.h"
#include "cli/metered_serial_device.h"
#include "cli/output_file.h"
#include "cli/table_output.h"
#include "cli/transfer_progress.h"
#include "cli/transfer_sizes.h"
#include "cli/unit_link.h"
#include "core/decoding/circuit_table.h"
#include "core/decoding/logbook_decoder.h"
#include "core/files/config_file.h"
#include "core/files/logbook_file.h"
#include "core/files/whole_file.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"

#include <QDateTime>

namespace {
// Any save error counts as bad input, not as a unit or port failure; the message gives the error
// number and its reason.
ExitStatus reportSaveFailure(Console& console, const FileSaveError& failure) {
    console.report(QStringLiteral("Datei speichern. Fehler Nr.: %1\n%2")
                       .arg(failure.number)
                       .arg(saveErrorReason(failure)));
    return ExitStatus::BadInput;
}

ExitStatus succeeded(Console& console, const QString& text) {
    console.report(text);
    return ExitStatus::Success;
}

// Progress of a transfer whose bytes come in.
std::unique_ptr<TransferProgress> receiving(UnitLink& link, CliContext& context, const QString& label,
                                            qint64 total) {
    // The counter is read now, so the progress counts only bytes arriving after this call; link is
    // captured by reference and must outlive the progress.
    const qint64 before = link.device().bytesReceived();
    return std::make_unique<TransferProgress>(
        context.console, context.timeline, label, total,
        [&link, before] { return link.device().bytesReceived() - before; });
}

// Progress of a transfer whose bytes go out.
std::unique_ptr<TransferProgress> sending(UnitLink& link, CliContext& context, const QString& label,
                                          qint64 total) {
    // Same baseline as for receiving, taken on the bytes sent.
    const qint64 before = link.device().bytesSent();
    return std::make_unique<TransferProgress>(context.console, context.timeline, label, total,
                                              [&link, before] { return link.device().bytesSent() - before; });
}

ExitStatus readAll(const Invocation& invocation, UnitLink& link, SystemModel& model, CliContext& context) {
    // The answer must bring both the switching times and the system data with good checksums.
    const ExitStatus status =
        requested(link, context, QStringLiteral("Systemdaten lesen"), transfer_sizes::readAll(),
                  [](Transfers& transfers) { return transfers.readAll(); },
                  {frames::befehl_gongzeiten, frames::befehl_systemdaten});
    if (status != ExitStatus::Success)
        return status;
    // The backup first: should the named file fail at the end, the read is not lost.
    if (invocation.backup)
        keepBackup(model, backups::Kind::Read, context.backupFolder, context.console);
    // config_file::save reports either a PackError, whose own message is shown, or a
    // FileSaveError; both end as bad input. The file is finished only after a successful save.
    const OutputFile output(invocation.file);
    if (const std::optional<config_file::SaveFailure> failure = config_file::save(model, output.savePath())) {
        if (const auto* packError = std::get_if<PackError>(&*failure)) {
            context.console.report(packError->message());
            return ExitStatus::BadInput;
        }
        return reportSaveFailure(context.console, std::get<FileSaveError>(*failure));
    }
    if (const std::optional<FileSaveError> failure = output.finish())
        return reportSaveFailure(context.console, *failure);
    return succeeded(
        context.console,
        QStringLiteral("Systemdaten gelesen und in „%1“ gespeichert.").arg(shownName(invocation.file)));
}

ExitStatus readLogbook(const Invocation& invocation, UnitLink& link, SystemModel& model,
                       CliContext& context) {
    const ExitStatus status =
        requested(link, context, QStringLiteral("Logbuch lesen"), transfer_sizes::logbook(),
                  [](Transfers& transfers) { return transfers.requestLogbook(); }, {frames::befehl_logbuch});
    if (status != ExitStatus::Success)
        return status;
    // The count is one less than the rows of the table: a table of 4 rows reports 3 entries.
    const QList<QStringList> entries = logbook_decoder::presentEntries(model.logbuchdaten);
    QString read = QStringLiteral("Logbuch gelesen: %1 Einträge.").arg(entries.size() - 1);
    // The logbook is saved only when a file was named, and before the table is printed, so a save
    // failure leaves nothing printed.
    if (!invocation.file.isEmpty()) {
        if (const std::optional<FileSaveError> failure =
                OutputFile(invocation.file).save(logbook_file::format(model.logbuchdaten)))
            return reportSaveFailure(context.console, *failure);
        read += QStringLiteral(" Gespeichert in „%1“.").arg(shownName(invocation.file));
    }
    // A failed print ends the command with its own status; the summary line comes last.
    if (const ExitStatus shown = printTable(context.console, entries, invocation.csv);
        shown != ExitStatus::Success)
        return shown;
    return succeeded(context.console, read);
}

ExitStatus readMeasuredValues(const Invocation& invocation, UnitLink& link, SystemModel& model,
                              CliContext& context) {
    const ExitStatus status = requested(
        link, context, QStringLiteral("Messwerte lesen"), transfer_sizes::measuredValues(),
        [](Transfers& transfers) { return transfers.requestMeasuredValues(); }, {frames::befehl_messwerte});
    if (status != ExitStatus::Success)
        return status;
    // The zone labels come with the system data, which this command does not read: a default label
    // would name a circuit wrongly, so the column is left out.
    const QList<QStringList> circuits = circuit_table::shownCircuits(model, circuit_table::kLabelColumn);
    if (const ExitStatus shown = printTable(context.console, circuits, invocation.csv);
        shown != ExitStatus::Success)
        return shown;
    // As with the logbook, one row of the table is not counted.
    return succeeded(context.console,
                     QStringLiteral("Messwerte gelesen: %1 Kreise gemessen.").arg(circuits.size() - 1));
}

ExitStatus writeAll(const Invocation& invocation, UnitLink& link, SystemModel& model, CliContext& context) {
    // The braces end the progress and its detail connection before the status is checked, so both
    // are gone before anything is reported.
    ExitStatus status;
    {
        const auto progress = sending(link, context, QStringLiteral("Systemdaten schreiben"),
                                      transfer_sizes::writeAll(model.zugangsebene == QLatin1String("3")));
        // Each step text the session announces becomes the progress detail; the connection is
        // dropped after the sequence because the lambda holds a reference to progress.
        const QMetaObject::Connection step =
            QObject::connect(&link.events(), &ProtocolEvents::serAktivChanged,
                             [&progress](const QString& text) { progress->setDetail(text); });
        status = link.writeAll();
        QObject::disconnect(step);
    }
    if (status != ExitStatus::Success)
        return status;
    // The backup is kept only after a successful write.
    if (invocation.backup)
        keepBackup(model, backups::Kind::Written, context.backupFolder, context.console);
    return succeeded(context.console, QStringLiteral("Systemdaten gesendet"));
}

// A single transfer the unit acknowledges.
struct SingleTransfer {
    const char* what;
    const char* done;
    frames::Code dataCode; // for the progress; befehl_steuer for a control command
    // A plain function pointer, so only lambdas without captures fit; returning false makes
    // acknowledged treat it as refused before sending.
    bool (*send)(Transfers&);
};

const SingleTransfer kSendMacros{"Makros senden", "Makros gesendet", frames::befehl_makros,
                                 [](Transfers& t) { return t.sendMacros(); }};
const SingleTransfer kSendGroups{"Gruppen senden", "Gruppen gesendet", frames::befehl_rufgruppen,
                                 [](Transfers& t) { return t.sendGroups(); }};
const SingleTransfer kSendTimes{"Schaltzeiten senden", "Schaltzeiten gesendet", frames::befehl_gongzeiten,
                                [](Transfers& t) { return t.sendSwitchingTimes(); }};
const SingleTransfer kSendTolerances{"Toleranzen senden", "Toleranzen gesendet", frames::befehl_messwerte,
                                     [](Transfers& t) { return t.sendTolerances(); }};
// The clock is set to the PC's time at the moment the transfer runs, not when this table is built.
const SingleTransfer kSetClock{"Datum Zeit setzen", "Datum und Uhrzeit gesetzt", frames::befehl_steuer,
                               [](Transfers& t) { return t.setClock(QDateTime::currentDateTime()); }};
const SingleTransfer kReset{"Reset", "Anlage zurückgesetzt", frames::befehl_steuer,
                            [](Transfers& t) { return t.resetInstallation(); }};
const SingleTransfer kResetLogbook{"Logbuch zurücksetzen", "Logbuch zurückgesetzt", frames::befehl_steuer,
                                   [](Transfers& t) { return t.resetLogbook(); }};

ExitStatus singleTransfer(const SingleTransfer& transfer, UnitLink& link, CliContext& context) {
    const QString what = QString::fromUtf8(transfer.what);
    // Control commands get no progress, as they have no data frame to size; the progress is reset
    // right after the acknowledgement so it ends before the outcome is reported.
    std::unique_ptr<TransferProgress> progress;
    if (transfer.dataCode != frames::befehl_steuer)
        progress = sending(link, context, what, transfer_sizes::dataFrame(transfer.dataCode));
    const ExitStatus status = link.acknowledged(transfer.send, what);
    progress.reset();
    if (status != ExitStatus::Success)
        return status;
    return succeeded(context.console, QString::fromUtf8(transfer.done));
}
} // namespace

// The progress object is destroyed on return, after answered has finished waiting, so it ends
// before the caller reports the outcome.
ExitStatus requested(UnitLink& link, CliContext& context, const QString& what, qint64 total,
                     const std::function<bool(Transfers&)>& request, const QList<int>& codes) {
    const auto progress = receiving(link, context, what, total);
    return link.answered(request, codes, what);
}

ExitStatus runUnitCommand(const Invocation& invocation, UnitLink& link, SystemModel& model,
                          CliContext& context) {
    switch (invocation.command) {
    case Command::Read:
        return readAll(invocation, link, model, context);
    case Command::Logbook:
        return readLogbook(invocation, link, model, context);
    case Command::Measure:
        return readMeasuredValues(invocation, link, model, context);
    case Command::Write:
        // Verify follows the write only when the write succeeded and verification was asked for;
        // otherwise the write's status is returned as it is.
        if (const ExitStatus written = writeAll(invocation, link, model, context);
            written != ExitStatus::Success || !invocation.verify)
            return written;
        return verifyUnit(invocation, link, model, context);
    case Command::Verify:
        return verifyUnit(invocation, link, model, context);
    case Command::SendMacros:
        return singleTransfer(kSendMacros, link, context);
    case Command::SendGroups:
        return singleTransfer(kSendGroups, link, context);
    case Command::SendTimes:
        return singleTransfer(kSendTimes, link, context);
    case Command::SendTolerances:
        return singleTransfer(kSendTolerances, link, context);
    case Command::SetClock:
        return singleTransfer(kSetClock, link, context);
    case Command::Reset:
        return singleTransfer(kReset, link, context);
    case Command::ResetLogbook:
        return singleTransfer(kResetLogbook, link, context);
    // These commands reach the final return as bad input.
    case Command::Ports:
    case Command::Diff:
    case Command::Backups:
        break;
    }
    // The commands that need no unit never come here: the tool runs them before it opens a port.
    return ExitStatus::BadInput;
}
