/*
 * Keeps a packed copy of the model as the baseline, and on each check compares a freshly packed
 * copy with it. While there is no baseline, the data counts as changed until the next setBaseline
 * that packs successfully.
 */
#include "core/safety/change_tracker.h"

#include "core/model/packing.h"

ChangeTracker::ChangeTracker(const SystemModel& model, QObject* parent)
    : QObject(parent)
    , model_(model) {
    // The startup data becomes the first baseline. If packing fails, changedChanged fires here,
    // before anything can be connected.
    setBaseline(DataOrigin{});
}

void ChangeTracker::setBaseline(const DataOrigin& origin) {
    baseline_ = currentImage();
    origin_ = origin;
    // Tables that cannot be packed give no baseline: such data counts as changed.
    setChanged(!baseline_);
}

void ChangeTracker::setBaselineUnknown(const DataOrigin& origin) {
    baseline_.reset();
    origin_ = origin;
    setChanged(true);
}

bool ChangeTracker::check() {
    // Without a baseline the answer stays as it is, which is always changed.
    if (baseline_) {
        const std::optional<SystemImage> current = currentImage();
        setChanged(!current || !(*current == *baseline_));
    }
    return changed_;
}

std::optional<SystemImage> ChangeTracker::currentImage() const {
    std::variant<SystemImage, PackError> packed = packedImage(model_);
    if (auto* image = std::get_if<SystemImage>(&packed))
        return std::move(*image);
    return std::nullopt;
}

void ChangeTracker::setChanged(bool changed) {
    // Only a real change of the answer is announced.
    if (changed == changed_)
        return;
    changed_ = changed;
    emit changedChanged(changed);
}
