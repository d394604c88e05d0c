/*
 * Builds one catalogue of the image's fields from the window tables, on first use. Entries are
 * sorted by window and indexed by address and by (window, record). compareImages walks both images
 * in 256-byte blocks and maps each differing byte to its entry through the address index. It then
 * reports each such entry's caption and texts for both images. recordFields reads one record's
 * entries through the record index. Entries point into the catalogue's rows, and both indexes
 * point into the sorted entry vector, so the catalogue never changes after construction.
 */
#include "core/catalogue/catalogue.h"

#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/shown_texts.h"
#include "core/model/image_layout.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

namespace {
// Owns the entries, the rows they point to and the two indexes over the entries; it is built once
// and is read-only afterwards.
class Catalogue {
public:
    Catalogue() {
        CatalogueBuilder b;
        addSettingsFields(b);
        addUnitFields(b);
        addStationFields(b);
        addRoutingFields(b);
        addScheduleFields(b);
        addMeasureFields(b);
        addLabelFields(b);
        addUnshownAreas(b);
        entries_ = b.takeEntries();
        // The builder's deque is taken by move, so the rows stay where the entries' row pointers
        // already point.
        rows_ = b.takeRows();
        // Windows in menu order; the areas no window shows by address.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const CatalogueEntry& x, const CatalogueEntry& y) {
                             if (x.window().id != y.window().id)
                                 return x.window().id < y.window().id;
                             // Entries compare equal within a window that has an object name, so
                             // stable_sort keeps the tables' record-by-record order there. Within
                             // the two unnamed areas they go by address: pieces at 8800 and 8704
                             // end up 8704 first.
                             return x.window().objectName.isEmpty() && x.first() < y.first();
                         });
        // One slot per address from kFileFirst to kLastAddress, -1 until an entry claims it. If
        // two entries claim an address, the later one in catalogue order wins.
        entryOfAddress_.assign(layout::kLastAddress - layout::kFileFirst + 1, -1);
        for (std::size_t e = 0; e < entries_.size(); ++e)
            for (int address = entries_[e].first(); address <= entries_[e].last(); ++address)
                entryOfAddress_[static_cast<std::size_t>(address - layout::kFileFirst)] = static_cast<int>(e);
        // Filled only after the sort, because the sort moves entries_'s elements and these
        // pointers must point at their final places. Each list keeps catalogue order.
        for (const CatalogueEntry& entry : entries_)
            entriesOfRecord_[{entry.window().id, entry.recordNumber()}].push_back(&entry);
    }

    const std::vector<CatalogueEntry>& entries() const { return entries_; }
    // An address outside the range, or one left at -1 (which becomes a huge index), makes one of
    // the two at() calls throw std::out_of_range.
    const CatalogueEntry& at(int address) const {
        return entries_.at(static_cast<std::size_t>(
            entryOfAddress_.at(static_cast<std::size_t>(address - layout::kFileFirst))));
    }
    const std::vector<const CatalogueEntry*>& ofRecord(CatalogueWindowId window, int recordNumber) const {
        // A record with no entries gets this static empty list, so the returned reference stays
        // valid after the call.
        static const std::vector<const CatalogueEntry*> none;
        const auto found = entriesOfRecord_.find({window, recordNumber});
        return found == entriesOfRecord_.end() ? none : found->second;
    }

private:
    std::deque<FieldRow> rows_;
    std::vector<CatalogueEntry> entries_;
    std::vector<int> entryOfAddress_;
    std::map<std::pair<CatalogueWindowId, int>, std::vector<const CatalogueEntry*>> entriesOfRecord_;
};

// A function-local static: built on the first call and shared by every later caller.
const Catalogue& theCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

// One-byte fields get " (Wert …)" and longer ones " (Werte …)" after the text, followed by the
// stored bytes of first..last.
QString withStoredValues(const QString& text, const SystemImage& image, const CatalogueEntry& entry) {
    const QString values = shown_texts::storedValues(image, entry.first(), entry.last());
    return text +
           (entry.first() == entry.last() ? QStringLiteral(" (Wert %1)") : QStringLiteral(" (Werte %1)"))
               .arg(values);
}
} // namespace

const std::vector<CatalogueEntry>& catalogueEntries() {
    return theCatalogue().entries();
}

const CatalogueEntry& catalogueEntryAt(int address) {
    return theCatalogue().at(address);
}

std::vector<Difference> compareImages(const SystemImage& a, const SystemImage& b) {
    // The differing bytes name the entries; each entry is looked at once, from its first byte.
    constexpr int kBlock = 256;
    std::vector<const CatalogueEntry*> differing;
    // Image data is indexed by absolute address. A memcmp over a whole block skips equal blocks,
    // so only differing blocks are walked byte by byte.
    for (int block = layout::kFileFirst; block <= layout::kLastAddress; block += kBlock) {
        const int blockLast = std::min(block + kBlock - 1, layout::kLastAddress);
        if (std::memcmp(a.data() + block, b.data() + block,
                        static_cast<std::size_t>(blockLast - block + 1)) == 0)
            continue;
        for (int address = block; address <= blockLast; ++address) {
            if (a.data()[address] == b.data()[address])
                continue;
            const CatalogueEntry& entry = catalogueEntryAt(address);
            // An entry that runs past blockLast can be met again at the start of the next block;
            // comparing with back() keeps it from being added twice.
            if (differing.empty() || differing.back() != &entry)
                differing.push_back(&entry);
            // Jumping to entry.last() lets the loop's increment resume at the next entry's first
            // byte. If that lies beyond blockLast, the block is finished.
            address = entry.last();
        }
    }
    // entries_ is a vector in catalogue order, so ordering the pointers by address also puts them
    // in catalogue order.
    std::sort(differing.begin(), differing.end());

    std::vector<Difference> differences;
    differences.reserve(differing.size());
    for (const CatalogueEntry* entry : differing) {
        const QString captionA = entry->caption(a);
        const QString captionB = entry->caption(b);
        // A caption that depends on the record's type can read differently per image, for example
        // "x / y" when a station's type changed.
        Difference difference{entry,
                              captionA == captionB ? captionA : captionA + QStringLiteral(" / ") + captionB,
                              entry->text(a), entry->text(b)};
        // Equal texts over differing bytes get the bytes appended; secret fields are left alone so
        // their values never appear.
        if (difference.textA == difference.textB && !entry->secret()) {
            difference.textA = withStoredValues(difference.textA, a, *entry);
            difference.textB = withStoredValues(difference.textB, b, *entry);
        }
        differences.push_back(std::move(difference));
    }
    return differences;
}

const std::vector<const CatalogueEntry*>& recordEntries(CatalogueWindowId window, int recordNumber) {
    return theCatalogue().ofRecord(window, recordNumber);
}

std::vector<ShownField> recordFields(const SystemImage& image, CatalogueWindowId window, int recordNumber) {
    std::vector<ShownField> fields;
    for (const CatalogueEntry* entry : recordEntries(window, recordNumber))
        fields.push_back({entry, entry->caption(image), entry->text(image)});
    return fields;
}
