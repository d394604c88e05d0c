#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"

// The labels that only the label windows edit: zones, inputs, MP3 files, user functions. The labels
// of stations, groups and macros belong to their own windows' records.
namespace {
struct LabelWindow {
    CatalogueWindowId window;
    LabelKind kind;
    const char* record; // as the window's `lbl_ID` names a row, without "Nr.:"
};

const LabelWindow kLabelWindows[] = {
    {CatalogueWindowId::BezEingang, LabelKind::Eingang, "Eingang"},
    {CatalogueWindowId::BezBereich, LabelKind::Bereich, "Bereich"},
    {CatalogueWindowId::BezMp3, LabelKind::Mp3, "MP3-Datei"},
    {CatalogueWindowId::BezUserfunktionen, LabelKind::Userfunktion, "Funktion"},
};
} // namespace

void addLabelFields(CatalogueBuilder& b) {
    for (const LabelWindow& window : kLabelWindows) {
        const FieldRow label = field_rows::label(window.kind, "Bezeichnung");
        for (int n = 1; n <= labelSpec(window.kind).count; ++n)
            b.add({window.window, QStringLiteral("%1 %2").arg(QString::fromUtf8(window.record)).arg(n), n,
                   false, labelAddress(window.kind, n, 1)},
                  label);
    }
}
