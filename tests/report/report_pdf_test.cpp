/*
 * Saves reports into a temporary folder with report_pdf::save and checks the extracted text page
 * by page. The written helper fixes the source name and time, fails the test on a save error and
 * returns the text. The tests look for values, page footers and headers, a logbook running over
 * several pages, codes that must be absent, and the messages of a failed save.
 */
#include "report/report_pdf.h"
#include "support/demo_images.h"
#include "support/pdf_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The report written as PDF and read back with pdftotext, as someone would search it.
namespace {
class ReportPdf : public ::testing::Test {
protected:
    // QTemporaryDir removes this folder and its files when the fixture is destroyed, so each test
    // starts with an empty folder.
    QTemporaryDir dir_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QString written(const SystemModel& model, const logbook_decoder::Entries* logbook = nullptr) {
        const QString file = path("bericht.pdf");
        const std::optional<QString> failure = report_pdf::save(
            {model, QStringLiteral("anlage.cfg"), QDateTime(QDate(2025, 3, 4), QTime(9, 5)), logbook}, file);
        EXPECT_FALSE(failure) << failure->toStdString();
        return pdfText(file);
    }
};

TEST_F(ReportPdf, DemoReportReadsBackWithItsValuesAndPageNumbers) {
    const SystemModel& demo = demoInstallation();
    const QString text = written(demo);
    const QStringList pages = pdfPages(text);
    ASSERT_GT(pages.size(), 5);
    for (const char* expected : {"Rathaus Nordst.", "Stadt Nordstadt", "EG Treppe Nord", "Schaltzeiten aus",
                                 "Taste 1: Gong", "Software: 1.3.7", "Sonvero Manager 1.5.6"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Circuit 7 A lies 35 % above its reference, 20 % allowed.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("7 ?A +EG Büro 1 +409 +552 +20 +\\+35,0 außerhalb"))));
    // An open circuit shows "offen" instead of a percentage.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("4 ?B +EG Flur Ost .* offen außerhalb"))));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // Every page must carry its own number out of the total, and the installation's name.
        const QString footer = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size());
        EXPECT_TRUE(pages[page].contains(footer)) << footer.toStdString();
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Rathaus Nordst. · P-2025-017"))) << page + 1;
    }
}

TEST_F(ReportPdf, NoPasswordDigitsAnywhere) {
    const SystemModel& demo = demoInstallation();
    const QString text = written(demo, &demo.logbuchdaten);
    ASSERT_FALSE(text.isEmpty());
    for (const char* password : {"2222", "3333", "444444"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(password))) << password;
}

TEST_F(ReportPdf, AFullLogbookSpansPagesWithItsHeadingOnEach) {
    const SystemModel& demo = demoInstallation();
    logbook_decoder::Entries logbook = demo.logbuchdaten;
    // Fills all 240 entries by repeating the 20 demo entries: entry e copies entry 1 + (e - 1) %
    // 20, so entry 240 is a copy of entry 20.
    for (int e = 1; e <= 240; ++e)
        for (int k = 1; k <= 16; ++k)
            logbook(e, k) = demo.logbuchdaten(1 + (e - 1) % 20, k);
    const QStringList pages = pdfPages(written(demo, &logbook));
    const QRegularExpression heading(QStringLiteral("Nr\\. +Datum +Zeit +Meldung +Status +von +Typ +Ort"));
    const QRegularExpression lastEntry(QStringLiteral("\\n *240 +23\\.1\\.25 +07:00 +Reset"));
    qsizetype first = -1;
    // The logbook starts on the first page, other than page 0, whose text matches the numbered
    // Logbuch title.
    for (qsizetype page = 0; page < pages.size() && first < 0; ++page)
        if (pages[page].contains(QRegularExpression(QStringLiteral("14 +Logbuch"))) && page > 0)
            first = page;
    ASSERT_GE(first, 0);
    ASSERT_GE(pages.size() - first, 3) << "240 entries take more than two pages";
    // From that page on, every page repeats the column heading row.
    for (qsizetype page = first; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(heading)) << "page " << page + 1;
    EXPECT_TRUE(pages.last().contains(lastEntry));
}

TEST_F(ReportPdf, NoMeasuredValuesSaySo) {
    const auto model = std::make_unique<SystemModel>();
    EXPECT_TRUE(written(*model).contains(QStringLiteral("Keine Messwerte gelesen.")));
}

TEST_F(ReportPdf, AFailedSaveKeepsTheFileAndSaysWhy) {
    const auto model = std::make_unique<SystemModel>(demoInstallation());
    const QString missing = path("fehlt/bericht.pdf");
    const std::optional<QString> failure =
        report_pdf::save({*model, QString(), QDateTime::currentDateTime(), nullptr}, missing);
    // A missing folder makes the save fail with a message that names the file and the reason.
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Der Bericht „"))) << failure->toStdString();
    EXPECT_TRUE(failure->endsWith(
        QStringLiteral("“ konnte nicht gespeichert werden. Der Ordner ist nicht vorhanden.")));

    // Data that cannot be reported leaves an existing report as it was.
    const QString existing = path("alt.pdf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt");
    file.close();
    // An unpackable value makes save fail, and the existing file keeps its old content.
    model->unit_daten(1, 20) = 300;
    ASSERT_TRUE(report_pdf::save({*model, QString(), QDateTime::currentDateTime(), nullptr}, existing));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alt"));
}
} // namespace
