/*
 * Every seed starts from the demo installation. The real writers format its tables, and text edits
 * turn the output into variants: cut short, respaced, with a replaced number, with a value of 256,
 * with an address below the file, or with a negative value. Receiver seeds are byte scripts built
 * with LineScript from frames that the protocol code makes. main collects the seed lists by
 * target, creates each subfolder and writes every file into it; a wrong argument count ends with
 * status 2.
 */
#include "core/files/config_file.h"
#include "core/files/logbook_file.h"
#include "core/files/macro_file.h"
#include "core/files/switching_time_file.h"
#include "core/files/whole_file.h"
#include "core/model/image_layout.h"
#include "core/protocol/frames.h"
#include "core/protocol/model_frames.h"
#include "support/demo_images.h"

#include <QDir>
#include <cstdio>

// Writes the seed corpora of the fuzz targets into the given folder, one subfolder per target: a few
// files each, good ones and ones each reader or the receiver must refuse. The committed corpus in
// fuzz/corpus was made with it; run it again after a format changes.
namespace {
// This is bound once before main runs, so every seed list below reads the same installation.
const SystemModel& installation = demoInstallation();

// The first `lines` lines of a text.
QByteArray firstLines(const QByteArray& text, int lines) {
    // Each step moves end just past the next line end, so the line ends stay in the result. For
    // the text a, LF, b, LF, c and two lines, end becomes 2 and then 4, which keeps a, LF, b, LF.
    qsizetype end = 0;
    for (int i = 0; i < lines && end >= 0; ++i)
        end = text.indexOf('\n', end) + 1;
    return text.left(end);
}

// Spacing an older program or a hand edit may have used: the second number in the next print zone
// (column 15), LF line ends, a comma between the numbers.
QByteArray respaced(const QByteArray& text, bool printZones, bool commas) {
    QByteArray out;
    for (const QByteArray& line : text.split('\n')) {
        // simplified() collapses runs of spaces and drops a trailing CR. A line such as " 8704  5
        // " plus CR becomes "8704,5" plus LF when commas are on, and blank lines are dropped.
        const QList<QByteArray> numbers = line.simplified().split(' ');
        if (numbers.first().isEmpty())
            continue;
        QByteArray first = numbers.first();
        // Padding the first number to 14 characters puts the next number after a fixed column,
        // whatever the first number's length.
        if (printZones)
            first = first.leftJustified(14, ' ');
        out += first + (commas ? "," : " ") + numbers.mid(1).join(commas ? ',' : ' ') + '\n';
    }
    return out;
}

QByteArray replaced(QByteArray text, const QByteArray& from, const QByteArray& to) {
    // Only the first occurrence of from is replaced.
    return text.replace(text.indexOf(from), from.size(), to);
}

// Operations of the receiver target (see receiver_fuzz.cpp).
class LineScript {
public:
    // Each chunk of up to 128 bytes is prefixed with its size minus one, 0..127, so the prefix
    // byte never has its high bit set.
    LineScript& bytes(const QByteArray& bytes) {
        for (qsizetype at = 0; at < bytes.size(); at += 128) {
            const QByteArray chunk = bytes.mid(at, 128);
            script_ += static_cast<char>(chunk.size() - 1) + chunk;
        }
        return *this;
    }
    LineScript& pause(int ms) {
        // Pauses go in steps of 20 ms above 0x80, so 980 ms becomes 0x80 + 49. Pauses must stay
        // under 2540 ms; otherwise the byte reaches 0xFF, the byte that repeat writes.
        script_ += static_cast<char>(0x80 + ms / 20);
        return *this;
    }
    // At most 64 KiB, in steps of 256 bytes.
    LineScript& repeat(char byte, int count) {
        script_ += '\xFF';
        // The count byte is count / 256 - 1: 50 KiB gives 200 - 1 = 199, and 65536 gives 255, the
        // largest value.
        script_ += static_cast<char>(count / 256 - 1);
        script_ += byte;
        return *this;
    }
    const QByteArray& script() const { return script_; }

private:
    QByteArray script_;
};

// Rows and columns count from 1 and cells go row by row; each value keeps only its low byte when
// cast to char.
QByteArray tableBytes(int rows, int cols, const std::function<int(int, int)>& cell) {
    QByteArray bytes;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            bytes.append(static_cast<char>(cell(r, c)));
    return bytes;
}

QByteArray withBadChecksum(QByteArray frame) {
    // Adds one to the last byte, wrapping 0xFF to 0x00.
    frame.back() = static_cast<char>(frame.back() + 1);
    return frame;
}

using Seeds = QList<std::pair<QString, QByteArray>>;

Seeds receiverSeeds() {
    using frames::acknowledgement;
    using frames::Status;
    const QByteArray times = model_frames::switchingTimes(installation);
    const QByteArray logbook = frames::dataFrame(
        frames::befehl_logbuch, tableBytes(layout::kLogbookEntries, layout::kLogbookEntryBytes,
                                           [](int e, int k) { return installation.logbuchdaten(e, k); }));
    const QByteArray measured =
        frames::dataFrame(frames::befehl_messwerte, tableBytes(7, 512, [](int i, int a) { return i * a; }));
    const QByteArray cu1Answer =
        frames::dataFrame(frames::befehl_cu1, QByteArray::fromHex("00010203040506070809"));
    // The system data as 50 KiB of one byte and 768 bytes of another, then their checksum.
    const int tail = layout::kReceivedLast - layout::kReceivedFirst + 1 - 50 * 1024;
    const QByteArray systemStart = QByteArray::fromHex("F2E1");
    const QByteArray systemTail(tail, '\x22');
    // The checksum covers exactly the bytes the script sends: the start, the 50 KiB that repeat
    // produces, then the tail.
    const std::uint8_t systemSum = frames::checksum(systemStart + QByteArray(50 * 1024, '\x11') + systemTail);
    const QByteArray noise = QByteArray::fromHex("00FF55E001D3F2EA01AAF2F0");
    // system_data_bad differs from system_data only in its final byte, which is the checksum plus
    // one.
    return {
        {"acknowledgements",
         LineScript()
             .bytes(acknowledgement(Status::Error) + acknowledgement(Status::Ok) + noise +
                    acknowledgement(Status::NotLoggedIn))
             .bytes(acknowledgement(Status::Level3))
             .bytes(withBadChecksum(acknowledgement(Status::Level4)) + acknowledgement(Status::Level4))
             .script()},
        {"cu1_answer_corrupt_then_whole",
         LineScript().bytes(withBadChecksum(cu1Answer)).bytes(cu1Answer).script()},
        {"switching_times", LineScript().bytes(times).script()},
        {"measured_values_slow",
         LineScript().bytes(measured.left(2000)).pause(980).bytes(measured.mid(2000)).script()},
        {"logbook_gap", LineScript()
                            .bytes(logbook.left(1000))
                            .pause(1500)
                            .bytes(logbook.mid(1000))
                            .bytes(acknowledgement(Status::Ok))
                            .script()},
        {"first_frame_late_code",
         LineScript().bytes("\xF2").pause(150).bytes(acknowledgement(Status::Ok)).script()},
        {"system_data", LineScript()
                            .bytes(systemStart)
                            .repeat('\x11', 50 * 1024)
                            .bytes(systemTail + static_cast<char>(systemSum))
                            .script()},
        {"system_data_bad", LineScript()
                                .bytes(systemStart)
                                .repeat('\x11', 50 * 1024)
                                .bytes(systemTail + static_cast<char>(systemSum + 1))
                                .script()},
    };
}

Seeds configSeeds() {
    // Every config seed starts from the same formatted image, so its lines and addresses match the
    // program's own output.
    const QByteArray file = config_file::format(installation.systemdaten);
    const QByteArray start = firstLines(file, 400);
    return {
        {"first_lines.cfg", start},
        {"print_zones_lf.cfg", respaced(firstLines(file, 60), true, false)},
        {"commas.cfg", respaced(firstLines(file, 60), false, true)},
        {"skipping_addresses.cfg", " 8704  5 \r\n 9000  6 \r\n 60671  7 \r\n 65000  8 \r\n"},
        {"not_a_number.cfg", replaced(start, " 8710 ", " 87x0 ")},
        {"value_256.cfg", firstLines(file, 20) + " 8724  256 \r\n"},
        {"address_below_file.cfg", " 100  1 \r\n"},
    };
}

// The file with the second number of its fourth line made -1, outside every field's range.
QByteArray withNegativeValue(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    // This assumes at least four lines. The rebuilt line keeps a leading space and two spaces
    // between numbers, and it ends in CR, so after joining with LF it ends in CR LF.
    QList<QByteArray> numbers = lines[3].simplified().split(' ');
    numbers[1] = "-1";
    lines[3] = ' ' + numbers.join("  ") + " \r";
    return lines.join('\n');
}

// The good file in the program's format and respaced, one that ends early, one with a bad value.
Seeds tableSeeds(const QString& extension, const QByteArray& file, int lines) {
    // The short seed keeps one line fewer than the table has rows.
    return {
        {"good." + extension, file},
        {"respaced." + extension, respaced(file, true, true)},
        {"short." + extension, firstLines(file, lines - 1)},
        {"bad_value." + extension, withNegativeValue(file)},
    };
}
} // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the corpus folder, is expected; otherwise the tool prints its usage
    // and returns status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, Seeds> corpora[] = {
        {"receiver", receiverSeeds()},
        {"config_file", configSeeds()},
        {"macro_file",
         tableSeeds("makro", macro_file::format(installation.makrodaten), macro_file::kMacrosInFile)},
        {"switching_time_file",
         tableSeeds("gong", switching_time_file::format(installation.gongzeiten), layout::kSwitchingTimes)},
        {"logbook_file",
         tableSeeds("log", logbook_file::format(installation.logbuchdaten), layout::kLogbookEntries)},
    };
    for (const auto& [target, seeds] : corpora) {
        // mkpath also creates missing parent folders, so root need not exist yet.
        root.mkpath(QString::fromLatin1(target));
        for (const auto& [name, bytes] : seeds)
            if (saveWholeFile(root.filePath(QString::fromLatin1(target) + '/' + name), bytes)) {
                std::fprintf(stderr, "cannot write %s/%s\n", target, qPrintable(name));
                return 1;
            }
    }
    return 0;
}
