#include "app/editor_registry.h"
#include "app/main_window.h"
#include "core/demo/demo_installation.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/typed_entry_guard.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {
enum class Turn { Up, Down };

// One notch of the mouse wheel over the list. Whether the list took it: one it leaves the
// application hands on to the window under it, which scrolls.
bool turnWheel(QComboBox& list, Turn turn) {
    const QPointF inside(4, 4);
    const QPoint notch(0, turn == Turn::Up ? 120 : -120);
    QWheelEvent event(inside, list.mapToGlobal(inside), QPoint(), notch, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &event);
    return event.isAccepted();
}
} // namespace

class ListWheelTest : public QObject {
    Q_OBJECT

private slots:
    void aListTakesTheWheelOnlyWhileItHasTheFocus_data() {
        QTest::addColumn<bool>("editable");
        QTest::newRow("list") << false;
        QTest::newRow("editable list") << true;
    }

    void aListTakesTheWheelOnlyWhileItHasTheFocus() {
        QFETCH(bool, editable);
        QWidget window;
        auto* list = new CodeList(ListCoding::position(), &window);
        list->setEntries(numberEntries(0, 99), 3);
        if (editable)
            new TypedEntryGuard(*list);
        list->showCode(5);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->clearFocus(); // the window gave it the focus as its first control
        QSignalSpy picked(list, &CodeList::picked);

        QVERIFY(!turnWheel(*list, Turn::Down));
        QCOMPARE(list->currentIndex(), 5);
        // Nor does the wheel give it the focus.
        QVERIFY((list->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);

        list->setFocus();
        QVERIFY(turnWheel(*list, Turn::Down));
        QCOMPARE(list->currentIndex(), 6);
        QCOMPARE(picked.size(), 1);
    }

    // Scrolling over any window of the menus changes no list: in every editor the lists take the
    // wheel only once they have the focus.
    void noEditorListTakesTheWheelWithoutTheFocus() {
        RecordingPrompts prompts;
        MainWindow main(noSerialPort());
        demo::buildInstallation(main.model());
        QStringList changed;
        int lists = 0;
        for (const EditorEntry& entry : editorEntries()) {
            openFromMenu(main, entry.actionName, [&](QWidget& window) {
                for (QComboBox* list : window.findChildren<QComboBox*>()) {
                    if (!list->isEnabled() || list->count() < 2)
                        continue;
                    ++lists;
                    const int before = list->currentIndex();
                    list->clearFocus();
                    // Towards an entry the list could move to.
                    turnWheel(*list, before > 0 ? Turn::Up : Turn::Down);
                    if (list->currentIndex() != before)
                        changed << window.objectName() + "/" + list->objectName();
                }
                window.close();
            });
        }
        QCOMPARE(changed, QStringList());
        QVERIFY(lists >= 512); // the two selector windows alone have 512
    }
};

QTEST_MAIN(ListWheelTest)
#include "list_wheel_test.moc"
