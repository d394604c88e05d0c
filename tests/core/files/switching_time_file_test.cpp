/*
 * Tests the switching-time file of 256 entries. format and save write one line per entry, with the
 * entry number followed by four fields. read and parse turn such text back into a Schedule, and a
 * short or missing file yields a LoadError instead.
 */
#include "core/files/switching_time_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using switching_time_file::Schedule;

// Field 1 is 255 in every row, so the round trip must also keep the entries that are not used.
Schedule freeSchedule() {
    Schedule schedule("gongzeiten");
    for (int e = 0; e <= Schedule::rows; ++e)
        schedule(e, 1) = 255;
    return schedule;
}

TEST(SwitchingTimeFile, WrittenScheduleReadsBackUnchangedFreeEntriesIncluded) {
    Schedule schedule = freeSchedule();
    const int used[][4] = {{7, 30, 0x1F, 4}, {12, 0, 0x45, 255}, {23, 59, 0x7F, 0}};
    for (int e = 1; e <= 3; ++e)
        for (int f = 1; f <= 4; ++f)
            schedule(e, f) = static_cast<std::uint8_t>(used[e - 1][f - 1]);

    const QByteArray text = switching_time_file::format(schedule);
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 257) << "256 lines, each ended by CR LF";
    EXPECT_EQ(lines.at(1), QByteArray(" 2  12  0  69  255 \r"));
    // Entry 256 is still free, with 255 in field 1 and 0 in the other fields.
    EXPECT_EQ(lines.at(255), QByteArray(" 256  255  0  0  0 \r"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("woche.gong"));
    ASSERT_FALSE(switching_time_file::save(schedule, path));
    const auto read = switching_time_file::read(path, Schedule("gongzeiten"));
    ASSERT_TRUE(std::holds_alternative<Schedule>(read));
    const Schedule& back = std::get<Schedule>(read);
    for (int e = 1; e <= 256; ++e)
        for (int f = 1; f <= 4; ++f)
            ASSERT_EQ(back(e, f), schedule(e, f)) << e << "," << f;
}

TEST(SwitchingTimeFile, AShortFileChangesNothingAndNamesTheMissingLine) {
    const QByteArray good = switching_time_file::format(freeSchedule());
    const QByteArray cut = good.left(good.indexOf(" 256 "));
    const auto result = switching_time_file::parse(cut, freeSchedule(), QStringLiteral("woche.gong"));
    const auto* error = std::get_if<switching_time_file::LoadError>(&result);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.contains(QStringLiteral("woche.gong")));
    EXPECT_TRUE(error->message.contains(QStringLiteral("Zeile 256")));

    // A path that does not exist also yields a LoadError rather than a schedule.
    const auto missing = switching_time_file::read(QStringLiteral("/nicht/da.gong"), freeSchedule());
    EXPECT_TRUE(std::holds_alternative<switching_time_file::LoadError>(missing));
}
} // namespace
