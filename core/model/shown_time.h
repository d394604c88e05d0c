#pragma once

#include <QDateTime>
#include <QString>

// A moment as the program names it to the user wherever it says when something was read, saved or
// changed: "03.05.2024 14:07".
inline QString shownTime(const QDateTime& time) {
    return time.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}
