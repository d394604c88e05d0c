#pragma once

#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/unit_rows.h"
#include "support/window_fixture.h"

#include <QLineEdit>

#include <functional>

// The KSX windows: one station of a range at a time, chosen in the list KSX_id.
template <typename Window> class StationWindowFixture : public WindowFixture<Window> {
protected:
    void showStation(int station) { this->ui_->control("KSX_id")->choose(station - Window::kFirstStation); }
    void takeOver() { this->ui_->click("daten_uebernehmen"); }

    // Opens the window from the main window's menu item and cancels it: what it showed, as
    // "name:title:station:type".
    static QString shownFromMenu(MainWindow& main, const QString& item) {
        QString seen;
        openFromMenu(main, item, [&](QWidget& modal) {
            const EditorDriver ui(modal);
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" +
                   ui.control("KSX_id")->currentText() + ":" + ui.control("GID")->currentText();
            ui.click("ksx_abbruch");
        });
        return seen;
    }

    // Runs a case of the columns station and type on the demo installation: with another station's
    // values in the controls first, the station shows its type, and a take-over without changes
    // leaves every unit cell as it was. alsoCheck, if given, checks more after the take-over.
    void checkUnchangedTakeOver(int shownFirst, const std::function<void()>& alsoCheck = {}) {
        QFETCH(int, station);
        QFETCH(QString, type);
        this->model_ = demoInstallation();
        this->open();
        const QVector<int> before = allUnitRows(this->model_);
        showStation(shownFirst);
        showStation(station);
        QCOMPARE(this->ui_->control("GID")->currentText(), type);
        takeOver();
        QCOMPARE(allUnitRows(this->model_), before);
        if (alsoCheck)
            alsoCheck();
        QVERIFY(this->prompts_->messages.isEmpty());
    }

    // The station's type, the lists picked from, the texts picked in them, and the columns with the
    // values the take-over must store.
    static void addPickedValuesColumns() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QVector<int>>("values");
    }

    // Runs a case of those columns on the station, made a clean one of the type by
    // setCleanStation(model, station, type): the take-over stores the values and keeps the type, and
    // once the first station has been shown in between, the lists show the texts again.
    void checkPickedValuesStored(int station, void (*setCleanStation)(SystemModel&, int, int)) {
        QFETCH(int, type);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, texts);
        QFETCH(QVector<int>, columns);
        QFETCH(QVector<int>, values);
        SystemModel& model = this->model_;
        setCleanStation(model, station, type);
        showStation(station);
        for (int j : columns)
            model.unit_daten(station, j) = 77; // so that the take-over must write each one
        for (int i = 0; i < lists.size(); ++i)
            this->ui_->pick(lists[i], texts[i]);
        takeOver();
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(model.unit_daten(station, columns[i]), values[i]);
        QCOMPARE(model.unit_daten(station, 1), type);

        showStation(Window::kFirstStation);
        showStation(station);
        for (int i = 0; i < lists.size(); ++i)
            QCOMPARE(this->ui_->control(lists[i])->currentText(), texts[i]);
        QVERIFY(this->prompts_->messages.isEmpty());
    }

    // Runs a case of the column typed, a station number typed that is not one of this window's: both
    // the take-over and the reset refuse it with a message, the first station stays shown and no
    // unit cell changes.
    void checkTypedStationNumberRefused() {
        QFETCH(QString, typed);
        const QVector<int> before = allUnitRows(this->model_);
        this->ui_->control("KSX_id")->lineEdit()->setText(typed);
        takeOver();
        this->ui_->control("KSX_id")->lineEdit()->setText(typed);
        this->ui_->click("bt_zuruecksetzen");
        QCOMPARE(this->prompts_->messages.size(), 2);
        QCOMPARE(this->ui_->control("KSX_id")->currentText(), QString::number(Window::kFirstStation));
        QCOMPARE(allUnitRows(this->model_), before);
    }
};
