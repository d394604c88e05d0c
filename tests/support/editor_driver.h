#pragma once

#include "core/model/system_image.h"
#include "ui/code_list.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

// Stored bytes by address, for tables of test cases.
using Bytes = QMap<int, int>;

inline void putBytes(SystemImage& image, const Bytes& bytes) {
    for (auto it = bytes.begin(); it != bytes.end(); ++it)
        image(it.key()) = static_cast<std::uint8_t>(it.value());
}

// Works the controls of an open editor window by their names, as a user would. Settings and
// readings are written "name=value": the entry text of a list, or "an", "aus" and "teils" for the
// states of a check box.
class EditorDriver {
public:
    explicit EditorDriver(QWidget& window)
        : window_(window) {}

    template <typename T = CodeList> T* control(const QString& name) const {
        T* found = window_.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Chooses the entry that reads text, as a click does.
    void pick(const QString& list, const QString& text) const { pick(*control(list), text); }
    static void pick(CodeList& list, const QString& text) {
        const int position = list.findText(text);
        if (position < 0)
            qFatal("%s has no entry %s", qPrintable(list.objectName()), qPrintable(text));
        list.setCurrentIndex(position);
        emit list.activated(position);
    }

    void set(const QStringList& settings) const {
        for (const QString& setting : settings) {
            const QString name = setting.section('=', 0, 0);
            const QString value = setting.section('=', 1);
            if (auto* box = window_.findChild<QCheckBox*>(name)) {
                // A box with a third state goes through all three.
                for (int clicks = 0; clicks < 3 && checked(*box) != value; ++clicks)
                    box->click();
            } else {
                pick(name, value);
            }
        }
    }

    // The readings of the named controls, in the form that set() takes.
    QStringList shown(const QStringList& names) const {
        QStringList readings;
        for (const QString& name : names) {
            const auto* box = window_.findChild<QCheckBox*>(name);
            readings << name + '=' + (box ? checked(*box) : control(name)->currentText());
        }
        return readings;
    }

    // The names in readings of the form that shown() gives.
    static QStringList names(const QStringList& readings) {
        QStringList list;
        for (const QString& reading : readings)
            list << reading.section('=', 0, 0);
        return list;
    }

    void click(const QString& button) const { control<QAbstractButton>(button)->click(); }
    void trigger(const QString& action) const { control<QAction>(action)->trigger(); }

    // Whether the control is there for a user to see while the window is.
    bool isShown(const QString& name) const { return control<QWidget>(name)->isVisibleTo(&window_); }

    // The captions a user sees: the texts of labels and the titles of frames.
    QStringList shownCaptions() const {
        QStringList texts;
        for (QLabel* label : window_.findChildren<QLabel*>())
            if (label->isVisibleTo(&window_))
                texts << label->text();
        for (QGroupBox* frame : window_.findChildren<QGroupBox*>())
            if (frame->isVisibleTo(&window_) && !frame->title().isEmpty())
                texts << frame->title();
        return texts;
    }

    QLabel* caption(const QString& text) const {
        for (QLabel* label : window_.findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        qFatal("no caption %s", qPrintable(text));
    }

    QStringList shownBoxTexts() const {
        QStringList texts;
        for (QCheckBox* box : window_.findChildren<QCheckBox*>())
            if (box->isVisibleTo(&window_))
                texts << box->text();
        return texts;
    }

private:
    static QString checked(const QCheckBox& box) {
        switch (box.checkState()) {
        case Qt::Unchecked:
            return QStringLiteral("aus");
        case Qt::PartiallyChecked:
            return QStringLiteral("teils");
        case Qt::Checked:
            break;
        }
        return QStringLiteral("an");
    }

    QWidget& window_;
};
