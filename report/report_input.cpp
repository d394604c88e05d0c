#include "report/report_input.h"

QString reportDateTime(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString unitSource(const QDateTime& readAt) {
    return QStringLiteral("Zentrale, gelesen %1").arg(reportDateTime(readAt));
}
