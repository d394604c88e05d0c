#include "report/report_sections.h"

// The logbook entries as the "Logbuch" window shows them.
namespace report_sections {
namespace {
using namespace logbook_decoder;

// The window heads the entry numbers with its own title and leaves two columns without a heading;
// a printed table names them.
QStringList tableHeadings(QStringList headings) {
    headings[kEntryColumn] = QStringLiteral("Nr.");
    headings[kLocationKindColumn] = QStringLiteral("Ort");
    headings[kDetailColumn] = QStringLiteral("Detail");
    for (QString& heading : headings)
        heading = heading.trimmed();
    return headings;
}
} // namespace

ReportSection logbook(const Entries& entries) {
    ReportSection section{QStringLiteral("Logbuch"), {}, true};
    const QList<QStringList> listed = presentEntries(entries);
    ReportTable table{
        tableHeadings(listed.first()),
        {5, 9, 6, 22, 6, 7, 11, 13, 5, 6, 10, 7, 6, 7},
        {true, false, false, false, false, false, false, false, true, false, false, true, true, true},
        {},
        true};
    for (qsizetype i = 1; i < listed.size(); ++i)
        table.rows.push_back({listed.at(i)});
    section.blocks.push_back(
        tableOrNote(std::move(table), QStringLiteral("Das Logbuch enthält keine Einträge.")));
    return section;
}
} // namespace report_sections
