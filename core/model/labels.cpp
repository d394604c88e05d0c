/*
 * Maps each label array to a fixed run of 16-byte slots in the system image, and keeps the working
 * labels in a LabelStore whose vectors are sized from the same table. labelAddress turns a kind, a
 * label number and a byte number into an image address. auspacken copies every slot in use into
 * the store as 16 characters. packen writes them back byte for byte, and shownLabel strips the
 * zero padding for display.
 */
#include "core/model/labels.h"

#include "core/model/cp1252.h"

namespace {
// The order of this table must match LabelKind, since slot() indexes it by the enum value. For
// Mp3, count 99 is below upper 100, so label 100 exists in the store but has no slot in the image.
constexpr std::array<LabelArraySpec, 8> kSpecs = {{
    {"bez_makro", 256, 256, 9344, "Makro "},
    {"bez_bereich", 256, 256, 13440, "Bereich "},
    {"bez_eingang", 256, 256, 17536, "Eingang "},
    {"bez_gruppe", 50, 50, 21632, "Gruppe "},
    {"bez_ksx", 24, 24, 22432, "KSX Nr. "},
    {"bez_ksxfw", 4, 4, 22816, "KSXFW Nr. "},
    {"bez_mp3", 100, 99, 22880, "MP3 Datei "},
    {"bez_userfunktion", 10, 10, 24464, "Funktion "},
}};

std::size_t slot(LabelKind kind) {
    return static_cast<std::size_t>(kind);
}
} // namespace

const LabelArraySpec& labelSpec(LabelKind kind) {
    return kSpecs[slot(kind)];
}

int labelAddress(LabelKind kind, int n, int i) {
    // Both n and i start at 1: byte 1 of Makro label 2 is 9344 + 16*1 + 0 = 9360.
    return labelSpec(kind).firstAddress + kLabelSlotBytes * (n - 1) + (i - 1);
}

QString labelInImage(const SystemImage& image, LabelKind kind, int n) {
    QString label(kLabelSlotBytes, QChar());
    for (int i = 1; i <= kLabelSlotBytes; ++i)
        label[i - 1] = cp1252::toChar(image(labelAddress(kind, n, i)));
    return label;
}

LabelStore::LabelStore() {
    for (LabelKind kind : kAllLabelKinds)
        arrays_[slot(kind)].resize(labelSpec(kind).upper + 1);
}

QString& LabelStore::operator()(LabelKind kind, int n) {
    const LabelArraySpec& spec = labelSpec(kind);
    return arrays_[slot(kind)][bounds::checked(spec.name, n, spec.upper)];
}

const QString& LabelStore::operator()(LabelKind kind, int n) const {
    const LabelArraySpec& spec = labelSpec(kind);
    return arrays_[slot(kind)][bounds::checked(spec.name, n, spec.upper)];
}

void LabelStore::vorbelegen() {
    for (LabelKind kind : kAllLabelKinds)
        vorbelegen(kind);
}

void LabelStore::vorbelegen(LabelKind kind) {
    const LabelArraySpec& spec = labelSpec(kind);
    for (int n = 1; n <= spec.count; ++n)
        (*this)(kind, n) = QString::fromLatin1(spec.defaultPrefix) + QString::number(n);
}

void LabelStore::auspacken(const SystemImage& image) {
    for (LabelKind kind : kAllLabelKinds) {
        const LabelArraySpec& spec = labelSpec(kind);
        for (int n = 1; n <= spec.count; ++n)
            (*this)(kind, n) = labelInImage(image, kind, n);
    }
}

void LabelStore::packen(SystemImage& image) const {
    for (LabelKind kind : kAllLabelKinds) {
        const LabelArraySpec& spec = labelSpec(kind);
        for (int n = 1; n <= spec.count; ++n) {
            const QString& label = (*this)(kind, n);
            for (int i = 1; i <= kLabelSlotBytes; ++i)
                image(labelAddress(kind, n, i)) = i <= label.size() ? cp1252::fromChar(label[i - 1]) : 0;
        }
    }
}

QString shownLabel(const QString& label) {
    qsizetype length = label.size();
    while (length > 0 && label[length - 1].isNull())
        --length;
    return label.left(length);
}

bool storeLabel(QString& stored, const QString& typed) {
    if (typed == shownLabel(stored))
        return false;
    stored = typed;
    return true;
}
