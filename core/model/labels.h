#pragma once

#include "core/model/system_image.h"

#include <QString>
#include <array>
#include <cstdint>

// The eight label arrays share one storage scheme: 16-byte slots in the first settings block, one
// Windows-1252 byte per character, zero padded, no terminator.
enum class LabelKind { Makro, Bereich, Eingang, Gruppe, Ksx, Ksxfw, Mp3, Userfunktion };

inline constexpr std::array<LabelKind, 8> kAllLabelKinds = {
    LabelKind::Makro, LabelKind::Bereich, LabelKind::Eingang, LabelKind::Gruppe,
    LabelKind::Ksx,   LabelKind::Ksxfw,   LabelKind::Mp3,     LabelKind::Userfunktion};

struct LabelArraySpec {
    const char* name;          // bez_makro, ...
    int upper;                 // declared upper bound of the array
    int count;                 // labels 1..count are in use and have slots
    int firstAddress;          // slot of label 1
    const char* defaultPrefix; // default text of label n is prefix followed by n
};

const LabelArraySpec& labelSpec(LabelKind kind);

constexpr int kLabelSlotBytes = 16;

class LabelStore {
public:
    LabelStore();

    QString& operator()(LabelKind kind, int n);
    const QString& operator()(LabelKind kind, int n) const;

    void vorbelegen();
    void vorbelegen(LabelKind kind);
    void auspacken(const SystemImage& image);
    void packen(SystemImage& image) const;

private:
    std::array<std::vector<QString>, 8> arrays_;
};

// Address of byte i (1..16) of label n of an array.
int labelAddress(LabelKind kind, int n, int i);

// Label n of an array as its slot in the image holds it: all 16 characters, code 0 included.
QString labelInImage(const SystemImage& image, LabelKind kind, int n);

// A stored label without the zero padding it carries after being read from an image. Writing the
// shown text back pads it again, so the stored bytes stay the same.
QString shownLabel(const QString& label);

// Takes a label typed over its shown form into the store. Text that is still the shown form keeps
// the stored label as it is, padding included, so a take-over without an edit changes nothing.
// Returns whether the stored label changed.
bool storeLabel(QString& stored, const QString& typed);
