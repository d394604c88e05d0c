/*
 * Creates the controls of an editor window. Each control is parented to the builder's window,
 * which owns and deletes it. Single controls get their object names here; arrays get theirs from
 * makeControlArray, which receives a factory for each index. Lists receive their coding and
 * entries when they are created. sharedLists builds one model, owned by the window, and every list
 * of that array shows it.
 */
#include "ui/window_builder.h"

#include "ui/code_list.h"
#include "ui/control_array.h"
#include "ui/image_text_box.h"
#include "ui/list_entries.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CodeList* WindowBuilder::list(const QString& name, ListCoding coding, const QStringList& entries,
                              int minimumChars) const {
    auto* control = new CodeList(std::move(coding), &window_);
    control->setObjectName(name);
    control->setEntries(entries, minimumChars);
    return control;
}

QList<CodeList*> WindowBuilder::lists(const QString& name, int count, const ListCoding& coding,
                                      const std::function<const QStringList&(int)>& entries,
                                      int minimumChars) const {
    return makeControlArray(name, count, [&](int k) {
        auto* control = new CodeList(coding, &window_);
        control->setEntries(entries(k), minimumChars);
        return control;
    });
}

QList<CodeList*> WindowBuilder::lists(const QString& name, int count, const ListCoding& coding,
                                      const QStringList& entries, int minimumChars) const {
    return lists(
        name, count, coding, [&](int) -> const QStringList& { return entries; }, minimumChars);
}

QList<CodeList*> WindowBuilder::sharedLists(const QString& name, int count, const ListCoding& coding,
                                            const QStringList& entries, int minimumChars) const {
    // The model is made once, before any list, and owned by the window, so it outlives every list
    // that shows it.
    QAbstractItemModel* shared = sharedEntries(entries, window_);
    return makeControlArray(name, count, [&](int) {
        auto* control = new CodeList(coding, &window_);
        control->shareEntries(*shared, minimumChars);
        return control;
    });
}

QCheckBox* WindowBuilder::checkBox(const QString& name, const QString& text) const {
    auto* box = new QCheckBox(text, &window_);
    box->setObjectName(name);
    return box;
}

QList<QCheckBox*> WindowBuilder::checkBoxes(const QString& name, int count) const {
    // The check boxes of an array get no text, only the name_k names.
    return makeControlArray(name, count, [this](int) { return new QCheckBox(&window_); });
}

QLineEdit* WindowBuilder::labelBox(const QString& name, int maxChars) const {
    auto* box = new QLineEdit(&window_);
    box->setObjectName(name);
    box->setMaxLength(maxChars);
    makeImageTextBox(*box);
    return box;
}

QList<QLineEdit*> WindowBuilder::labelBoxes(const QString& name, int count, int maxChars) const {
    return makeControlArray(name, count, [&](int) {
        auto* box = new QLineEdit(&window_);
        box->setMaxLength(maxChars);
        makeImageTextBox(*box);
        return box;
    });
}

QLabel* WindowBuilder::caption(const QString& text) const {
    return new QLabel(text, &window_);
}

QLabel* WindowBuilder::namedCaption(const QString& name, const QString& text) const {
    QLabel* label = caption(text);
    label->setObjectName(name);
    return label;
}

QLabel* WindowBuilder::title(const QString& text) const {
    QLabel* label = caption(text);
    QFont bold = label->font();
    bold.setBold(true);
    // Scaled from the label's own font, so 8 points become 10.4 and the title follows the system
    // font size.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    label->setFont(bold);
    return label;
}

QPushButton* WindowBuilder::button(const QString& name, const QString& text) const {
    auto* control = new QPushButton(text, &window_);
    control->setObjectName(name);
    // Without auto-default, a button does not become the default button when it takes the focus.
    control->setAutoDefault(false);
    return control;
}

QGroupBox* WindowBuilder::frame(const QString& part, const QString& caption, QWidget* parent) const {
    auto* box = new QGroupBox(caption, parent);
    QString name = QStringLiteral("Frame_") + window_.objectName();
    if (!part.isEmpty())
        name += QLatin1Char('_') + part;
    box->setObjectName(name);
    return box;
}
