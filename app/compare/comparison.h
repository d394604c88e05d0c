#pragma once

#include "core/catalogue/catalogue.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class SystemModel;

// What the compare window sets against the current data: the names the two columns are headed by, and
// how the current data are compared with the other side (whole images, or only what a write-all sends).
struct Comparison {
    QString currentSource; // "anlage.cfg", or "Manager" for data that come from no file
    QString otherSource;   // "alt.cfg (03.05.2024 14:07)", "Zentrale (gelesen 03.05.2024 14:07)"
    // The differences of the current data, packed into an image of their own, from the other side.
    std::function<std::vector<Difference>(const SystemImage& current)> compare;
    // One line on what the comparison leaves out or how the other side was read; may be empty.
    QString note;
    // What the window says when there is no difference.
    QString noDifferences;
};

// The other side of a comparison: a configuration file, or an image the caller has (a backup).
struct ComparisonSide {
    static ComparisonSide file(const QString& path);
    static ComparisonSide ofImage(const SystemImage& image, const QString& source);

    QString path; // the file to read; empty for an image
    SystemImage image{"systemdaten"};
    QString source; // the image's column heading
};

// The heading of the current data's column: the current file's name, or "Manager" when there is none.
QString currentSourceName(const QString& currentFile);

// The current data as an image of their own, the model untouched; none, after the message, when a
// cell fits no byte.
std::optional<SystemImage> currentImage(QWidget* parent, const SystemModel& model);

// Compares the current data (its tables packed into a copy, the model stays untouched) with the other
// side, whole images field by field, and shows the differences in the compare window, modally. A file
// that cannot be read, or tables that cannot be packed, get their message and no window.
void showComparison(QWidget* parent, SystemModel& model, const QString& currentSource,
                    const ComparisonSide& other);

// The same for the unit's image read at the granted level: only the areas "Systemdaten schreiben"
// sends are compared, and the window says what it leaves out.
void showUnitComparison(QWidget* parent, SystemModel& model, const QString& currentSource,
                        const SystemImage& unit, const QString& unitSource, bool levelThree);
