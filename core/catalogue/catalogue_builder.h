#pragma once

#include "core/catalogue/catalogue_entry.h"

#include <deque>
#include <vector>

// Collects the entries that the window tables declare, with a copy of their rows. Areas that no
// window shows become pieces of at most 16 bytes that start at multiples of 16, so that a difference
// there names a short address range.
class CatalogueBuilder {
public:
    // Every row of layout for the record.
    void add(const RecordPlace& place, const RecordLayout& layout);
    void add(const RecordPlace& place, const FieldRow& row);
    // first..last, which no window shows, as part of record (empty outside any record).
    void addUnshown(Unshown kind, const QString& record, int recordNumber, int first, int last);

    std::vector<CatalogueEntry> takeEntries() { return std::move(entries_); }
    std::deque<FieldRow> takeRows() { return std::move(rows_); }

private:
    std::vector<CatalogueEntry> entries_;
    std::deque<FieldRow> rows_;
};

// The window tables, one function per family of windows.
void addSettingsFields(
    CatalogueBuilder& b);                // system data, center input, a/b port, passwords, installation data
void addUnitFields(CatalogueBuilder& b); // amplifier and relay units, power units
void addStationFields(CatalogueBuilder& b);  // call stations, fire-brigade stations
void addRoutingFields(CatalogueBuilder& b);  // zone priorities, input assignment, groups
void addScheduleFields(CatalogueBuilder& b); // macros, switching times
void addMeasureFields(CatalogueBuilder& b);  // tolerances and impedances
void addLabelFields(CatalogueBuilder& b);    // the labels of the label windows
void addUnshownAreas(CatalogueBuilder& b);   // the areas outside every record that no window shows
