/*
 * Checks parseSimOptions, which returns either the parsed simulator options or an outcome with an
 * exit code and output text. The tests check each flag's value and the defaults left in place.
 * They also check that rejected inputs end with status 2 and that help ends with status 0.
 */
#include "simulator/sim_options.h"

#include <gtest/gtest.h>

namespace {
std::variant<SimOptions, OptionsOutcome> parse(QStringList arguments) {
    // The first argument is the program name, as on a real command line.
    arguments.prepend(QStringLiteral("sonvero-cu-sim"));
    return parseSimOptions(arguments);
}

TEST(SimOptions, FaultFlagsAndCodesAreTakenOver) {
    const auto parsed =
        parse({"--link",     "/tmp/cu",  "--code4",        "123456", "--nak-at",    "3",
               "--drop-ack", "5",        "--corrupt",      "225",    "--gap-at",    "0",
               "--noise",    "--stream", "--hangup-after", "7000",   "--line-rate", "--late-start-ack",
               "800",        "--dump",   "out.cfg",        "--log",  "rahmen.log"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const SimOptions& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.linkPath, QStringLiteral("/tmp/cu"));
    EXPECT_EQ(options.codes.level4, QStringLiteral("123456"));
    // Only --code4 was given, so the level-3 code keeps its default.
    EXPECT_EQ(options.codes.level3, QStringLiteral("333333"));
    EXPECT_EQ(options.answerFaults.nakAtDataFrame, 3);
    EXPECT_EQ(options.answerFaults.dropAckAtDataFrame, 5);
    EXPECT_EQ(options.answerFaults.corruptResponseCode, 225);
    EXPECT_EQ(options.lineFaults.gapAfterByte, 0);
    EXPECT_TRUE(options.lineFaults.noise);
    EXPECT_TRUE(options.lineFaults.stream);
    EXPECT_EQ(options.hangupAfterBytes, 7000);
    EXPECT_EQ(options.lateStartAckMs, 800);
    EXPECT_TRUE(options.lineRate);
    EXPECT_EQ(options.dumpPath, QStringLiteral("out.cfg"));
    EXPECT_EQ(options.logPath, QStringLiteral("rahmen.log"));
    // --corrupt on its own leaves first-only off.
    EXPECT_FALSE(options.answerFaults.corruptFirstOnly);
    EXPECT_FALSE(options.answerFaults.specialFunctionsAfterLogin);

    // --corrupt-first sets both the code and the first-only flag.
    const auto once = parse({"--corrupt-first", "224", "--special-functions"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(once));
    const AnswerFaults& faults = std::get<SimOptions>(once).answerFaults;
    EXPECT_EQ(faults.corruptResponseCode, 224);
    EXPECT_TRUE(faults.corruptFirstOnly);
    EXPECT_TRUE(faults.specialFunctionsAfterLogin);
}

TEST(SimOptions, UsageErrorsEndWithStatusTwo) {
    // Rejected inputs are a zero or non-numeric frame count, corrupt codes outside the accepted
    // ones, access codes that are not six digits, a negative gap, unknown flags, a stray argument,
    // and --corrupt together with --corrupt-first.
    const QStringList cases[] = {
        {"--nak-at", "0"},
        {"--nak-at", "zwei"},
        {"--corrupt", "230"},
        {"--corrupt", "481"},
        {"--code4", "12345"},
        {"--code3", "12345x"},
        {"--gap-at", "-1"},
        {"--unbekannt"},
        {"überzählig"},
        {"--corrupt-first", "230"},
        {"--corrupt", "225", "--corrupt-first", "226"},
    };
    for (const QStringList& arguments : cases) {
        const auto parsed = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<OptionsOutcome>(parsed)) << arguments.join(' ').toStdString();
        EXPECT_EQ(std::get<OptionsOutcome>(parsed).exitCode, 2) << arguments.join(' ').toStdString();
    }
    // --help returns an outcome with status 0, not a usage error.
    const auto help = parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<OptionsOutcome>(help));
    EXPECT_EQ(std::get<OptionsOutcome>(help).exitCode, 0);
    EXPECT_TRUE(std::get<OptionsOutcome>(help).output.contains(QStringLiteral("--hangup-after")));
}
} // namespace
