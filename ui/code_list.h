#pragma once

#include "ui/list_coding.h"

#include <QComboBox>
#include <optional>

class QAbstractItemModel;

// A drop-down list over a stored code. It shows every code it is given: one its entries cannot show
// appears as an extra last entry reading the number and " ?", and stays the list's code until the
// user picks another entry, so showing a record and taking it over never alters a value the list
// does not know.
//
// `picked` is the list's click: it follows a user's choice and also every selection made by
// showCode() and choose(), so that reactions (enabling, dependent lists, checks) follow a shown
// record exactly as they follow the user.
//
// Like every list it takes the mouse wheel only while it has the focus (takeWheelOnlyWithFocus).
class CodeList : public QComboBox {
    Q_OBJECT
public:
    explicit CodeList(ListCoding coding, QWidget* parent = nullptr);

    // Replaces the entries, prepared once per window; no entry is selected afterwards. minimumChars
    // sets the width (sizeHint).
    void setEntries(const QStringList& entries, int minimumChars);
    // Replaces the entries and the rule they stand for codes by, for a list whose meaning follows the
    // choice in another list (the value of a key follows the key's function).
    void setEntries(const QStringList& entries, int minimumChars, ListCoding coding);
    // Shows the entries of a model that many lists share (sharedEntries), so that a window of
    // hundreds of equal lists fills one model instead of a copy per list. The list never changes
    // that model: showing a code no entry stands for, or new entries, give it entries of its own.
    // Only the functions of this class change the entries of a list that shares them.
    void shareEntries(QAbstractItemModel& entries, int minimumChars);

    // Selects the entry of code, or the extra entry holding it, or no entry for the code that the
    // rule gives a list without a selection (-1, or 0 for position + 1); then runs the click.
    // Returns false when no entry stands for the code and the extra " ?" entry shows it, so that a
    // window can say the record needs checking.
    bool showCode(int code);
    // Selects the entry at position (-1: none); then runs the click.
    void choose(int position);

    // As wide as the list's minimumContentsLength() in characters, whatever its entries: measuring
    // every entry makes a window of many long lists open several times slower.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The code of the chosen entry. An editable list reads the text in its box: a text that is not
    // one of its entries has no code. No selection gives what the rule makes of position -1.
    std::optional<int> code() const;

signals:
    void picked(int position);

private:
    // A list that shares its entries takes a copy of its own before it changes them.
    void ownEntries();
    void dropUnknownEntry();

    ListCoding coding_;
    std::optional<int> unknownCode_; // the code of the extra entry while there is one
    bool sharesEntries_ = false;
};
