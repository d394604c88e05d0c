/*
 * Adds the switching-time records and the macro records, with their labels, to the catalogue. Each
 * is a RecordLayout of field rows over the record's bytes. Several rows read other bytes of the
 * same record through FieldView::at. The parameter and the volume depend on the action in byte 1,
 * and the relay value depends on the type in byte 11, so their lists change from record to record.
 * Switching times are added before macros.
 */
#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"
#include "core/catalogue/schedule_lists.h"
#include "core/catalogue/shown_texts.h"
#include "core/decoding/switching_time_order.h"
#include "core/model/image_layout.h"

// The macros 1..255 (window "Makros", its panel) and the 256 switching-time entries (window
// "Gong_Schaltzeiten", its grid).
namespace {
using namespace field_rows;
using Id = CatalogueWindowId;
// Byte numbers, within a macro record, of the action and the relay type; other fields read them to
// choose their lists.
constexpr int kAction = 1;
constexpr int kRelayType = 11;

// Codes of field 11, stored as position + 1 in relayTargetTypes: 1 is "1-Bereich", 2 is
// "2-Gruppe", and 3 is the "-" entry.
enum RelayType { Zone = 1, Group = 2, NoTarget = 3 };

QString caption(int field) {
    // Uses at() on the captions list, so the field number must lie within 0..14.
    return schedule_lists::macroFieldCaptions().at(field);
}

// Field 3 is the signal, the macro, the text or the audio zone that the macro's action names; the
// actions that keep the list leave the signal list the window opens with.
FieldRow parameter() {
    // The caption is left empty here because captionOf below sets it for each record.
    FieldRow row = shownAs(3, 1, QString(), [](const FieldView& v) {
        const int action = v.at(kAction);
        // Action 10 lists the macro labels, action 11 the ten user-function labels, and actions
        // 12..14 the numbers 1..16. Any other action lists the 99 MP3 labels. Each list is read
        // with code = position + 1, so a stored 1 shows the first entry.
        const EntryList values =
            action == 10                   ? EntryList::labels(v.image, LabelKind::Makro, 1, layout::kMacros)
            : action == 11                 ? EntryList::labels(v.image, LabelKind::Userfunktion, 1, 10)
            : action >= 12 && action <= 14 ? EntryList::numbers(1, 16)
                                           : EntryList::labels(v.image, LabelKind::Mp3, 1, 99);
        return shownCode(values, CodeRule::positionPlusOne(), v.value());
    });
    // The caption also follows the action. For example, action 12 gives "3. Audiozone", while
    // actions 2..9 have no caption of their own and fall back to "3. Signal-Nr.".
    row.captionOf = [](const FieldView& v) {
        const QString shown = schedule_lists::parameterCaption(v.at(kAction));
        return shown.isEmpty() ? caption(3) : shown;
    };
    return row;
}

// Field 12 names a zone or a group as field 11 says; the other types have a single entry.
FieldRow relayValue() {
    return shownAs(12, 1, caption(12), [](const FieldView& v) {
        const int type = v.at(kRelayType);
        // Relay values are stored in one byte: zone 256 cannot be a target.
        const EntryList values = type == Zone       ? EntryList::labels(v.image, LabelKind::Bereich, 1, 255)
                                 : type == Group    ? EntryList::labels(v.image, LabelKind::Gruppe, 1, 50)
                                 : type == NoTarget ? EntryList(schedule_lists::noRelayValue())
                                                    : EntryList(QStringList{QString()});
        // Types 4 and 5 fall through to a list holding one empty entry, so their value shows no
        // text.
        return shownCode(values, CodeRule::positionPlusOne(), v.value());
    });
}

RecordLayout macro() {
    // Most lists store the entry's position; fields 3, 11 and 12 store position + 1. Field 4 shows
    // as checked whenever its byte is not 1, and field 9 whenever its byte is not 0.
    const CodeRule position = CodeRule::position();
    return {
        list(1, caption(1), fixed(schedule_lists::macroActions()), position),
        list(2, caption(2), numbers(0, 99), position),
        parameter(),
        shownAs(4, 1, caption(4), [](const FieldView& v) { return shown_texts::checked(v.value() != 1); }),
        list(
            5, caption(5),
            [](const FieldView&) {
                // Code 0 shows "Durchläufe", and codes 1..255 show their number.
                return EntryList(schedule_lists::noSignalDuration()).then(EntryList::numbers(1, 255));
            },
            position),
        list(6, caption(6), numbers(0, 255), position),
        checkBoxes(7, caption(7), {"1", "2", "3", "4", "5", "6", "7", "8"}),
        list(
            8, caption(8),
            [](const FieldView&) {
                // Code 0 shows "Signaldauer", and codes 1..255 show their number.
                return EntryList(schedule_lists::noRelayTime()).then(EntryList::numbers(1, 255));
            },
            position),
        shownAs(9, 1, caption(9), [](const FieldView& v) { return shown_texts::checked(v.value() != 0); }),
        list(10, caption(10),
             noneThenLabels(schedule_lists::noFollowUpMacro().first(), LabelKind::Makro, 1, layout::kMacros),
             position),
        list(11, caption(11), fixed(schedule_lists::relayTargetTypes()), CodeRule::positionPlusOne()),
        relayValue(),
        shownAs(13, 1, caption(13),
                [](const FieldView& v) {
                    const int action = v.at(kAction);
                    // The volume list runs from 0 to 40 for the zone-volume actions 12..14, and
                    // from 0 to 72 for every other action.
                    const int loudest = action >= 12 && action <= 14 ? 40 : 72;
                    return shownCode(EntryList::numbers(0, loudest), CodeRule::position(), v.value());
                }),
        // Four lists "1".."4" in two bits each, bus 1 in bits 7..6.
        shownAs(14, 1, caption(14),
                [](const FieldView& v) {
                    QStringList buses;
                    // Each bus is shifted down by 6, 4, 2 and 0 bits and shown as 1..4. For
                    // example, byte 0x1B (00 01 10 11) shows "Bus 1: 1, Bus 2: 2, Bus 3: 3, Bus 4:
                    // 4".
                    for (int bus = 0; bus < 4; ++bus)
                        buses << schedule_lists::auxBuses().at(bus) + QStringLiteral(": ") +
                                     QString::number(((v.value() >> (6 - 2 * bus)) & 3) + 1);
                    return buses.join(QStringLiteral(", "));
                }),
        // Written only by "Alle Löschen", as 0.
        unshown(15, 2),
    };
}

void addMacros(CatalogueBuilder& b) {
    // The field layout and the label row are built once and shared by every macro; only their
    // addresses change from macro to macro.
    const RecordLayout fields = macro();
    const FieldRow label = field_rows::label(LabelKind::Makro, "Bezeichnung");
    for (int m = 1; m <= layout::kMacros; ++m) {
        const QString name = QStringLiteral("Makro %1").arg(m);
        // Fields and label lie at different addresses but share the record's name and number, so
        // the window sees them as one record.
        b.add({Id::Makros, name, m, true, layout::macroAddress(m, 1)}, fields);
        b.add({Id::Makros, name, m, true, labelAddress(LabelKind::Makro, m, 1)}, label);
    }
    // The label slot of macro 256 has no macro and no list that shows it.
    const int slot = labelAddress(LabelKind::Makro, 256, 1);
    // Registers the whole 16-byte slot as not used, so that the catalogue still accounts for these
    // bytes.
    b.addUnshown(Unshown::NotUsed, QStringLiteral("Makro 256"), 256, slot, slot + kLabelSlotBytes - 1);
}

RecordLayout switchingTime() {
    return {
        // A free entry is hidden in the grid.
        shownAs(1, 1, "Stunden",
                [](const FieldView& v) {
                    // The free-hour marker, which record_use also tests, is shown as "frei"
                    // instead of as a number.
                    return v.value() == switching_time_order::kFreeHour ? QStringLiteral("frei")
                                                                        : shown_texts::number(v.value());
                }),
        number(2, "Minuten"),
        checkBoxes(3, "Wochentage", schedule_lists::weekdays()),
        shownAs(4, 1, "Makro",
                [](const FieldView& v) {
                    // Macro 0 means none and shows empty; any other number shows that macro's
                    // label as it is stored in the image.
                    return v.value() == 0 ? QString()
                                          : shownLabel(labelInImage(v.image, LabelKind::Makro, v.value()));
                }),
    };
}

void addSwitchingTimes(CatalogueBuilder& b) {
    const RecordLayout fields = switchingTime();
    for (int e = 1; e <= layout::kSwitchingTimes; ++e)
        b.add({Id::Schaltzeiten, QStringLiteral("Eintrag %1").arg(e), e, false,
               layout::switchingTimeAddress(e, 1)},
              fields);
}
} // namespace

void addScheduleFields(CatalogueBuilder& b) {
    // Switching times are added first, then macros with their labels.
    addSwitchingTimes(b);
    addMacros(b);
}
