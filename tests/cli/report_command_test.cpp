/*
 * Runs the built tool as a separate process for its report command and checks what it writes and
 * prints. The fixture fills a temporary folder with a valid configuration and logbook taken from
 * the demo installation, a malformed and a short configuration, a subfolder and a named pipe. It
 * also hides any display for the test and restores the environment afterwards. The report helper
 * puts the command word first, and the tests then read the exit code, the error stream, and the
 * PDF's first bytes and text. Successful runs exit 0; refused ones exit 2 and leave no output
 * file.
 */
#include "cli_harness.h"
#include "core/files/logbook_file.h"
#include "support/pdf_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// "sonvero-cli report" as a user runs it: no central unit, no display.
namespace {
class ReportCommand : public ::testing::Test {
protected:
    // Each step asserts, so a fixture that cannot be built stops the test before the tool runs.
    // The checks expect saveWholeFile to return a false value when the write worked.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_FALSE(saveWholeFile(path("anlage.cfg"), config_file::format(demoInstallation().systemdaten)));
        ASSERT_FALSE(
            saveWholeFile(path("zentrale.log"), logbook_file::format(demoInstallation().logbuchdaten)));
        // kaputt.cfg holds a value that is no number; kurz.cfg is well formed but holds only two
        // addresses.
        ASSERT_FALSE(saveWholeFile(path("kaputt.cfg"), "8704 1\r\n8705 x\r\n"));
        ASSERT_FALSE(saveWholeFile(path("kurz.cfg"), "8704 1\r\n8705 2\r\n"));
        // ordner is the target for the case where -o names a directory.
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ordner")));
        // Nobody ever writes into it: a tool that opened it would wait for ever.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.cfg")).constData(), 0600), 0);
        // A display the tool must not need: a platform that cannot start here.
        for (const char* name : kDisplayVariables)
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                             : std::nullopt);
        // Asks for the xcb platform while both display variables are removed, so a tool that
        // started a GUI platform would fail instead of finding a display.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    // Restores each variable by the index it was saved under in SetUp: it is set back to its old
    // value, or removed if it was unset before.
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kDisplayVariables); ++i)
            if (saved_[i])
                qputenv(kDisplayVariables[i], *saved_[i]);
            else
                qunsetenv(kDisplayVariables[i]);
    }

    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Puts the command word first, so each test passes only what follows report.
    ProgramRun report(const QStringList& arguments) const {
        return runProgram(QStringList{QStringLiteral("report")} + arguments, std::nullopt);
    }

    // The order of this array is the order of saved_, and both SetUp and TearDown index by it.
    static constexpr const char* kDisplayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    QTemporaryDir folder_;
    std::vector<std::optional<QByteArray>> saved_;
};

// The report must name its source file and the installation, and it mentions the logbook only when
// --logbook supplies one. The second run writes over the same PDF through the --output= form.
TEST_F(ReportCommand, WritesTheReportOfAFileWithoutADisplay) {
    const QString pdf = path("bericht.pdf");
    const ProgramRun run = report({path("anlage.cfg"), QStringLiteral("-o"), pdf});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(fileContent(pdf).startsWith("%PDF"));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Quelle +anlage\\.cfg"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Rathaus Nordst.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Logbuch")));

    const ProgramRun withLogbook = report({path("anlage.cfg"), QStringLiteral("--output=") + pdf,
                                           QStringLiteral("--logbook"), path("zentrale.log")});
    EXPECT_EQ(withLogbook.exitCode, 0) << withLogbook.errors.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Havarieumschaltung")));
}

// A short file still produces a PDF and exit 0, and the notice on the error stream names the file.
TEST_F(ReportCommand, AShortFileIsReportedWithANotice) {
    const ProgramRun run = report({path("kurz.cfg"), QStringLiteral("-o"), path("kurz.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("kurz.cfg"))) << run.errors.toStdString();
    EXPECT_TRUE(fileContent(path("kurz.pdf")).startsWith("%PDF"));
}

// A file that was edited by hand is reported as the Manager opens it, with the Manager's warning.
TEST_F(ReportCommand, AFileOutOfOrderIsReportedWithAWarning) {
    QList<QByteArray> lines = config_file::format(demoInstallation().systemdaten).split('\n');
    // Swapping two neighbouring lines puts two addresses out of order. This is reported as a
    // warning, not as a refusal.
    lines.swapItemsAt(10, 11);
    ASSERT_FALSE(saveWholeFile(path("dreher.cfg"), lines.join('\n')));
    const ProgramRun run = report({path("dreher.cfg"), QStringLiteral("-o"), path("dreher.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("nicht genau einmal der Reihe nach")))
        << run.errors.toStdString();
    EXPECT_TRUE(fileContent(path("dreher.pdf")).startsWith("%PDF"));
}

// Names come as bytes, and one from an old system may be Latin-1: the shell hands them over as they are.
TEST_F(ReportCommand, ReadsAndWritesFilesWhoseNamesAreNoUtf8) {
    // Gives the configuration a name holding the Latin-1 byte 0xFC, which on its own is no valid
    // UTF-8.
    const QByteArray latin = QFile::encodeName(folder_.path()) + "/m\xfcller.cfg";
    ASSERT_EQ(::rename(QFile::encodeName(path("anlage.cfg")).constData(), latin.constData()), 0);
    // The shell expands m*ller.cfg to the raw name, and printf builds the output name with the
    // same byte, so both names reach the tool undecoded. $1 is the folder, $2 the program, and the
    // extra sh fills $0.
    const ProgramRun run = runCommand(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("cd \"$1\" && exec \"$2\" report m*ller.cfg -o \"$(printf 'bericht\\374.pdf')\""),
         QStringLiteral("sh"), folder_.path(), QStringLiteral(SONVERO_CLI_EXE)},
        std::nullopt, 30000);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QFile pdf;
    // Opens the PDF by its raw bytes with ::open, then hands the descriptor to QFile, which closes
    // it.
    const int fd = ::open((QFile::encodeName(folder_.path()) + "/bericht\xfc.pdf").constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(pdf.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // QTemporaryDir would look for these names as Qt decodes them, and not find them.
    ::unlink(latin.constData());
    ::unlink((QFile::encodeName(folder_.path()) + "/bericht\xfc.pdf").constData());
}

// Every refusal must exit 2 with its message and leave no bericht.pdf behind. That holds whether
// the input fails or the output path itself is bad. All cases share this one output path, so a
// file left over by any case would also fail every case after it.
TEST_F(ReportCommand, RefusesWhatItCannotReadOrWriteAndLeavesNoFile) {
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message;
    };
    const QString out = path("bericht.pdf");
    const QString cfg = path("anlage.cfg");
    const Case cases[] = {
        {"missing configuration", {path("fehlt.cfg"), "-o", out}, "wurde nicht gefunden"},
        {"malformed configuration", {path("kaputt.cfg"), "-o", out}, "kaputt.cfg"},
        {"missing logbook", {cfg, "-o", out, "--logbook", path("fehlt.log")}, "wurde nicht gefunden"},
        {"configuration as logbook", {cfg, "-o", out, "--logbook", cfg}, "anlage.cfg"},
        {"a pipe as configuration", {path("pipe.cfg"), "-o", out}, "keine gewöhnliche Datei"},
        {"a pipe as logbook", {cfg, "-o", out, "--logbook", path("pipe.cfg")}, "keine gewöhnliche Datei"},
        {"output in a missing folder", {cfg, "-o", path("fehlt/bericht.pdf")}, "gibt es nicht"},
        {"output that is a folder", {cfg, "-o", path("ordner")}, "ist ein Verzeichnis"},
        {"no output", {cfg}, "Die Zieldatei fehlt (-o DATEI.pdf)."},
        {"no configuration", {"-o", out}, "Genau eine Konfigurationsdatei erwartet."},
        {"two configurations", {cfg, cfg, "-o", out}, "Genau eine Konfigurationsdatei erwartet."},
        {"an option of other commands", {cfg, "-o", out, "--csv"}, "Unbekannte Option „--csv“."},
        {"-o without a file", {cfg, "-o"}, "-o erwartet einen Dateinamen."},
    };
    for (const Case& c : cases) {
        const ProgramRun run = report(c.arguments);
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message)))
            << c.what << ": " << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.what;
    }
}

// The command's own help starts with its usage line. In the overall help, the report line is
// followed by spaces and then a description.
TEST_F(ReportCommand, HelpNamesTheCommandAndItsOptions) {
    const ProgramRun help = report({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith(
        QStringLiteral("Aufruf: sonvero-cli report DATEI.cfg -o DATEI.pdf [--logbook DATEI.log]\n")));
    const ProgramRun overview = runProgram({QStringLiteral("--help")}, std::nullopt);
    EXPECT_TRUE(overview.output.contains(
        QRegularExpression(QStringLiteral("\\n  report DATEI.cfg -o DATEI.pdf +\\S"))));
}
} // namespace
