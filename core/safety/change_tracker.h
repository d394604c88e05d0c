#pragma once

#include "core/model/system_image.h"
#include "core/safety/data_origin.h"

#include <QObject>
#include <optional>

class SystemModel;

// Whether the data differs from its baseline: what was last opened, saved, read from the unit or
// completely written to it. It compares content, not clicks: the tables and labels packed into a copy
// of the image against the baseline packed the same way, so a take-over that changes nothing, or an
// edit taken back, leaves the data unchanged. The model itself is never packed to find out.
class ChangeTracker : public QObject {
    Q_OBJECT
public:
    explicit ChangeTracker(const SystemModel& model, QObject* parent = nullptr);

    // The data as it stands becomes the baseline, from origin.
    void setBaseline(const DataOrigin& origin);
    // The data is changed against a baseline that is not at hand any more (a recovered copy): it
    // stays changed until the next baseline.
    void setBaselineUnknown(const DataOrigin& origin);

    // Compares the data with its baseline; announces a change of the answer. Returns whether the data
    // is changed.
    bool check();
    bool changed() const { return changed_; }
    const DataOrigin& origin() const { return origin_; }

    // The data as it stands, packed into a copy of the image; nothing when a table cell fits no byte.
    std::optional<SystemImage> currentImage() const;

signals:
    void changedChanged(bool changed);

private:
    void setChanged(bool changed);

    const SystemModel& model_;
    std::optional<SystemImage> baseline_;
    DataOrigin origin_;
    bool changed_ = false;
};
