#pragma once

#include "ui/list_coding.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class CodeList;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Makes the controls of an editor window the same way in every window: named lists over stored
// codes, control arrays named name_k, check boxes, label boxes, captions and buttons. Buttons never
// become the default button, so Enter in a list or text box does not take data over or close.
class WindowBuilder {
public:
    static constexpr int kLabelChars = 16;

    explicit WindowBuilder(QWidget& window)
        : window_(window) {}

    QWidget& window() const { return window_; }

    CodeList* list(const QString& name, ListCoding coding, const QStringList& entries,
                   int minimumChars) const;
    // count lists named name_k; entries(k) gives the entries of list k.
    QList<CodeList*> lists(const QString& name, int count, const ListCoding& coding,
                           const std::function<const QStringList&(int)>& entries, int minimumChars) const;
    // count lists named name_k with the same entries.
    QList<CodeList*> lists(const QString& name, int count, const ListCoding& coding,
                           const QStringList& entries, int minimumChars) const;
    // count lists named name_k that show one model of the same entries, for a window of hundreds of
    // lists (CodeList::shareEntries).
    QList<CodeList*> sharedLists(const QString& name, int count, const ListCoding& coding,
                                 const QStringList& entries, int minimumChars) const;
    QCheckBox* checkBox(const QString& name, const QString& text = {}) const;
    QList<QCheckBox*> checkBoxes(const QString& name, int count) const;
    // A text box for a label or another text of the image: at most maxChars characters, each one the
    // unit's code page can hold.
    QLineEdit* labelBox(const QString& name, int maxChars = kLabelChars) const;
    QList<QLineEdit*> labelBoxes(const QString& name, int count, int maxChars = kLabelChars) const;
    QLabel* caption(const QString& text) const;
    QLabel* namedCaption(const QString& name, const QString& text) const;
    // The bold heading a window shows in its top row ("Power Unit", "Amp / Relais Unit").
    QLabel* title(const QString& text) const;
    QPushButton* button(const QString& name, const QString& text) const;
    // A frame around a group of controls, named Frame_<window's name>_<part> (Frame_<window's name>
    // without a part). Without a parent it joins the window only where a layout places it, which
    // decides its place in the tab order.
    QGroupBox* frame(const QString& part, const QString& caption, QWidget* parent = nullptr) const;

private:
    QWidget& window_;
};
