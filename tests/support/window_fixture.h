#pragma once

#include "core/model/system_model.h"
#include "support/demo_images.h"
#include "support/editor_driver.h"
#include "support/recording_prompts.h"

#include <QDialog>
#include <QtTest>

#include <functional>
#include <memory>

// What a test of one editor window keeps between its test functions: the model the window edits,
// message boxes recorded instead of shown, and the window with a driver for its controls. A test
// class derives from it next to QObject, calls start() from init() and finish() from cleanup(), and
// opens the window when its cases have set up the model.
template <typename Window> class WindowFixture {
protected:
    void start(SystemModel model) {
        model_ = std::move(model);
        prompts_ = std::make_unique<RecordingPrompts>();
    }
    void finish() {
        ui_.reset();
        editor_.reset();
        prompts_.reset();
    }
    // As its menu item opens it: on the model as it is now.
    void open() {
        editor_ = std::make_unique<Window>(model_);
        ui_ = std::make_unique<EditorDriver>(*editor_);
        editor_->show();
    }

    SystemModel model_;
    std::unique_ptr<RecordingPrompts> prompts_;
    std::unique_ptr<Window> editor_;
    std::unique_ptr<EditorDriver> ui_;
};

// The cases every window shares that shows bytes of the image in lists and boxes and writes them
// back on its take-over button.
template <typename Window> class ImageSettingsFixture : public WindowFixture<Window> {
protected:
    // The bytes stored before the window opens, what it then shows (readings as EditorDriver gives
    // them), the settings chosen, and the bytes the take-over must write.
    static void addTakeOverColumns() {
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<Bytes>("written");
    }

    // Runs a case of those columns: the image must then differ from before by the written bytes
    // alone. alsoCheck, if given, checks more against the image expected after the take-over.
    void checkTakeOverCase(const QString& takeOverButton,
                           const std::function<void(const SystemImage&)>& alsoCheck = {}) {
        QFETCH(Bytes, stored);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, chosen);
        QFETCH(Bytes, written);
        putBytes(this->model_.systemdaten, stored);
        SystemImage expected = this->model_.systemdaten;
        putBytes(expected, written);
        this->open();
        QCOMPARE(this->ui_->shown(EditorDriver::names(shown)), shown);
        this->ui_->set(chosen);
        this->ui_->click(takeOverButton);
        QCOMPARE(differences(this->model_.systemdaten, expected, 0), QList<int>());
        if (alsoCheck)
            alsoCheck(expected);
        QCOMPARE(this->editor_->result(), int(QDialog::Accepted));
        QVERIFY(this->prompts_->messages.isEmpty());
    }

    // Stored bytes no list has an entry for, and what the controls then show.
    static void addKeptValuesColumns() {
        QTest::addColumn<Bytes>("stored");
        QTest::addColumn<QStringList>("shown");
    }

    // Runs a case of those columns: the named controls show the readings, and neither opening nor
    // taking over changes a byte.
    void checkKeptValuesCase(const QStringList& controls, const QString& takeOverButton) {
        QFETCH(Bytes, stored);
        QFETCH(QStringList, shown);
        putBytes(this->model_.systemdaten, stored);
        const SystemImage before = this->model_.systemdaten;
        this->open();
        QCOMPARE(this->ui_->shown(controls), shown);
        QCOMPARE(differences(this->model_.systemdaten, before, 0), QList<int>());
        this->ui_->click(takeOverButton);
        QCOMPARE(differences(this->model_.systemdaten, before, 0), QList<int>());
        QVERIFY(this->prompts_->messages.isEmpty());
    }
};
