/*
 * Turns the command line into SimOptions or an exit outcome. Options declares every option with
 * its German help. parseSimOptions registers them, rejects unknown options and positional
 * arguments, then reads paths, login codes and switches. Numeric options go through one table of
 * option, minimum and setter, so each is checked and stored the same way. The corrupt options are
 * checked against each other and against the known response codes. The first bad value returns
 * exit code 2 with the usage hint.
 */
#include "simulator/sim_options.h"

#include "core/demo/demo_installation.h"
#include "core/protocol/frames.h"

#include <QCommandLineParser>
#include <functional>
#include <optional>

namespace {
// The options live in one struct so parseSimOptions can build them once and refer to the same
// objects when registering and when reading values.
struct Options {
    QCommandLineOption link{QStringLiteral("link"),
                            QStringLiteral("Symbolische Verknüpfung auf das Pseudo-Terminal anlegen."),
                            QStringLiteral("PFAD")};
    QCommandLineOption image{QStringLiteral("image"),
                             QStringLiteral("Konfiguration aus einer .cfg-Datei statt der Demo-Anlage."),
                             QStringLiteral("DATEI")};
    // The login code options carry a default, so parser.value gives the demo's code when the
    // option is absent. Options without a default read as an empty string.
    QCommandLineOption code4{
        QStringLiteral("code4"),
        QStringLiteral("Anmeldecode der Zugangsebene 4 (Vorgabe %1).").arg(QLatin1String(demo::kLevel4Code)),
        QStringLiteral("CODE"), QLatin1String(demo::kLevel4Code)};
    QCommandLineOption code3{
        QStringLiteral("code3"),
        QStringLiteral("Anmeldecode der Zugangsebene 3 (Vorgabe %1).").arg(QLatin1String(demo::kLevel3Code)),
        QStringLiteral("CODE"), QLatin1String(demo::kLevel3Code)};
    QCommandLineOption lineRate{
        QStringLiteral("line-rate"),
        QStringLiteral("Beide Richtungen mit 960 Byte/s wie eine Leitung mit 9600 Baud.")};
    QCommandLineOption nakAt{QStringLiteral("nak-at"),
                             QStringLiteral("Den N-ten Datenrahmen mit Status 0 beantworten und verwerfen."),
                             QStringLiteral("N")};
    QCommandLineOption dropAck{QStringLiteral("drop-ack"),
                               QStringLiteral("Den N-ten Datenrahmen übernehmen, aber nicht quittieren."),
                               QStringLiteral("N")};
    QCommandLineOption corrupt{
        QStringLiteral("corrupt"),
        QStringLiteral("Jede Antwort mit diesem Code (224..229) mit falscher Prüfsumme."),
        QStringLiteral("CODE")};
    QCommandLineOption corruptFirst{
        QStringLiteral("corrupt-first"),
        QStringLiteral("Nur die erste Antwort mit diesem Code (224..229) mit falscher Prüfsumme."),
        QStringLiteral("CODE")};
    QCommandLineOption specialFunctions{
        QStringLiteral("special-functions"),
        QStringLiteral("Nach jeder Anmeldung unaufgefordert die Sonderfunktionen (Code 229) senden.")};
    QCommandLineOption gapAt{
        QStringLiteral("gap-at"),
        QStringLiteral("Einmal 1,5 s Pause nach BYTE Bytes der ersten längeren Antwort."),
        QStringLiteral("BYTE")};
    QCommandLineOption noise{QStringLiteral("noise"), QStringLiteral("Störbytes vor jeder Antwort.")};
    QCommandLineOption stream{
        QStringLiteral("stream"),
        QStringLiteral(
            "Ohne Ende Störbytes mit 960 Byte/s und keine Antwort, wie ein fremdes Gerät am Port.")};
    QCommandLineOption hangupAfter{
        QStringLiteral("hangup-after"),
        QStringLiteral("Die Verbindung nach so vielen Bytes (beide Richtungen) trennen und beenden."),
        QStringLiteral("BYTES")};
    QCommandLineOption lateStartAck{
        QStringLiteral("late-start-ack"),
        QStringLiteral("Den Startbefehl eines Schreibvorgangs nach MS Millisekunden quittieren (sonst nie)."),
        QStringLiteral("MS")};
    QCommandLineOption dump{QStringLiteral("dump"),
                            QStringLiteral("Beim Beenden die Konfiguration als .cfg-Datei schreiben."),
                            QStringLiteral("DATEI")};
    QCommandLineOption log{
        QStringLiteral("log"),
        QStringLiteral("Jeden empfangenen Rahmen und fremde Bytes zeilenweise in DATEI protokollieren."),
        QStringLiteral("DATEI")};
};

QString usageError(const QString& text) {
    return QStringLiteral("sonvero-cu-sim: %1\nHilfe: sonvero-cu-sim --help").arg(text);
}

// A whole number of at least `min`, or nothing.
std::optional<qint64> number(const QCommandLineParser& parser, const QCommandLineOption& option, qint64 min) {
    // toLongLong rejects text that is not a whole number, so a non-number and a value below min
    // both give nothing: --nak-at 0 fails the minimum of 1.
    bool ok = false;
    const qint64 value = parser.value(option).toLongLong(&ok);
    if (!ok || value < min)
        return std::nullopt;
    return value;
}

} // namespace

std::variant<SimOptions, OptionsOutcome> parseSimOptions(const QStringList& arguments) {
    const Options o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulierte Zentrale: antwortet auf einem Pseudo-Terminal wie die Zentrale der Anlage."));
    // Help is checked only after a successful parse, so a bad option reports an error even when
    // --help is given too.
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOptions({o.link, o.image, o.code4, o.code3, o.lineRate, o.nakAt, o.dropAck, o.corrupt,
                       o.corruptFirst, o.specialFunctions, o.gapAt, o.noise, o.stream, o.hangupAfter,
                       o.lateStartAck, o.dump, o.log});
    if (!parser.parse(arguments))
        return OptionsOutcome{2, usageError(parser.errorText())};
    if (parser.isSet(help))
        return OptionsOutcome{0, parser.helpText()};
    // Only options are accepted, and the error names the first stray argument.
    if (!parser.positionalArguments().isEmpty())
        return OptionsOutcome{
            2, usageError(
                   QStringLiteral("Unerwartetes Argument: %1").arg(parser.positionalArguments().first()))};

    SimOptions options;
    options.linkPath = parser.value(o.link);
    options.imagePath = parser.value(o.image);
    options.dumpPath = parser.value(o.dump);
    options.logPath = parser.value(o.log);
    // The braces fill Codes in its field order, level 4 first.
    options.codes = {parser.value(o.code4), parser.value(o.code3)};
    // Both codes are checked, defaults included. The first one frames::isLoginCode rejects ends
    // parsing with exit code 2.
    for (const QString& code : {options.codes.level4, options.codes.level3})
        if (!frames::isLoginCode(code))
            return OptionsOutcome{2, usageError(QStringLiteral("Ein Anmeldecode hat genau sechs Ziffern."))};
    options.lineRate = parser.isSet(o.lineRate);
    options.lineFaults.noise = parser.isSet(o.noise);
    options.lineFaults.stream = parser.isSet(o.stream);
    options.answerFaults.specialFunctionsAfterLogin = parser.isSet(o.specialFunctions);

    // Each entry names its minimum and a setter that captures options by reference. Entries are
    // checked in table order, so when two values are bad, only the first listed is reported.
    struct Counted {
        const QCommandLineOption& option;
        qint64 min;
        std::function<void(qint64)> take;
    };
    // The data-frame counts start at 1 because 0 switches a fault off in AnswerFaults, while byte
    // counts and milliseconds may be 0. An unset option keeps its default, such as -1 for
    // hangupAfterBytes and lateStartAckMs.
    const Counted counted[] = {
        {o.nakAt, 1, [&](qint64 n) { options.answerFaults.nakAtDataFrame = static_cast<int>(n); }},
        {o.dropAck, 1, [&](qint64 n) { options.answerFaults.dropAckAtDataFrame = static_cast<int>(n); }},
        {o.gapAt, 0, [&](qint64 n) { options.lineFaults.gapAfterByte = n; }},
        {o.hangupAfter, 0, [&](qint64 n) { options.hangupAfterBytes = n; }},
        {o.lateStartAck, 0, [&](qint64 n) { options.lateStartAckMs = n; }},
    };
    for (const Counted& entry : counted) {
        if (!parser.isSet(entry.option))
            continue;
        const std::optional<qint64> value = number(parser, entry.option, entry.min);
        if (!value)
            return OptionsOutcome{2, usageError(QStringLiteral("--%1 erwartet eine ganze Zahl ab %2.")
                                                    .arg(entry.option.names().first())
                                                    .arg(entry.min))};
        entry.take(*value);
    }
    // Only one of the two may be given, since both fill the same two fields.
    if (parser.isSet(o.corrupt) && parser.isSet(o.corruptFirst))
        return OptionsOutcome{
            2, usageError(QStringLiteral("--corrupt und --corrupt-first schließen einander aus."))};
    for (const QCommandLineOption* corrupt : {&o.corrupt, &o.corruptFirst}) {
        if (!parser.isSet(*corrupt))
            continue;
        const std::optional<qint64> code = number(parser, *corrupt, 0);
        // A valid value fits in a byte and has a nonzero frames::responseLength: 300 fails the
        // first test, and a code with no response fails the second.
        if (!code || *code > 255 || frames::responseLength(static_cast<std::uint8_t>(*code)) == 0)
            return OptionsOutcome{2, usageError(QStringLiteral("--%1 erwartet einen Antwortcode 224..229.")
                                                    .arg(corrupt->names().first()))};
        options.answerFaults.corruptResponseCode = static_cast<int>(*code);
        // Comparing option addresses tells which option supplied the code, so corruptFirstOnly is
        // true only for --corrupt-first.
        options.answerFaults.corruptFirstOnly = corrupt == &o.corruptFirst;
    }
    return options;
}
