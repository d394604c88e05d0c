/*
 * Fills a model with the demo installation. Each part writes its own tables, then packing writes
 * the tables into the image and unpacking reads them back. setRow writes consecutive unit_daten
 * columns starting at first.
 */
#include "core/demo/demo_installation.h"

#include "core/demo/demo_parts.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"

namespace demo {
void buildInstallation(SystemModel& model) {
    using namespace parts;
    centralSettings(model);
    amplifierUnits(model);
    powerUnits(model);
    fireBrigadeStations(model);
    callStations(model);
    macros(model);
    groups(model);
    switchingTimes(model);
    measuredValues(model);
    logbook(model);
    labels(model);
    // The demo only holds byte values, so packing cannot refuse a cell.
    tabellen_packen(model);
    tabellen_auspacken(model, false);
}
} // namespace demo

namespace demo::parts {
void setRow(SystemModel& model, int row, int first, std::initializer_list<int> values) {
    int column = first;
    // The post-increment puts the first value at column first and each further value one column to
    // the right.
    for (int value : values)
        model.unit_daten(row, column++) = static_cast<std::int16_t>(value);
}
} // namespace demo::parts
