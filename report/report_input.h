#pragma once

#include "core/decoding/logbook_decoder.h"
#include "core/model/system_model.h"

#include <QDateTime>
#include <QString>

// What a report is made of: the installation as the Manager holds it (tables and labels may be newer
// than the image), where it came from, and the logbook to list.
struct ReportInput {
    const SystemModel& model;
    QString source; // a file name, or "Zentrale, gelesen 06.01.2025 08:12"
    QDateTime created;
    const logbook_decoder::Entries* logbook = nullptr; // none: the report has no logbook section
};

// How the report writes a date and time: "06.01.2025 08:12".
QString reportDateTime(const QDateTime& moment);
