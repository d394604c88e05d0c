/*
 * Keeps the kind list `LS_Typ` and the value list `LS_Wert` in step. Picking a kind refills the
 * value list with the zone labels, the group labels or the single no-value entry, selects its
 * first entry, and enables it only for a zone or a group. show puts stored codes into both lists,
 * and kind and value read them back.
 */
#include "editors/units/announcement_target.h"

#include "core/catalogue/unit_lists.h"
#include "core/model/system_model.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"

namespace {
// Kind codes that take a value: 1 a zone, 2 a group.
constexpr int kZone = 1;
constexpr int kGroup = 2;
// The value byte holds at most 255: zone 256 is not offered, so it can never be stored as 0.
constexpr int kLastZone = 255;
} // namespace

AnnouncementTarget::AnnouncementTarget(const WindowBuilder& b, const SystemModel& model,
                                       const QString& noKindEntry, int codeThreeShownAs)
    : QObject(&b.window())
    , kind_(b.list(QStringLiteral("LS_Typ"), ListCoding::codes(unit_lists::announcementKindCodes()),
                   unit_lists::announcementKinds(noKindEntry), 10))
    , value_(b.list(QStringLiteral("LS_Wert"), ListCoding::positionPlusOne(), {}, WindowBuilder::kLabelChars))
    , codeThreeShownAs_(codeThreeShownAs)
    , zones_(labelEntries(model.bezeichnungen, LabelKind::Bereich, 1, kLastZone))
    , groups_(labelEntries(model.bezeichnungen, LabelKind::Gruppe, 1, 50)) {
    connect(kind_, &CodeList::picked, this, &AnnouncementTarget::onKindPicked);
}

void AnnouncementTarget::show(int kind, int value) {
    // The kind is shown before the value, whose list depends on the kind.
    kind_->showCode(kind == 3 ? codeThreeShownAs_ : kind);
    value_->showCode(value);
}

std::optional<int> AnnouncementTarget::kind() const {
    return kind_->code();
}

std::optional<int> AnnouncementTarget::value() const {
    return value_->code();
}

void AnnouncementTarget::onKindPicked() {
    const std::optional<int> kind = kind_->code();
    const bool takesValue = kind == kZone || kind == kGroup;
    value_->setEntries(kind == kZone    ? zones_
                       : kind == kGroup ? groups_
                                        : unit_lists::noAnnouncementValue(),
                       WindowBuilder::kLabelChars);
    // Position 0 is code 1 under positionPlusOne, so a new zone or group kind starts at zone or
    // group 1.
    value_->choose(0);
    value_->setEnabled(takesValue);
}
