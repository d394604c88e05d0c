/*
 * Implements drop-down contents as up to three runs held inline. A position is resolved by walking
 * the runs and subtracting each run's count, so one entry's text never needs the whole list.
 * CodeRule maps between list positions and stored codes. shownCode joins the two: the entry for a
 * code, otherwise empty for the no-selection code, otherwise "n ?".
 */
#include "core/catalogue/entry_list.h"

namespace {
// The number an entry's text reads as, blanks around it ignored; empty for a text that is no whole
// number.
std::optional<int> shownNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}
} // namespace

int EntryList::Run::count() const {
    switch (kind) {
    case Texts:
        return static_cast<int>(texts.size());
    case Numbers:
    case Labels:
        // A default run has first 0 and last -1, so it counts zero entries.
        return last - first + 1;
    }
    return 0;
}

QString EntryList::Run::at(int offset) const {
    switch (kind) {
    case Texts:
        return texts.at(offset);
    case Numbers:
        return QString::number(first + offset);
    case Labels:
        // A run built from a label store asks the store. Otherwise it reads the image's label
        // slots, so whichever source was given must still exist.
        return shownLabel(store ? (*store)(labelKind, first + offset)
                                : labelInImage(*image, labelKind, first + offset));
    }
    return {};
}

EntryList::EntryList(const QStringList& texts) {
    Run run;
    run.texts = texts;
    append(run);
}

EntryList EntryList::ofRun(const Run& run) {
    EntryList list;
    list.append(run);
    return list;
}

EntryList EntryList::numbers(int first, int last) {
    // Aggregate order: kind, texts, first, last, store, image.
    return ofRun({Run::Numbers, {}, first, last, nullptr, nullptr});
}

EntryList EntryList::labels(const LabelStore& store, LabelKind kind, int first, int last) {
    return ofRun({Run::Labels, {}, first, last, &store, nullptr, kind});
}

EntryList EntryList::labels(const SystemImage& image, LabelKind kind, int first, int last) {
    return ofRun({Run::Labels, {}, first, last, nullptr, &image, kind});
}

EntryList EntryList::then(const EntryList& more) const {
    EntryList joined = *this;
    for (int r = 0; r < more.runCount_; ++r)
        joined.append(more.runs_[static_cast<std::size_t>(r)]);
    return joined;
}

void EntryList::append(const Run& run) {
    // at() stops the program loudly should a list ever be declared with more runs.
    runs_.at(static_cast<std::size_t>(runCount_)) = run;
    ++runCount_;
}

int EntryList::count() const {
    int entries = 0;
    for (int r = 0; r < runCount_; ++r)
        entries += runs_[static_cast<std::size_t>(r)].count();
    return entries;
}

QString EntryList::at(int position) const {
    for (int r = 0; r < runCount_; ++r) {
        const Run& run = runs_[static_cast<std::size_t>(r)];
        // For {"keine"} followed by numbers(1, 8), position 3 passes the first run (count 1) and
        // reads offset 2 of the second, "3". A position past the end gives an empty string.
        if (position < run.count())
            return run.at(position);
        position -= run.count();
    }
    return {};
}

QStringList EntryList::texts() const {
    QStringList entries;
    entries.reserve(count());
    for (int r = 0; r < runCount_; ++r) {
        const Run& run = runs_[static_cast<std::size_t>(r)];
        for (int offset = 0; offset < run.count(); ++offset)
            entries << run.at(offset);
    }
    return entries;
}

int EntryList::positionOfNumber(int number) const {
    int before = 0;
    for (int r = 0; r < runCount_; ++r) {
        const Run& run = runs_[static_cast<std::size_t>(r)];
        if (run.kind == Run::Numbers) {
            // Number runs are answered by arithmetic, with no text built. In {"keine"} then 1..8,
            // number 5 is at 1 + 5 - 1 = 6… correction: before is 1, so 1 + 5 - 1 = 5.
            if (number >= run.first && number <= run.last)
                return before + number - run.first;
        } else {
            // Texts and labels are read entry by entry; blanks around a number are ignored.
            for (int offset = 0; offset < run.count(); ++offset)
                if (shownNumber(run.at(offset)) == number)
                    return before + offset;
        }
        before += run.count();
    }
    return -1;
}

CodeRule CodeRule::position() {
    return CodeRule(Kind::Position);
}

CodeRule CodeRule::positionPlusOne() {
    return CodeRule(Kind::PositionPlusOne);
}

CodeRule CodeRule::codes(QVector<int> codes) {
    return CodeRule(Kind::Table, std::move(codes));
}

CodeRule CodeRule::numberShown() {
    return CodeRule(Kind::NumberShown);
}

std::optional<int> CodeRule::codeAt(int position, const QString& text) const {
    switch (kind_) {
    case Kind::Position:
        return position;
    case Kind::PositionPlusOne:
        return position + 1;
    case Kind::Table:
        // For a table, a list without a selection is -1, even when the table has no -1.
        if (position == -1)
            return -1;
        if (position < 0 || position >= codes_.size())
            return std::nullopt;
        return codes_[position];
    case Kind::NumberShown:
        return shownNumber(text);
    }
    return std::nullopt;
}

int CodeRule::positionByCount(int entries, int code) const {
    switch (kind_) {
    case Kind::Position:
        // Code 3 in a list of 3 entries is past the end and gives -1.
        return code >= 0 && code < entries ? code : -1;
    case Kind::PositionPlusOne:
        // Code 3 gives position 2; code 0 is the no-selection code and has no position.
        return code >= 1 && code <= entries ? code - 1 : -1;
    case Kind::Table: {
        const int found = static_cast<int>(codes_.indexOf(code));
        // indexOf gives -1 for an absent code, which falls through unchanged. A code found beyond
        // the list's length is rejected as well.
        return found < entries ? found : -1;
    }
    case Kind::NumberShown:
        // A shown number needs the entries' texts, so callers go to positionOfNumber or the textAt
        // loop instead.
        break;
    }
    return -1;
}

int CodeRule::positionOf(const EntryList& list, int code) const {
    return kind_ == Kind::NumberShown ? list.positionOfNumber(code) : positionByCount(list.count(), code);
}

int CodeRule::positionOf(int entries, const std::function<QString(int position)>& textAt, int code) const {
    if (kind_ != Kind::NumberShown)
        return positionByCount(entries, code);
    for (int position = 0; position < entries; ++position)
        if (shownNumber(textAt(position)) == code)
            return position;
    return -1;
}

bool CodeRule::isNoSelection(int code) const {
    // The position rules and the table yield -1 or 0 here. numberShown yields no code, so with
    // numberShown no code counts as no selection.
    return codeAt(-1, QString()) == code;
}

QString unknownCodeEntry(int code) {
    return QString::number(code) + QStringLiteral(" ?");
}

QString shownCode(const EntryList& list, const CodeRule& rule, int code) {
    const int position = rule.positionOf(list, code);
    // A found entry wins over no selection. For positionPlusOne, code 0 finds no entry and is then
    // shown as empty.
    if (position >= 0)
        return list.at(position);
    if (rule.isNoSelection(code))
        return QString();
    return unknownCodeEntry(code);
}
