/*
 * Builds Comparison values for the compare window and opens that window modally. Both entry points
 * first pack the model through currentImage and return after its message when packing fails.
 * showComparison compares whole images, either against an image the caller gives or against a
 * configuration file read over the current image. showUnitComparison compares only what
 * sent_areas::asSent keeps of the current data with the unit's image. Each compare function
 * captures the other side by value, so the window can run it again on fresh current data.
 */
#include "app/compare/comparison.h"

#include "app/compare/compare_window.h"
#include "core/catalogue/sent_comparison.h"
#include "core/files/config_file.h"
#include "core/model/packing.h"
#include "core/model/shown_time.h"
#include "core/protocol/sent_areas.h"
#include "ui/user_prompts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
QString fileSource(const QString& path) {
    const QFileInfo file(path);
    // The file name followed by its modification time, in shownTime form, in parentheses.
    return QStringLiteral("%1 (%2)").arg(file.fileName(), shownTime(file.lastModified()));
}

// What a file that was read with remarks means for the comparison.
QString fileNote(const config_file::Loaded& loaded, const QString& path) {
    // A disorder text takes precedence over the short-file notice. With neither, the note is empty
    // and the window hides it.
    if (!loaded.disorder.isEmpty())
        return loaded.disorder;
    if (!loaded.notice.isEmpty())
        return QStringLiteral("Die Datei „%1“ endet vor Adresse %2: nur ihre %3 Adressen werden verglichen.")
            .arg(QDir::toNativeSeparators(path))
            .arg(layout::kLastAddress)
            .arg(loaded.addressesRead);
    return {};
}

void show(QWidget* parent, SystemModel& model, const SystemImage& current, Comparison comparison) {
    CompareWindow window(model, current, std::move(comparison), parent);
    window.exec();
}
} // namespace

ComparisonSide ComparisonSide::file(const QString& path) {
    ComparisonSide side;
    side.path = path;
    return side;
}

ComparisonSide ComparisonSide::ofImage(const SystemImage& image, const QString& source) {
    ComparisonSide side;
    // path stays empty, which makes showComparison use this image instead of reading a file.
    side.image = image;
    side.source = source;
    return side;
}

std::optional<SystemImage> currentImage(QWidget* parent, const SystemModel& model) {
    std::variant<SystemImage, PackError> packed = packedImage(model);
    if (const auto* error = std::get_if<PackError>(&packed)) {
        prompts().message(parent, error->message());
        return std::nullopt;
    }
    return std::get<SystemImage>(packed);
}

QString currentSourceName(const QString& currentFile) {
    return currentFile.isEmpty() ? QStringLiteral("Manager") : QFileInfo(currentFile).fileName();
}

void showComparison(QWidget* parent, SystemModel& model, const QString& currentSource,
                    const ComparisonSide& other) {
    const std::optional<SystemImage> current = currentImage(parent, model);
    if (!current)
        return;
    Comparison comparison;
    comparison.currentSource = currentSource;
    // Starts from the side's image, which is replaced below when a path is set.
    SystemImage otherImage = other.image;
    comparison.otherSource = other.source;
    if (!other.path.isEmpty()) {
        // Addresses a short file leaves out count as those of the current data, as "Öffnen" would keep them.
        std::variant<config_file::Loaded, config_file::LoadError> read =
            config_file::read(other.path, *current);
        if (const auto* error = std::get_if<config_file::LoadError>(&read)) {
            prompts().message(parent, error->message);
            return;
        }
        const auto& loaded = std::get<config_file::Loaded>(read);
        otherImage = loaded.image;
        // For a file the heading comes from the file itself, so a source set on the side is not
        // used.
        comparison.otherSource = fileSource(other.path);
        comparison.note = fileNote(loaded, other.path);
    }
    comparison.compare = [otherImage](const SystemImage& currentData) {
        return compareImages(currentData, otherImage);
    };
    comparison.noDifferences = QStringLiteral("Keine Unterschiede.");
    show(parent, model, *current, std::move(comparison));
}

void showUnitComparison(QWidget* parent, SystemModel& model, const QString& currentSource,
                        const SystemImage& unit, const QString& unitSource, bool levelThree) {
    const std::optional<SystemImage> current = currentImage(parent, model);
    if (!current)
        return;
    Comparison comparison;
    comparison.currentSource = currentSource;
    comparison.otherSource = unitSource;
    comparison.compare = [unit, levelThree](const SystemImage& currentData) {
        // The current data are cut down to what a write-all sends before they are compared.
        // levelThree decides which areas count, and the note from unsentAreasNote depends on it
        // too.
        return compareSentAreas(sent_areas::asSent(currentData), unit, levelThree);
    };
    comparison.note = unsentAreasNote(levelThree);
    comparison.noDifferences =
        QStringLiteral("Keine Unterschiede: Die Zentrale enthält die Daten des Managers.");
    show(parent, model, *current, std::move(comparison));
}
