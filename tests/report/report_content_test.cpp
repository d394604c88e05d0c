/*
 * Builds report documents from demo or hand-edited models through reportContent and checks the
 * cover, the section tables, the empty-state notes and texts that must never appear. contentOf
 * fixes the source name and time so that the texts stay stable. section and tableRows find a
 * section by its title and flatten its first table into strings, and allText gathers every text
 * for searching. One test compares the model's packed image before and after, to show that the
 * report packs a copy.
 */
#include "core/model/packing.h"
#include "report/report_content.h"
#include "support/demo_images.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// Fails the test and prints the message when reportContent returns an error text instead of a
// document.
ReportDocument contentOf(const SystemModel& model, const logbook_decoder::Entries* logbook = nullptr) {
    std::variant<ReportDocument, QString> content = reportContent(
        {model, QStringLiteral("anlage.cfg"), QDateTime(QDate(2025, 3, 4), QTime(9, 5)), logbook});
    EXPECT_TRUE(std::holds_alternative<ReportDocument>(content)) << std::get<QString>(content).toStdString();
    return std::get<ReportDocument>(std::move(content));
}

const ReportSection& section(const ReportDocument& document, const QString& title) {
    for (const ReportSection& s : document.sections)
        if (s.title == title)
            return s;
    // After recording the failure, it returns a static empty section so that callers can still
    // iterate over a valid reference.
    ADD_FAILURE() << "no section " << title.toStdString();
    static const ReportSection none;
    return none;
}

// The rows of the first table of a section, each as its cells joined by " | ".
QStringList tableRows(const ReportDocument& document, const QString& title) {
    for (const ReportBlock& block : section(document, title).blocks)
        if (const auto* table = std::get_if<ReportTable>(&block)) {
            QStringList rows;
            for (const ReportRow& row : table->rows)
                rows << row.cells.join(QStringLiteral(" | "));
            return rows;
        }
    // A section without any table yields an empty list.
    return {};
}

// Every text of the document, cover included.
QString allText(const ReportDocument& document) {
    // The cover's captioned pairs are flattened, caption first and then text.
    QStringList texts{document.cover.installationName};
    for (const auto& [caption, text] : document.cover.installationTexts)
        texts << caption << text;
    for (const auto& [caption, text] : document.cover.facts)
        texts << caption << text;
    for (const ReportSection& s : document.sections) {
        texts << s.title;
        for (const ReportBlock& block : s.blocks) {
            if (const auto* paragraph = std::get_if<ReportParagraph>(&block))
                texts << paragraph->text;
            if (const auto* table = std::get_if<ReportTable>(&block)) {
                texts << table->headings;
                for (const ReportRow& row : table->rows)
                    texts << row.cells;
            }
        }
    }
    return texts.join(QLatin1Char('\n'));
}

TEST(ReportContent, CoverNamesTheInstallationItsVersionsAndSource) {
    const ReportDocument document = contentOf(demoInstallation());
    const ReportCover& cover = document.cover;
    EXPECT_EQ(cover.installationName, QStringLiteral("Rathaus Nordst. · P-2025-017"));
    ASSERT_EQ(cover.installationTexts.size(), 6u);
    EXPECT_EQ(cover.installationTexts[3], CaptionedText("Betreiber", "Stadt Nordstadt"));
    EXPECT_EQ(cover.facts, (std::vector<CaptionedText>{{"Anlagen ID", "1"},
                                                       {"Zentrale", "Software: 1.3.7"},
                                                       {"Programm", "Sonvero Manager 1.5.6"},
                                                       {"Bericht erstellt", "04.03.2025 09:05"},
                                                       {"Quelle", "anlage.cfg"}}));
}

TEST(ReportContent, ShowsTheTablesAsTheManagerHoldsThemNotTheImageLastPacked) {
    const auto model = std::make_unique<SystemModel>(demoInstallation());
    // These edits are made after the demo was packed. The report must show them, so it has to pack
    // the current tables itself.
    model->bez_makro(1) = QStringLiteral("Gong neu");
    model->makrodaten(11, 1) = 7; // macro 11 defined since the last packing
    model->unit_daten(48, 2) = 33;
    const SystemImage imageBefore = model->systemdaten;

    const ReportDocument document = contentOf(*model);
    const QStringList macros = tableRows(document, QStringLiteral("Makros"));
    ASSERT_EQ(macros.size(), 11);
    EXPECT_TRUE(macros[0].startsWith(QStringLiteral("1 | Gong neu | 1-Signal ein/aus | 50 | ")));
    // Macro 11 has no name of its own, so it is listed under a default name.
    EXPECT_TRUE(macros[10].startsWith(QStringLiteral("11 | Makro 11 | 7-Sprachalarm ein/aus | 0 | ")));
    EXPECT_TRUE(tableRows(document, QStringLiteral("Sprechstellen"))[0].startsWith(
        QStringLiteral("48 | Pforte | KSX200 | 33 | Software: 1.3.5 | Taste 1: Gong neu\n")));
    EXPECT_TRUE(model->systemdaten == imageBefore) << "the report packs a copy";
}

TEST(ReportContent, SwitchingTimesInTheOrderOfTheDayWithoutSortingTheManagersTable) {
    const auto model = std::make_unique<SystemModel>();
    // Each entry holds hour, minute, day bits and macro. The expected rows read bits 0 to 4 as Mo
    // to Fr and bits 5 and 6 as Sa and So. They leave out the entry with hour 255 and show macro 0
    // as an empty cell.
    const int entries[][4] = {{8, 15, 1, 1}, {7, 30, 0x1F, 2}, {255, 0, 0, 0}, {12, 0, 0x60, 0}};
    for (int e = 0; e < 4; ++e)
        for (int f = 0; f < 4; ++f)
            model->gongzeiten(e + 1, f + 1) = static_cast<std::uint8_t>(entries[e][f]);
    const auto before = model->gongzeiten;

    // The rows come out sorted by time of day and numbered from 1, while the model's own table
    // keeps its order.
    EXPECT_EQ(tableRows(contentOf(*model), QStringLiteral("Schaltzeiten")),
              (QStringList{"1 | 7 | 30 | Mo, Di, Mi, Do, Fr | Makro 2", "2 | 8 | 15 | Mo | Makro 1",
                           "3 | 12 | 0 | Sa, So | "}));
    EXPECT_TRUE(model->gongzeiten == before);
}

TEST(ReportContent, UnitsListTheZonesOnTheirLinesWithLabels) {
    const QStringList units =
        tableRows(contentOf(demoInstallation()), QStringLiteral("Verstärker- und Relaiseinheiten"));
    // Each unit takes four rows. Only the first row shows the unit's number, type and versions, as
    // units[5] shows, and units[28] is the first row of the eighth unit.
    ASSERT_EQ(units.size(), 8 * 4);
    EXPECT_EQ(units[0], QStringLiteral("1 | Amp Unit | Software: 1.3.4 | 1 | 2 | LS 1 ID: A 1 - 4 | "
                                       "1 EG Foyer\n2 EG Empfang\n3 EG Flur West\n4 EG Flur Ost"));
    EXPECT_EQ(units[5], QStringLiteral(" |  |  |  |  | LS 2 ID: B 5 - 8 | "
                                       "5 EG Treppe Nord\n6 EG Treppe Süd\n7 EG Büro 1\n8 EG Büro 2"));
    EXPECT_TRUE(units[28].startsWith(QStringLiteral("8 | Relais Unit | ")));
}

TEST(ReportContent, AnEmptyInstallationSaysWhatIsMissing) {
    const auto model = std::make_unique<SystemModel>();
    // A default-constructed model yields a document rather than an error, with these notes in
    // place of the empty content.
    const QString text = allText(contentOf(*model));
    for (const char* note :
         {"Keine Verstärker- oder Relaiseinheit eingetragen.", "Keine Energieversorgung eingetragen.",
          "Keine Station eingetragen.", "Keine Gruppe mit Bereichen.", "Kein Bereich liegt an einer Einheit.",
          "Kein Eingang startet ein Makro.", "Kein Makro definiert.", "Keine Schaltzeit eingetragen.",
          "Keine Messwerte gelesen."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(note))) << note;
}

TEST(ReportContent, LogbookOnlyWhenOneIsGiven) {
    const SystemModel& demo = demoInstallation();
    // Without a logbook, the measured-values section is the last one. Given a logbook, a Logbuch
    // section appears with one row per demo entry, 20 here.
    EXPECT_EQ(contentOf(demo).sections.back().title, QStringLiteral("Messwerte und Toleranzen"));
    const QStringList entries = tableRows(contentOf(demo, &demo.logbuchdaten), QStringLiteral("Logbuch"));
    ASSERT_EQ(entries.size(), 20);
    EXPECT_EQ(entries[5],
              QStringLiteral("6 | 7.1.25 | 14:05 | Leitungs Fehler | Ein | 1 | AmpUnit | Linie | 4 | B | "
                             "offen |  |  | "));
}

TEST(ReportContent, NoPasswordGetsIn) {
    const auto model = std::make_unique<SystemModel>(demoInstallation());
    const char* passwords[] = {"9183", "7265", "586043"};
    // The digits are written one after another as values 0 to 9, not as characters. The report
    // would therefore have to format them to show them.
    int address = 30880;
    for (const char* password : passwords)
        for (const char* digit = password; *digit; ++digit)
            model->systemdaten(address++) = static_cast<std::uint8_t>(*digit - '0');
    const QString text = allText(contentOf(*model, &model->logbuchdaten));
    for (const char* password : passwords)
        EXPECT_FALSE(text.contains(QString::fromLatin1(password))) << password;
    EXPECT_FALSE(text.contains(QStringLiteral("Passwort")));
}

TEST(ReportContent, TheABPortsAccessCodeStaysOut) {
    const auto model = std::make_unique<SystemModel>(demoInstallation());
    // Writes 8, 7 and 6 to three consecutive bytes. No row of the a/b-port table may present them
    // as a code or as digits.
    for (int k = 0; k < 3; ++k)
        model->systemdaten(8988 + k) = static_cast<std::uint8_t>(8 - k);
    const QStringList rows = tableRows(contentOf(*model), QStringLiteral("a/b-Port"));
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows)
        EXPECT_FALSE(row.startsWith(QStringLiteral("Code")) || row.contains(QStringLiteral("Ziffer")))
            << row.toStdString();
}

TEST(ReportContent, ACellThatDoesNotFitIntoTheImageStopsTheReport) {
    const auto model = std::make_unique<SystemModel>(demoInstallation());
    // 300 does not fit in a byte, so packing fails. reportContent then returns the message that
    // tabellen_packen gives, instead of a document.
    model->unit_daten(3, 20) = 300;
    const std::variant<ReportDocument, QString> content =
        reportContent({*model, QStringLiteral("anlage.cfg"), QDateTime::currentDateTime(), nullptr});
    ASSERT_TRUE(std::holds_alternative<QString>(content));
    EXPECT_EQ(std::get<QString>(content), tabellen_packen(*model)->message());
}
} // namespace
