#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The report's content as blocks of text, tables and charts, before it is laid out on pages.

// A row of a table. A group row is one cell across the table that names the rows below it.
struct ReportRow {
    QStringList cells;
    bool group = false;
    bool alert = false;        // a value outside what is allowed: drawn in red
    bool keepWithNext = false; // stays on the page of the row after it
};

struct ReportTable {
    QStringList headings;     // repeated on every page the table spans
    QList<double> widths;     // relative widths of the columns
    QList<bool> rightAligned; // columns of numbers; empty: every column left
    std::vector<ReportRow> rows;
    bool compact = false; // a smaller font for tables of many columns
    bool twoUp = false;   // a long list of narrow rows in two halves side by side
};

// One measured circuit in the chart: its deviation from the reference against its tolerance band.
struct ChartCircuit {
    QString name;                    // "7 A"
    std::optional<double> deviation; // percent; none without a reference or for an open circuit
    bool open = false;               // the unit reports the circuit open
    int tolerance = 0;               // percent
    bool outside = false;
};

struct ReportChart {
    std::vector<ChartCircuit> circuits;
};

struct ReportParagraph {
    QString text;
};

using ReportBlock = std::variant<ReportParagraph, ReportTable, ReportChart>;

struct ReportSection {
    QString title;
    std::vector<ReportBlock> blocks;
    bool startsPage = false;
};

using CaptionedText = std::pair<QString, QString>;

struct ReportCover {
    QString installationName;                     // also in every page footer
    std::vector<CaptionedText> installationTexts; // "Grunddaten"
    std::vector<CaptionedText> facts;             // IDs, versions, date and source of the report
};

struct ReportDocument {
    ReportCover cover;
    std::vector<ReportSection> sections;
};

// The table, or the note in its place when it has no rows.
inline ReportBlock tableOrNote(ReportTable table, const QString& note) {
    if (table.rows.empty())
        return ReportParagraph{note};
    return table;
}
