#pragma once

#include "core/model/packing.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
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

    // Runs a case of the columns station and type on installation, packed first: after each station
    // of others whose type differs, the station shows its type with the messages given, and a
    // take-over without an edit leaves the whole model as it was, once packed again: the image, every
    // table and every label. alsoCheck, if given, checks more after each take-over.
    void checkUnchangedTakeOver(SystemModel installation, const QList<int>& others,
                                const std::function<void()>& alsoCheck = {},
                                const QStringList& messages = {}) {
        QFETCH(int, station);
        QFETCH(QString, type);
        QVERIFY(!tabellen_packen(installation));
        this->model_ = installation;
        this->open();
        int checked = 0;
        for (int other : others) {
            showStation(other);
            if (this->ui_->control("GID")->currentText() == type)
                continue;
            this->prompts_->messages.clear();
            showStation(station);
            QCOMPARE(this->ui_->control("GID")->currentText(), type);
            takeOver();
            QCOMPARE(this->prompts_->messages, messages);
            QVERIFY(!tabellen_packen(this->model_));
            QCOMPARE(differingParts(this->model_, installation), 0u);
            if (alsoCheck)
                alsoCheck();
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // A station shown after the station first, the columns 1.. of its row set before the window
    // opens (empty: the demo's row), the type then picked, and the columns a take-over must change,
    // with their values; column 1 among them.
    static void addPickedTypeColumns() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("station");
        QTest::addColumn<QVector<int>>("row");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QVector<int>>("values");
    }

    // Runs a case of those columns on the demo installation: whatever the first station left in the
    // controls, the take-over after the pick writes this row's own values, changed only where the
    // case says, into the row's columns 1..rowColumns.
    void checkPickedTypeStoresTheRowsOwnValues(int rowColumns) {
        QFETCH(int, first);
        QFETCH(int, station);
        QFETCH(QVector<int>, row);
        QFETCH(QString, picked);
        QFETCH(QVector<int>, columns);
        QFETCH(QVector<int>, values);
        this->model_ = demoInstallation();
        setUnitRow(this->model_, station, row);
        this->open();
        QVector<int> expected = unitRow(this->model_, station, rowColumns);
        for (int i = 0; i < columns.size(); ++i)
            expected[columns[i] - 1] = values[i];
        showStation(first);
        showStation(station);
        this->ui_->pick("GID", picked);
        takeOver();
        QCOMPARE(unitRow(this->model_, station, rowColumns), expected);
        QVERIFY(this->prompts_->messages.isEmpty());
    }

    // The station's type code, cells of its row as column, value, column, value, ..., and what else
    // a case needs (added by the test).
    static void addCellsColumns() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("cells");
    }

    // Makes station a clean one of the case's type by setCleanStation(model, station, type) and sets
    // the case's cells.
    void setCaseStation(int station, void (*setCleanStation)(SystemModel&, int, int)) {
        QFETCH(int, type);
        QFETCH(QVector<int>, cells);
        setCleanStation(this->model_, station, type);
        for (int i = 0; i + 1 < cells.size(); i += 2)
            this->model_.unit_daten(station, cells[i]) = static_cast<std::int16_t>(cells[i + 1]);
    }

    // Runs a case of the cell columns and a column messages: showing the station reports that many
    // failing steps with message, and a take-over without an edit changes no unit cell.
    void checkReportedSteps(int station, void (*setCleanStation)(SystemModel&, int, int),
                            const QString& message) {
        QFETCH(int, messages);
        setCaseStation(station, setCleanStation);
        const QVector<int> before = allUnitRows(this->model_);
        showStation(station);
        QCOMPARE(this->prompts_->messages, QStringList(messages, message));
        takeOver();
        QCOMPARE(allUnitRows(this->model_), before);
    }

    // Runs a case of the cell columns and a column list: choosing the entry the list shows once more
    // and taking over changes no unit cell.
    void checkShownEntryChosenAgain(int station, void (*setCleanStation)(SystemModel&, int, int)) {
        QFETCH(QString, list);
        setCaseStation(station, setCleanStation);
        const QVector<int> before = allUnitRows(this->model_);
        showStation(station);
        this->ui_->pick(list, this->ui_->control(list)->currentText());
        takeOver();
        QCOMPARE(allUnitRows(this->model_), before);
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
