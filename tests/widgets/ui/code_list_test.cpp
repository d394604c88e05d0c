/*
 * Tests CodeList, a combo list that turns an integer code into an entry through a ListCoding and
 * gives the code back. showCode selects the entry for a code, or adds a single extra "n ?" entry
 * at the end when no entry stands for it, and returns whether one did. code() gives the current
 * code, or for an editable list the code of its typed text. TypedEntryGuard checks typed text
 * against the entries; on refusal RecordingPrompts records one message and the previous entry
 * comes back. Lists may share one entries model while each keeps its extra entry to itself.
 */
#include "support/recording_prompts.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/typed_entry_guard.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(ListCoding)

class CodeListTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<CodeList> makeList(const ListCoding& coding, const QStringList& entries) {
        // Each test builds its own list, so no extra entry or selection carries over.
        auto list = std::make_unique<CodeList>(coding);
        list->setEntries(entries, 5);
        return list;
    }

private slots:
    void showsEveryCodeAndGivesItBack_data() {
        QTest::addColumn<ListCoding>("coding");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");

        // numberEntries(a, b) yields the texts a..b, so this list holds "1".."6".
        const QStringList debounce = numberEntries(1, 6);
        const QStringList kinds = {"kein", "Bereich", "Gruppe", "Sammelruf", "Generalruf"};
        // Entry i stands for the i-th code: code 4 shows "Sammelruf" at index 3, and code 3,
        // missing from the table, adds "3 ?" at index 5.
        const ListCoding kindCodes = ListCoding::codes({0, 1, 2, 4, 5});
        QTest::newRow("position") << ListCoding::position() << kinds << 2 << "Gruppe" << 2;
        QTest::newRow("position past the end") << ListCoding::position() << kinds << 5 << "5 ?" << 5;
        // Code -1 selects nothing: empty text and index -1.
        QTest::newRow("position, not set") << ListCoding::position() << kinds << -1 << "" << -1;
        // With position + 1, code 6 is index 5, code 0 means nothing is set, and 9 lies past the
        // six entries, so "9 ?" is added at index 6.
        QTest::newRow("position + 1") << ListCoding::positionPlusOne() << debounce << 6 << "6" << 5;
        QTest::newRow("position + 1, zero is not set")
            << ListCoding::positionPlusOne() << debounce << 0 << "" << -1;
        QTest::newRow("position + 1 past the end")
            << ListCoding::positionPlusOne() << debounce << 9 << "9 ?" << 6;
        QTest::newRow("code table") << kindCodes << kinds << 4 << "Sammelruf" << 3;
        QTest::newRow("code missing from the table") << kindCodes << kinds << 3 << "3 ?" << 5;
        // With numberShown the entry text is the code: "22" sits at index 21 of 1..22, and 0,
        // below the list, becomes "0 ?" at index 22.
        QTest::newRow("number shown")
            << ListCoding::numberShown() << numberEntries(1, 22) << 22 << "22" << 21;
        QTest::newRow("number below the list")
            << ListCoding::numberShown() << numberEntries(1, 22) << 0 << "0 ?" << 22;
        QTest::newRow("byte above the list")
            << ListCoding::numberShown() << numberEntries(0, 98) << 255 << "255 ?" << 99;
    }

    void showsEveryCodeAndGivesItBack() {
        QFETCH(ListCoding, coding);
        QFETCH(QStringList, entries);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(int, position);
        auto list = makeList(coding, entries);
        // Whether an entry stands for the code: windows that must say "check the data" ask this.
        QCOMPARE(list->showCode(code), !shown.endsWith(" ?"));
        QCOMPARE(list->currentText(), shown);
        QCOMPARE(list->currentIndex(), position);
        // The code comes back unchanged even when nothing is set or no entry stands for it, for
        // example -1 and 0 above.
        QCOMPARE(list->code(), std::optional<int>(code));
        // A " ?" code adds exactly one entry.
        QCOMPARE(list->count(), entries.size() + (shown.endsWith(" ?") ? 1 : 0));
    }

    // After showCode(9) the list holds 7 entries; choosing 1 gives code 2 but keeps "9 ?";
    // showCode(12) reuses slot 6 instead of adding one, and a known code such as 3 removes the
    // extra entry.
    void unknownEntryLastsUntilTheNextRecord() {
        auto list = makeList(ListCoding::positionPlusOne(), numberEntries(1, 6));
        list->showCode(9);
        QCOMPARE(list->currentText(), QStringLiteral("9 ?"));
        list->choose(1);
        QCOMPARE(list->code(), std::optional<int>(2));
        QCOMPARE(list->count(), 7); // the user may still go back to "9 ?"
        list->choose(6);
        QCOMPARE(list->code(), std::optional<int>(9));
        list->showCode(12);
        QCOMPARE(list->count(), 7);
        QCOMPARE(list->itemText(6), QStringLiteral("12 ?"));
        list->showCode(3);
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->currentText(), QStringLiteral("3"));
    }

    // picked fires for showCode, choose, a repeated showCode and activated, four times in all;
    // with position coding the reported value equals the index, 2 and then 1.
    void everySelectionRunsTheClick() {
        auto list = makeList(ListCoding::position(), {"a", "b", "c"});
        QSignalSpy picked(list.get(), &CodeList::picked);
        list->showCode(2);
        list->choose(0);
        list->showCode(2); // the same entry again still counts
        emit list->activated(1);
        QCOMPARE(picked.size(), 4);
        QCOMPARE(picked.at(2).at(0).toInt(), 2);
        QCOMPARE(picked.at(3).at(0).toInt(), 1);
    }

    // Lists that share one model of entries: what one of them shows or is refilled with never reaches
    // the others.
    void listsSharingTheirEntriesStayApart() {
        QWidget window;
        // The shared model belongs to window, so it outlives both lists.
        QAbstractItemModel* shared = sharedEntries(numberEntries(0, 99), window);
        CodeList first(ListCoding::position(), &window);
        CodeList second(ListCoding::position(), &window);
        first.shareEntries(*shared, 3);
        second.shareEntries(*shared, 3);
        QCOMPARE(first.currentIndex(), -1);
        QCOMPARE(second.itemText(99), QStringLiteral("99"));

        // Code 120 is not among 0..99, so first gets its own "120 ?" while second and the shared
        // model keep 100 rows.
        QVERIFY(!first.showCode(120));
        QVERIFY(second.showCode(7));
        QCOMPARE(first.currentText(), QStringLiteral("120 ?"));
        QCOMPARE(first.code(), std::optional<int>(120));
        QCOMPARE(second.count(), 100);
        QCOMPARE(shared->rowCount(), 100);
        // A known code removes first's extra entry again, back to 100.
        QVERIFY(first.showCode(99));
        QCOMPARE(first.count(), 100);

        // Refilling second detaches it from the shared model: it holds 2 entries, and its own "5
        // ?" makes 3, while the shared model stays at 100.
        second.setEntries({"kein", "1"}, 4);
        QCOMPARE(second.count(), 2);
        QCOMPARE(shared->rowCount(), 100);
        QVERIFY(!second.showCode(5));
        QCOMPARE(second.count(), 3);
        QCOMPARE(shared->rowCount(), 100);
    }

    // The list holds 33..39 with 33 shown; "40" is outside it, and every refusal puts "33" back.
    void typedEntryIsChosenOrRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("an entry") << "35" << true << "35";
        QTest::newRow("an entry with blanks") << " 36 " << true << "36";
        QTest::newRow("a row of another kind of unit") << "40" << false << "33";
        QTest::newRow("no number") << "abc" << false << "33";
        QTest::newRow("empty") << "" << false << "33";
    }

    void typedEntryIsChosenOrRefused() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, shownAfter);
        RecordingPrompts prompts;
        auto list = makeList(ListCoding::numberShown(), numberEntries(33, 39));
        TypedEntryGuard guard(*list);
        list->showCode(33);
        QSignalSpy picked(list.get(), &CodeList::picked);
        list->lineEdit()->setText(typed);
        // settle() reports whether the typed text was taken as an entry.
        QCOMPARE(guard.settle(), accepted);
        QCOMPARE(list->currentText(), shownAfter);
        QCOMPARE(list->code(), std::optional<int>(shownAfter.toInt()));
        QCOMPARE(picked.size(), accepted ? 1 : 0);
        QCOMPARE(prompts.messages.size(), accepted ? 0 : 1);
    }

    void enterOnARefusedTextAsksOnce() {
        // Qt confirms a text twice on Enter; the second time must find the restored entry.
        RecordingPrompts prompts;
        auto list = makeList(ListCoding::numberShown(), numberEntries(1, 32));
        TypedEntryGuard guard(*list);
        list->showCode(4);
        list->show();
        list->lineEdit()->selectAll();
        // 99 lies outside 1..32.
        QTest::keyClicks(list->lineEdit(), "99");
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("„99“ ist kein Eintrag dieser Liste.")});
        QCOMPARE(list->currentText(), QStringLiteral("4"));
        // The refused text adds no "99 ?" entry.
        QCOMPARE(list->count(), 32);
    }

    // Unconfirmed text counts only when it names an entry: 20 is in 1..22, 23 is not.
    void unconfirmedTextOfAnEditableListIsItsValue() {
        auto list = makeList(ListCoding::numberShown(), numberEntries(1, 22));
        TypedEntryGuard guard(*list);
        list->showCode(16);
        list->lineEdit()->setText("20");
        QCOMPARE(list->code(), std::optional<int>(20));
        list->lineEdit()->setText("23");
        QCOMPARE(list->code(), std::nullopt);
    }
};

QTEST_MAIN(CodeListTest)
#include "code_list_test.moc"
