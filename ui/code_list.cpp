/*
 * A combo box that maps stored codes to entry positions through its ListCoding, and that can show
 * a model shared by many lists, copying it into its own before adding anything. showCode() and
 * code() form a round trip: an unknown code is kept in unknownCode_ with an extra last entry, and
 * code() hands it back while that entry is selected.
 */
#include "ui/code_list.h"

#include "ui/focus_wheel.h"
#include "ui/list_entries.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <algorithm>

CodeList::CodeList(ListCoding coding, QWidget* parent)
    : QComboBox(parent)
    , coding_(std::move(coding)) {
    takeWheelOnlyWithFocus(*this);
    // User choices reach picked through activated, the same signal choose() emits, so reactions
    // need only one connection.
    connect(this, &QComboBox::activated, this, &CodeList::picked);
}

void CodeList::setEntries(const QStringList& entries, int minimumChars) {
    unknownCode_.reset();
    if (sharesEntries_) {
        sharesEntries_ = false;
        // On leaving a shared model the list gets a fresh model it owns, so the clear() below
        // never empties the model other lists show.
        setModel(new QStandardItemModel(0, 1, this));
    }
    setMinimumContentsLength(minimumChars);
    clear();
    addItems(entries);
    setCurrentIndex(-1);
}

void CodeList::shareEntries(QAbstractItemModel& entries, int minimumChars) {
    unknownCode_.reset();
    sharesEntries_ = true;
    setMinimumContentsLength(minimumChars);
    setModel(&entries);
    setCurrentIndex(-1);
}

// What QComboBox gives for AdjustToMinimumContentsLengthWithIcon, without that policy: setting it
// makes the list build its popup at once, which for a window of 256 lists costs most of its opening.
QSize CodeList::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    constexpr int kIconGap = 4;
    constexpr int kLowestText = 14;
    constexpr int kTextMargin = 2;
    // Example: 10 characters with 'X' 7 pixels wide and a 16-pixel icon give a contents width of
    // 10 * 7 + 16 + 4 = 90 before the style adds its frame.
    const QSize contents(
        minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + kIconGap,
        std::max({qCeil(QFontMetricsF(metrics).height()), kLowestText, icon.height()}) + kTextMargin);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize CodeList::minimumSizeHint() const {
    return sizeHint();
}

void CodeList::setEntries(const QStringList& entries, int minimumChars, ListCoding coding) {
    coding_ = std::move(coding);
    setEntries(entries, minimumChars);
}

bool CodeList::showCode(int code) {
    // The previous extra entry is removed first, so the lookup below sees only real entries.
    dropUnknownEntry();
    int position = coding_.positionOf(*this, code);
    // The code the rule gives an empty list ("not set") is shown as no selection.
    const bool known = position >= 0 || coding_.isNoSelection(code);
    if (!known) {
        // ownEntries() may call setEntries(), which clears unknownCode_, so the code is recorded
        // only afterwards.
        ownEntries();
        addItem(unknownCodeEntry(code));
        unknownCode_ = code;
        position = count() - 1;
    }
    choose(position);
    return known;
}

void CodeList::choose(int position) {
    setCurrentIndex(position);
    emit picked(currentIndex());
}

std::optional<int> CodeList::code() const {
    int position = currentIndex();
    if (isEditable() && lineEdit()->text() != itemText(position)) {
        position = findEntry(*this, lineEdit()->text());
        if (position < 0)
            return std::nullopt;
    }
    // While unknownCode_ is set the extra entry is always last, so that position yields the kept
    // code instead of the rule's.
    if (unknownCode_ && position == count() - 1)
        return unknownCode_;
    return coding_.codeAt(*this, position);
}

void CodeList::ownEntries() {
    if (!sharesEntries_)
        return;
    QStringList entries;
    entries.reserve(count());
    for (int p = 0; p < count(); ++p)
        entries << itemText(p);
    setEntries(entries, minimumContentsLength());
}

void CodeList::dropUnknownEntry() {
    if (!unknownCode_)
        return;
    unknownCode_.reset();
    removeItem(count() - 1);
}
