#pragma once

#include "core/model/labels.h"

#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

// The entries of a drop-down list in their order: fixed texts, runs of numbers and runs of labels, one
// after another. One entry's text is found without building the whole list, so that naming a single
// stored value stays cheap; texts() gives every entry for filling a list.
class EntryList {
public:
    EntryList() = default;
    // The fixed texts, in their order.
    EntryList(const QStringList& texts);

    // "first" .. "last" in steps of one.
    static EntryList numbers(int first, int last);
    // The labels first..last of one kind as a list shows them, without their zero padding: from the
    // label store, or straight from the slots of an image. Store and image must outlive the list.
    static EntryList labels(const LabelStore& store, LabelKind kind, int first, int last);
    static EntryList labels(const SystemImage& image, LabelKind kind, int first, int last);

    // This list followed by more; a list holds at most three runs.
    EntryList then(const EntryList& more) const;

    int count() const;
    QString at(int position) const;
    QStringList texts() const;
    // The first position whose text reads as the whole number `number`, -1 if none does.
    int positionOfNumber(int number) const;

private:
    struct Run {
        enum Kind { Texts, Numbers, Labels } kind = Texts;
        QStringList texts;
        int first = 0;
        int last = -1;
        const LabelStore* store = nullptr;  // labels from the store,
        const SystemImage* image = nullptr; // or from the image's slots
        LabelKind labelKind = LabelKind::Makro;

        int count() const;
        QString at(int offset) const;
    };
    static constexpr int kMaxRuns = 3;

    static EntryList ofRun(const Run& run);
    void append(const Run& run);

    std::array<Run, kMaxRuns> runs_;
    int runCount_ = 0;
};

// The rule by which the positions of a list stand for stored codes, as the windows declare it.
class CodeRule {
public:
    // code = position of the entry (0 for the first)
    static CodeRule position();
    // code = position + 1; code 0 is a list without a selection
    static CodeRule positionPlusOne();
    // code = codes[position]
    static CodeRule codes(QVector<int> codes);
    // code = the entry's text read as a whole number
    static CodeRule numberShown();

    // The code that the entry at position stands for, given that entry's text (which only
    // numberShown reads). Position -1 is a list without a selection, which the position rules turn
    // into -1 and 0 (position + 1). Empty when there is no code: a text that is no number, a
    // position past the code table.
    std::optional<int> codeAt(int position, const QString& text) const;
    // The position of the entry that stands for code, -1 if none does.
    int positionOf(const EntryList& list, int code) const;
    // The same in a list of `entries` entries whose texts textAt gives.
    int positionOf(int entries, const std::function<QString(int position)>& textAt, int code) const;
    // Whether code is what the rule makes of a list without a selection.
    bool isNoSelection(int code) const;

private:
    enum class Kind { Position, PositionPlusOne, Table, NumberShown };
    explicit CodeRule(Kind kind, QVector<int> codes = {})
        : kind_(kind)
        , codes_(std::move(codes)) {}

    // The position rules and the table, which need no entry's text.
    int positionByCount(int entries, int code) const;

    Kind kind_;
    QVector<int> codes_;
};

// The extra entry a list shows for a stored code that none of its entries stands for: the number
// followed by " ?".
QString unknownCodeEntry(int code);

// A stored code as its list shows it: the text of its entry; nothing for the code of a list without
// a selection; and for a code no entry stands for, its unknownCodeEntry().
QString shownCode(const EntryList& list, const CodeRule& rule, int code);
