/*
 * Builds the document from a copy of the model. It sorts the copy's switching times, packs its
 * tables into the image, and returns the packing's message if that fails. It then takes the
 * sections in a fixed order from the packed image, the measured values from the packed model, and
 * the logbook last.
 */
#include "report/report_content.h"

#include "core/decoding/switching_time_order.h"
#include "core/model/packing.h"
#include "report/report_sections.h"

#include <memory>

std::variant<ReportDocument, QString> reportContent(const ReportInput& input) {
    // The switching-time window shows the schedule in the order of the day.
    const auto packed = std::make_unique<SystemModel>(input.model);
    switching_time_order::sortByTimeOfDay(packed->gongzeiten);
    if (const std::optional<PackError> error = tabellen_packen(*packed))
        return error->message();
    const SystemImage& image = packed->systemdaten;

    namespace s = report_sections;
    ReportDocument document{s::cover(image, input.source, input.created),
                            {s::ampUnits(image), s::powerUnits(image), s::fireBrigadeStations(image),
                             s::callStations(image), s::groups(image), s::zonePriorities(image),
                             s::inputAssignment(image), s::macros(image), s::switchingTimes(image),
                             s::centerInput(image), s::abPort(image), s::systemData(image),
                             s::measuredValues(*packed)}};
    // The logbook section exists only when a logbook was given.
    if (input.logbook)
        document.sections.push_back(s::logbook(*input.logbook));
    return document;
}
