/*
 * Formats a moment day first, with the 24-hour clock.
 */
#include "report/report_input.h"

QString reportDateTime(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}
