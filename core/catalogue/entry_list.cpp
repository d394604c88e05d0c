#include "core/catalogue/entry_list.h"

int EntryList::Run::count() const {
    switch (kind) {
    case Texts:
        return static_cast<int>(texts.size());
    case Numbers:
    case Labels:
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

EntryList EntryList::numbers(int first, int last) {
    EntryList list;
    Run run;
    run.kind = Run::Numbers;
    run.first = first;
    run.last = last;
    list.append(run);
    return list;
}

EntryList EntryList::labels(const LabelStore& store, LabelKind kind, int first, int last) {
    EntryList list;
    Run run;
    run.kind = Run::Labels;
    run.first = first;
    run.last = last;
    run.store = &store;
    run.labelKind = kind;
    list.append(run);
    return list;
}

EntryList EntryList::labels(const SystemImage& image, LabelKind kind, int first, int last) {
    EntryList list;
    Run run;
    run.kind = Run::Labels;
    run.first = first;
    run.last = last;
    run.image = &image;
    run.labelKind = kind;
    list.append(run);
    return list;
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
            if (number >= run.first && number <= run.last)
                return before + number - run.first;
        } else {
            for (int offset = 0; offset < run.count(); ++offset) {
                bool isNumber = false;
                if (run.at(offset).trimmed().toInt(&isNumber) == number && isNumber)
                    return before + offset;
            }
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

int CodeRule::positionOf(const EntryList& list, int code) const {
    const int entries = list.count();
    switch (kind_) {
    case Kind::Position:
        return code >= 0 && code < entries ? code : -1;
    case Kind::PositionPlusOne:
        return code >= 1 && code <= entries ? code - 1 : -1;
    case Kind::Table: {
        const int found = static_cast<int>(codes_.indexOf(code));
        return found < entries ? found : -1;
    }
    case Kind::NumberShown:
        return list.positionOfNumber(code);
    }
    return -1;
}

bool CodeRule::isNoSelection(int code) const {
    switch (kind_) {
    case Kind::Position:
    case Kind::Table:
        return code == -1;
    case Kind::PositionPlusOne:
        return code == 0;
    case Kind::NumberShown:
        break;
    }
    return false;
}

QString shownCode(const EntryList& list, const CodeRule& rule, int code) {
    const int position = rule.positionOf(list, code);
    if (position >= 0)
        return list.at(position);
    if (rule.isNoSelection(code))
        return QString();
    return QString::number(code) + QStringLiteral(" ?");
}
