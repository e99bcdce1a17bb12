/*
 * Drives the dialog layer through live Qt widgets and checks what reaches the dialog's handlers
 * and fields. Constant templates describe controls and menus, an event table ties notifications to
 * handlers, and DoDataExchange ties controls to fields; Create builds the widgets and checks both
 * sets of bindings. After that, UpdateData(true) copies controls into fields and UpdateData(false)
 * copies fields into controls. The tests act as a user, an assistive tool or the program itself
 * would, then look at counters, fields and widgets. Faults in bindings go to a handler shared by
 * all dialogs, so a test that sets it also clears it.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog.h"
#include "find_control.h"
#include "spin_button.h"

namespace {

// These ids are what joins a control's row to its event entries and its exchanges. The fault
// messages tested below print them as numbers.
enum { kCount = 10, kArrows = 11, kRadioA = 20, kRadioB = 21, kRadioC = 22, kShown = 30,
       kCheck = 40, kOther = 50, kPress = 60 };

// The last column is the accessible name, by which the tests find the widgets. kGroup on A opens
// the radio group, so an index counts from there: A is 0, B is 1, C is 2. The order of the rows is
// also the Tab order that a test below expects, and the sizes are in units that grow with the
// font.
const ControlTemplate kControls[] = {
    {kCount, ControlKind::Edit, "", 10, 10, 40, 14, kTabStop, "Count"},
    {kArrows, ControlKind::Spin, "", 52, 10, 10, 14, kNoStyle, "Count arrows"},
    {kRadioA, ControlKind::Radio, "A", 10, 30, 30, 10, kGroup, "A"},
    {kRadioB, ControlKind::Radio, "B", 40, 30, 30, 10, kNoStyle, "B"},
    {kRadioC, ControlKind::Radio, "C", 70, 30, 30, 10, kNoStyle, "C"},
    {kShown, ControlKind::Static, "", 10, 45, 40, 8, kGroup | kNameFollowsText, "Shown "},
    {kCheck, ControlKind::CheckBox, "Check", 10, 60, 50, 10, kTabStop, "Check"},
    {kOther, ControlKind::Edit, "", 10, 75, 40, 14, kTabStop, "Other"},
    {kPress, ControlKind::PushButton, "Press", 60, 75, 40, 14, kTabStop, "Press"},
};
// The empty braces are the place of the menus, which kMenuTemplate fills.
const DialogTemplate kTemplate = {"Test", 120, 100, kControls, {}, false};

// A dialog whose handlers record what reached them.
class RecordingDlg : public CDialog {
public:
    // The table is static so that it still exists when events arrive, long after the constructor
    // has returned. The three radios share one handler, so radioClicks counts clicks in the whole
    // group. kOther has no entry, and its text is seen through the exchange alone.
    RecordingDlg() : CDialog(kTemplate) {
        static const EventEntry<RecordingDlg> kEvents[] = {
            {Notification::Change, kCount, &RecordingDlg::OnChangeCount},
            {Notification::Clicked, kRadioA, &RecordingDlg::OnClickRadio},
            {Notification::Clicked, kRadioB, &RecordingDlg::OnClickRadio},
            {Notification::Clicked, kRadioC, &RecordingDlg::OnClickRadio},
            {Notification::Clicked, kCheck, &RecordingDlg::OnClickCheck},
            {Notification::Pressed, kPress, &RecordingDlg::OnPress},
        };
        SetEventTable<RecordingDlg>(kEvents);
    }

    std::string count, shown, other;
    // An index within the group, with -1 for no radio checked.
    int radio = -1;
    int check = 0;
    CSpinButtonCtrl arrows;

    int countChanges = 0;
    // Greater than 1 once a change handler has run inside another.
    int deepestCountChange = 0;
    std::optional<int> snapCountTo;  // the count handler moves the arrows there
    int radioClicks = 0;
    int checkClicks = 0;
    // One entry for each press, empty where no input event caused it.
    std::vector<std::optional<std::int64_t>> presses;

protected:
    // One list serves both directions; dx carries which one is under way. It also runs during
    // Create, where DDX_Control ties the arrows member to its widget, so the arrows can't be used
    // before that.
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Control(dx, kArrows, arrows);
        DDX_Text(dx, kCount, count);
        DDX_Radio(dx, kRadioA, radio);
        DDX_Text(dx, kShown, shown);
        DDX_Check(dx, kCheck, check);
        DDX_Text(dx, kOther, other);
    }

private:
    void OnChangeCount() {
        ++countChanges;
        ++m_depth;
        // m_depth counts the runs now under way, and this keeps its peak. It is read before
        // SetPos, which may enter the handler again.
        deepestCountChange = std::max(deepestCountChange, m_depth);
        // The field is read before the arrows move. An inner run then reads the newer text, and
        // the outer run doesn't read again, so the field ends with the last text.
        UpdateData(true);
        if (snapCountTo) arrows.SetPos(*snapCountTo);
        --m_depth;
    }
    void OnClickRadio() { ++radioClicks; }
    void OnClickCheck() { ++checkClicks; }
    // Asked while the press is being delivered, as the time belongs to the input event being
    // handled at that moment.
    void OnPress() { presses.push_back(GetCurrentInputTime()); }

    int m_depth = 0;
};

// Gives each test a fresh dialog and pointers to its widgets. The widgets belong to the dialog, so
// the pointers hold as long as the fixture does. Note the two arrows: dlg.arrows is the dialog's
// own control object, while the fixture's arrows is the widget that it drives.
class DialogLayer : public ::testing::Test {
protected:
    void SetUp() override {
        // Create must come first: it makes the widgets that are looked up below and binds
        // dlg.arrows, on which the range is set.
        dlg.Create();
        // The tests of clamping and wrapping rely on these limits.
        dlg.arrows.SetRange(1, 64);
        count = FindByName<QLineEdit>(dlg, "Count");
        other = FindByName<QLineEdit>(dlg, "Other");
        a = FindByName<QRadioButton>(dlg, "A");
        b = FindByName<QRadioButton>(dlg, "B");
        c = FindByName<QRadioButton>(dlg, "C");
        checkBox = FindByName<QCheckBox>(dlg, "Check");
        press = FindByName<QPushButton>(dlg, "Press");
        arrows = FindByName<CArrowsWidget>(dlg, "Count arrows");
    }

    RecordingDlg dlg;
    QLineEdit* count = nullptr;
    QLineEdit* other = nullptr;
    QRadioButton* a = nullptr;
    QRadioButton* b = nullptr;
    QRadioButton* c = nullptr;
    QCheckBox* checkBox = nullptr;
    QPushButton* press = nullptr;
    CArrowsWidget* arrows = nullptr;
};

TEST_F(DialogLayer, WriteExchangeRaisesNoChangeButEveryOtherTextChangeDoes) {
    dlg.count = "42";
    // The text does change here, from empty to 42, so the zero below shows that the write itself
    // is kept quiet.
    dlg.UpdateData(false);
    EXPECT_EQ(count->text(), "42");
    EXPECT_EQ(dlg.countChanges, 0);

    QTest::keyClicks(count, "7");  // typed
    EXPECT_EQ(dlg.countChanges, 1);
    count->setText("9");  // pasted, or set by an assistive tool
    EXPECT_EQ(dlg.countChanges, 2);
    // The arrows write into the edit beside them, and unlike a write exchange that has to raise a
    // change. The handler then reads the new text, which is how dlg.count comes to be 12.
    arrows->SetPos(12);  // written by the arrows
    EXPECT_EQ(dlg.countChanges, 3);
    EXPECT_EQ(dlg.count, "12");
}

TEST_F(DialogLayer, WriteLeavesAControlWithEqualTextUntouched) {
    count->setText("120");
    // Position 1 lies inside the text, whereas QLineEdit::setText leaves the cursor at the end, so
    // a rewrite would show.
    count->setCursorPosition(1);
    // Reading first makes the field equal to the control, so the write that follows has nothing to
    // change.
    dlg.UpdateData(true);
    dlg.UpdateData(false);
    EXPECT_EQ(count->cursorPosition(), 1) << "rewriting equal text would move the cursor";
}

TEST_F(DialogLayer, ExchangesKeepEveryCharacterOfATextIncludingALeadingFeff) {
    // U+FEFF at the start of a text can be taken for a byte order mark and dropped in conversion;
    // here it is a character like the others and has to survive both directions.
    other->setText(QStringLiteral("\uFEFF120"));
    dlg.UpdateData(true);
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // \xbf120 would be read as one oversized escape.
    EXPECT_EQ(dlg.other, "\xef\xbb\xbf" "120");
    dlg.UpdateData(false);
    EXPECT_EQ(other->text(), QStringLiteral("\uFEFF120"));
}

TEST_F(DialogLayer, ReadExchangeCopiesEveryControlIntoItsField) {
    count->setText("3");
    other->setText("héllo");
    b->setChecked(true);
    checkBox->setChecked(true);
    dlg.UpdateData(true);
    EXPECT_EQ(dlg.count, "3");
    EXPECT_EQ(dlg.other, "h\xc3\xa9llo");  // UTF-8
    // B is the second radio of its group, hence index 1.
    EXPECT_EQ(dlg.radio, 1);
    EXPECT_EQ(dlg.check, 1);
}

TEST_F(DialogLayer, RadioIndexIsMinusOneWhenNoneIsCheckedAndAWriteChecksExactlyOne) {
    dlg.UpdateData(true);
    EXPECT_EQ(dlg.radio, -1);

    // The rows run in order on one dialog, each starting from the state the last one left. That is
    // why -1 follows 0: a checked radio has to be cleared there, which an exclusive group in Qt
    // does not allow by a plain setChecked(false).
    const struct {
        int written;
        bool a, b, c;
    } rows[] = {
        {1, false, true, false},
        {2, false, false, true},
        {0, true, false, false},
        {-1, false, false, false},
        {5, false, false, false},  // an index no radio has
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.written);
        dlg.radio = row.written;
        dlg.UpdateData(false);
        EXPECT_EQ(a->isChecked(), row.a);
        EXPECT_EQ(b->isChecked(), row.b);
        EXPECT_EQ(c->isChecked(), row.c);
    }
    EXPECT_EQ(dlg.radioClicks, 0) << "a write is not a click";

    QTest::mouseClick(c, Qt::LeftButton);
    QTest::mouseClick(c, Qt::LeftButton);  // a checked radio stays checked
    dlg.UpdateData(true);
    // Read back after the clicks, to show that the index follows the user as well as the program.
    EXPECT_EQ(dlg.radio, 2);
    EXPECT_FALSE(a->isChecked() || b->isChecked());
}

TEST_F(DialogLayer, AScreenReaderMeetsRadioButtonsAndACheckBox) {
    // The casts give both pointers one common type, which the braced list needs.
    for (QAbstractButton* radio : {static_cast<QAbstractButton*>(a), static_cast<QAbstractButton*>(b)}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(radio)->role(), QAccessible::RadioButton);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(checkBox)->role(), QAccessible::CheckBox);
}

TEST_F(DialogLayer, EveryKindOfClickIsDeliveredOnce) {
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(dlg.radioClicks, 1);
    // click() makes no mouse event, but in Qt it emits both clicked and toggled, so a layer that
    // listens to both has to count them as one.
    b->click();
    EXPECT_EQ(dlg.radioClicks, 2);
    // toggle() emits toggled without clicked. It also clears B, which emits toggled too, and that
    // second signal must not count.
    c->toggle();  // an assistive tool's action
    EXPECT_EQ(dlg.radioClicks, 3) << "the neighbour that cleared is not clicked";

    QTest::mouseClick(checkBox, Qt::LeftButton);
    checkBox->toggle();
    checkBox->toggle();
    // One mouse click and two toggles: the box goes on, off and on again, and turning off counts
    // as much as turning on.
    EXPECT_EQ(dlg.checkClicks, 3);
    dlg.check = 1;
    dlg.UpdateData(false);
    EXPECT_EQ(dlg.checkClicks, 3);
}

TEST_F(DialogLayer, AnAssistiveToggleIsDeliveredAfterAPressThatEndedOutsideTheButton) {
    // The check box and the radio go through the same steps; adding their two counters lets one
    // loop serve both.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(checkBox), static_cast<QAbstractButton*>(b)}) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        const int clicks = dlg.checkClicks + dlg.radioClicks;
        // Qt gives neither clicked nor toggled when the button is let go outside. Anything
        // remembered from the press, to avoid counting a click twice, must be gone by the time of
        // the toggle below.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));  // let go elsewhere
        EXPECT_EQ(dlg.checkClicks + dlg.radioClicks, clicks) << "no click";
        button->toggle();
        EXPECT_EQ(dlg.checkClicks + dlg.radioClicks, clicks + 1) << "the toggle was lost";
    }
}

// A dialog whose bindings name missing controls, or controls of the wrong
// kind; each is reported as the window is created.
enum { kMissing = 99, kUnknownCommand = 32000 };

// Uses the same controls as RecordingDlg but binds them wrongly, with a few sound bindings in
// between to show that these raise no report.
class MisboundDlg : public CDialog {
public:
    MisboundDlg() : CDialog(kTemplate) {
        static const EventEntry<MisboundDlg> kEvents[] = {
            {Notification::Change, kMissing, &MisboundDlg::OnAnything},
            {Notification::Change, kCheck, &MisboundDlg::OnAnything},
            {Notification::Clicked, kCount, &MisboundDlg::OnAnything},
            {Notification::Pressed, kCheck, &MisboundDlg::OnAnything},
            {Notification::Command, kUnknownCommand, &MisboundDlg::OnAnything},
            {Notification::Change, kCount, &MisboundDlg::OnAnything},  // a sound one
        };
        SetEventTable<MisboundDlg>(kEvents);
    }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, kRadioA, m_text);
        DDX_Text(dx, kMissing, m_text);
        DDX_Check(dx, kCount, m_number);
        // B is a radio, but the group starts at A, and an index can be counted from the first
        // radio alone.
        DDX_Radio(dx, kRadioB, m_number);
        DDX_Control(dx, kCount, m_arrows);
        DDX_Text(dx, kShown, m_text);  // sound
        DDX_Radio(dx, kRadioA, m_number);  // sound
    }

private:
    // No event is sent to this dialog, so the body does not matter; the entries just need
    // something to name.
    void OnAnything() {}
    std::string m_text;
    int m_number = 0;
    CSpinButtonCtrl m_arrows;
};

TEST(DialogBindings, EachBindingOfTheWrongKindOrToNoControlIsReportedAtCreation) {
    std::vector<std::string> faults;
    // The handler serves every dialog and holds a reference to a local vector, so it has to be
    // cleared before the test returns.
    CDialog::SetBindingFaultHandler([&faults](const std::string& fault) { faults.push_back(fault); });
    {
        MisboundDlg dlg;
        dlg.Create();
    }
    CDialog::SetBindingFaultHandler(nullptr);
    // The order is part of the check: first the faults of the event table, in the order of its
    // entries, then those of the exchanges, in the order of their calls. The sound bindings are
    // absent, which leaves five and five.
    const std::vector<std::string> want = {
        "a change entry names control 99: expected an edit, found no control",
        "a change entry names control 40: expected an edit, found a check box",
        "a click entry names control 10: expected a button, check box or radio, found an edit",
        "a press entry names control 40: expected a push button, found a check box",
        "a command entry names command 32000: expected an item of the menu, found none",
        "a text exchange names control 20: expected an edit or a static text, found a radio",
        "a text exchange names control 99: expected an edit or a static text, found no control",
        "a check exchange names control 10: expected a check box, found an edit",
        "a radio exchange names control 21: expected the first radio of a group, found a radio",
        "a control exchange names control 10: expected a spin control, found an edit",
    };
    EXPECT_EQ(faults, want);
}

// A menu with a submenu of two runs of radio items, a plain item between.
enum { kClear = 32100, kSlow = 32101, kFast = 32102, kReset = 32103, kLeft = 32104, kRight = 32105 };

// The flag marks a radio item. Reset has none, and by standing between them it splits the four
// radio items into two runs, each with a check of its own. The letter after & is the item's key;
// Right uses the i.
const MenuItemTemplate kSpeedItems[] = {
    {"&Slow", kSlow, nullptr, true}, {"&Fast", kFast, nullptr, true},   {"&Reset", kReset, nullptr},
    {"&Left", kLeft, nullptr, true}, {"R&ight", kRight, nullptr, true},
};
// A submenu has no command of its own, so its id is 0 and its items come last in the row.
const MenuItemTemplate kChoiceItems[] = {{"&Clear", kClear, nullptr}, {"S&peed", 0, nullptr, false, kSpeedItems}};
const MenuTemplate kMenus[] = {{"&Choice", kChoiceItems}};
const DialogTemplate kMenuTemplate = {"Menus", 120, 100, kControls, kMenus, false};

class MenuDlg : public CDialog {
public:
    // Three of the commands have handlers. Right, Reset and Clear have none, so choosing them
    // would leave no trace in commands.
    MenuDlg() : CDialog(kMenuTemplate) {
        static const EventEntry<MenuDlg> kEvents[] = {
            {Notification::Command, kSlow, &MenuDlg::OnCommand<kSlow>},
            {Notification::Command, kFast, &MenuDlg::OnCommand<kFast>},
            {Notification::Command, kLeft, &MenuDlg::OnCommand<kLeft>},
        };
        SetEventTable<MenuDlg>(kEvents);
    }
    std::vector<int> commands;

private:
    // A handler takes no arguments and so isn't told which item was chosen; a separate instance
    // for each id knows it from its template argument.
    template <int Id>
    void OnCommand() {
        commands.push_back(Id);
    }
};

// The submenu's items by their texts, and whether each is checked.
std::vector<std::pair<QString, bool>> SpeedMenu(QWidget& dlg) {
    // Stays empty if the submenu does not exist or has not been filled yet, so the comparison in
    // the test then fails with a clear difference.
    std::vector<std::pair<QString, bool>> items;
    for (QMenu* menu : dlg.findChildren<QMenu*>()) {
        // The title still holds its & here, so it has to be compared with the text as the template
        // spells it.
        if (menu->title() != "S&peed") continue;
        for (QAction* action : menu->actions()) items.emplace_back(action->text(), action->isChecked());
    }
    return items;
}

// Searches at every depth, so it finds items of submenus and also the entry that opens a submenu,
// whose menu() leads on to it. The text is compared with its & in place.
QAction* MenuAction(QWidget& dlg, const char* text) {
    for (QAction* action : dlg.findChildren<QAction*>()) {
        if (action->text() == QString::fromUtf8(text)) return action;
    }
    ADD_FAILURE() << "no menu item " << text;
    return nullptr;
}

// A window checks its choices as it is made, before its menus fill on the
// event loop's first turn: the items take those checks as they come.
TEST(DialogMenus, ARadioItemOfASubmenuIsCheckedAloneInItsRunByChoosingItOrByTheWindow) {
    std::vector<std::string> faults;
    CDialog::SetBindingFaultHandler([&faults](const std::string& fault) { faults.push_back(fault); });
    MenuDlg dlg;
    dlg.Create();
    // The streamed part is evaluated only when the check fails, that is when faults has a first
    // element to show.
    EXPECT_TRUE(faults.empty()) << "a command of a submenu binds: " << faults.front();
    // Slow belongs to the first run, Right and Left to the second. Left comes after Right, so the
    // second run must end with Left alone.
    dlg.CheckMenuRadioItem(kSlow);
    dlg.CheckMenuRadioItem(kRight);
    dlg.CheckMenuRadioItem(kLeft);  // the later of one run
    // Delivers what is waiting in the queue, so the menus get filled without an event loop
    // running.
    QCoreApplication::sendPostedEvents();
    using Items = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(SpeedMenu(dlg),
              (Items{{"&Slow", true}, {"&Fast", false}, {"&Reset", false}, {"&Left", true}, {"R&ight", false}}));
    EXPECT_FALSE(MenuAction(dlg, "&Reset")->isCheckable());

    // This time the menus are already filled, so the check acts on live items: Left is cleared,
    // while the other run keeps Slow.
    dlg.CheckMenuRadioItem(kRight);
    EXPECT_TRUE(dlg.commands.empty()) << "the window's own check is no choice";
    MenuAction(dlg, "&Fast")->trigger();
    // A checkable action on its own would turn off at a second trigger. In a run of radio items it
    // stays on, and the command is still delivered, so kFast is recorded twice.
    MenuAction(dlg, "&Fast")->trigger();  // chosen again, it stays checked
    EXPECT_EQ(dlg.commands, (std::vector<int>{kFast, kFast}));
    EXPECT_EQ(SpeedMenu(dlg),
              (Items{{"&Slow", false}, {"&Fast", true}, {"&Reset", false}, {"&Left", false}, {"R&ight", true}}));

    // Clear is in the menu but is no radio item, and the other id is in no menu at all; both get
    // the same report.
    dlg.CheckMenuRadioItem(kClear);
    dlg.CheckMenuRadioItem(kMissing);
    // Cleared before the vector it refers to goes out of scope.
    CDialog::SetBindingFaultHandler(nullptr);
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "a radio check names command 32100: expected a radio item of the menu, found none",
                          "a radio check names command 99: expected a radio item of the menu, found none"}));
}

// Alt and the menu's letter, the submenu's, then the choice's.
TEST(DialogMenus, TheKeyboardChoosesARadioItemOfASubmenuAndAScreenReaderHearsItChecked) {
    MenuDlg dlg;
    dlg.Create();
    dlg.show();
    // Keys and popups depend on the window being active, so there is no point in going on without
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_C, Qt::AltModifier);
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_F}) {
        QWidget* popup = nullptr;
        // A popup may take some turns of the event loop to open. The lambda both stores the popup
        // and tests it, so the key goes to whichever one is on top: P to the first menu, F to the
        // submenu.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }));
        QTest::keyClick(popup, key);
    }
    EXPECT_EQ(dlg.commands, std::vector<int>{kFast});
    QMenu* speed = MenuAction(dlg, "S&peed")->menu();
    ASSERT_NE(speed, nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(speed);
    ASSERT_NE(menu, nullptr);
    // Five items, Reset included, so the indexes below follow the template: Slow 0, Fast 1, Reset
    // 2.
    ASSERT_EQ(menu->childCount(), 5);
    QAccessibleInterface* fast = menu->child(1);
    // The accessible name is free of the & that marks the key.
    EXPECT_EQ(fast->text(QAccessible::Name), "Fast");
    EXPECT_TRUE(fast->state().checkable);
    EXPECT_TRUE(fast->state().checked);
    EXPECT_FALSE(menu->child(0)->state().checked);
    EXPECT_FALSE(menu->child(2)->state().checkable);
}

TEST_F(DialogLayer, ArrowsClampWrapAndWriteTheirBuddyOnlyWhenItsTextDiffers) {
    // Beyond the upper limit of 64, a position set by the program is clamped, whereas the keys
    // below wrap around.
    arrows->SetPos(100);
    EXPECT_EQ(arrows->GetPos(), 64);
    EXPECT_EQ(count->text(), "64");
    // Taken after the first SetPos, which did change the text, so that what is compared is the
    // second one alone.
    const int changes = dlg.countChanges;
    arrows->SetPos(64);
    EXPECT_EQ(dlg.countChanges, changes) << "unchanged text raises nothing";

    // The key goes to the edit, not to the arrows, and still steps them: from 64 up to 1, and back
    // down to 64.
    QTest::keyClick(count, Qt::Key_Up);
    EXPECT_EQ(count->text(), "1") << "Up wraps past the upper limit";
    QTest::keyClick(count, Qt::Key_Down);
    EXPECT_EQ(count->text(), "64") << "Down wraps past the lower limit";
    QTest::keyClick(count, Qt::Key_Down);
    EXPECT_EQ(count->text(), "63");

    // With a height of 24 the halves meet at 12, so the click at y 4 falls on the upper arrow and
    // the one at y 20 on the lower.
    arrows->resize(16, 24);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(8, 4));
    EXPECT_EQ(count->text(), "64");
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(8, 20));
    EXPECT_EQ(count->text(), "63");

    // The number is already 7, but the text is not "7". Comparing numbers instead of texts would
    // leave the zeros in place.
    count->setText("007");
    arrows->SetPos(7);
    EXPECT_EQ(count->text(), "7") << "decimal text, not the text as typed";
}

TEST_F(DialogLayer, AScreenReaderReadsAndStepsTheArrows) {
    arrows->SetPos(5);
    // The interface is what a screen reader gets from Qt; the test uses it for the role, the name,
    // the value and the stepping.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(arrows);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->text(QAccessible::Name), "Count arrows");
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), 5);
    EXPECT_EQ(iface->valueInterface()->maximumValue().toInt(), 64);
    ASSERT_NE(iface->actionInterface(), nullptr);
    // One step up and two down from 5 give 6, then 5, then 4, and the edit follows as it does with
    // the mouse.
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(count->text(), "6");
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(count->text(), "4");
}

TEST_F(DialogLayer, AHandlerThatMovesTheArrowsRunsAgainInsideItself) {
    // Setting x raises the first run, which reads x and moves the arrows to 5. That writes "5" and
    // raises a second run inside the first. The second run asks for 5 again, finds equal text and
    // raises nothing, so it ends at two runs, two deep.
    dlg.snapCountTo = 5;
    count->setText("x");
    EXPECT_EQ(count->text(), "5");
    EXPECT_EQ(dlg.countChanges, 2);
    EXPECT_EQ(dlg.deepestCountChange, 2);
    EXPECT_EQ(dlg.count, "5");
}

TEST_F(DialogLayer, PressesCarryTheTimestampOfTheirInputEvent) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), press->mapToGlobal(QPointF(5, 5)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release below has a later time on purpose: the press is reported when the button goes
    // down, and 12999 must not appear.
    down.setTimestamp(12345);
    QApplication::sendEvent(press, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), press->mapToGlobal(QPointF(5, 5)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    up.setTimestamp(12999);
    QApplication::sendEvent(press, &up);

    press->setFocus();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    space.setTimestamp(20000);
    QApplication::sendEvent(press, &space);
    // The last argument marks an automatic repeat from a held key, which must not count as another
    // press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    repeat.setTimestamp(20030);
    QApplication::sendEvent(press, &repeat);
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    spaceUp.setTimestamp(20100);
    QApplication::sendEvent(press, &spaceUp);

    // The result has to be empty, not the 20100 left from the key release before it.
    press->click();  // an assistive tool's press has no input event

    const std::vector<std::optional<std::int64_t>> want = {12345, 20000, std::nullopt};
    EXPECT_EQ(dlg.presses, want);
}

TEST_F(DialogLayer, ALabelsAccessibleNameFollowsItsText) {
    dlg.shown = "120";
    // kNameFollowsText puts the text after the name of the template: "Shown " and "120" make
    // "Shown 120".
    dlg.UpdateData(false);
    EXPECT_NE(FindByName<QLabel>(dlg, "Shown 120"), nullptr);
}

TEST_F(DialogLayer, ALongerTextGrowsItsLabelAndTheWindowWithItNeverShrinking) {
    dlg.show();
    // Looked up while the text is still empty, since the name changes with the text; the pointer
    // stays good afterwards.
    auto* label = FindByName<QLabel>(dlg, "Shown ");
    const int formWidth = dlg.width();
    dlg.shown = "short";
    dlg.UpdateData(false);
    EXPECT_EQ(dlg.width(), formWidth) << "a text that fits changes nothing";
    // Sixty wide letters are far more than the label's 40 units can hold.
    dlg.shown = std::string(60, 'W');
    dlg.UpdateData(false);
    // Lets the pending layout and resize take place before anything is measured.
    QApplication::processEvents();
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GT(dlg.width(), label->geometry().right());
    const int grown = dlg.width();
    dlg.shown = "short";
    dlg.UpdateData(false);
    QApplication::processEvents();
    // The window keeps its greatest width, so it doesn't jump about as texts get shorter and
    // longer again.
    EXPECT_EQ(dlg.width(), grown);
}

TEST_F(DialogLayer, ARadioGroupIsOneTabStopAtItsCheckedRadio) {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    count->setFocus();
    // Sends Tab to the given widget and returns the one that has the focus afterwards, so the
    // calls below read as a walk through the form.
    auto tabFrom = [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tabFrom(count), a) << "none checked: the group's first radio";
    EXPECT_EQ(tabFrom(a), checkBox);
    EXPECT_EQ(tabFrom(checkBox), other);
    EXPECT_EQ(tabFrom(other), press);
    EXPECT_EQ(tabFrom(press), count);

    dlg.radio = 2;
    dlg.UpdateData(false);
    // The Tab stop moves with the check: from the same edit it reached A before and now reaches C.
    // The name is compared so that a failure says which widget got the focus.
    EXPECT_EQ(tabFrom(count)->accessibleName().toStdString(), "C");
    QTest::keyClick(c, Qt::Key_Left);  // arrows move within the group and check
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_TRUE(b->isChecked());
    // The write above doesn't count, so the one click is the move from C to B by the arrow key.
    EXPECT_EQ(dlg.radioClicks, 1);
}

// A static that breaks its text into lines, given its text as it opens,
// over an edit.
const ControlTemplate kWrapControls[] = {
    {kShown, ControlKind::Static, "", 10, 10, 60, 8, kGroup | kWrap, "Wrapped"},
    {kOther, ControlKind::Edit, "", 10, 22, 60, 14, kTabStop, "Below"},
};
// Just room enough for one line above the edit, so a taller text has to push the edit down and
// make the window grow.
const DialogTemplate kWrapTemplate = {"Wrap", 80, 46, kWrapControls, {}, false};

class WrapDlg : public CDialog {
public:
    // The text is stored before Create, whose exchange then puts it into the label as the form is
    // laid out.
    explicit WrapDlg(std::string text) : CDialog(kWrapTemplate), m_text(std::move(text)) {}

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, kShown, m_text); }

private:
    std::string m_text;
};

TEST(DialogLayout, AWrappedTextKeepsItsWidthAndTakesTheHeightOfItsLines) {
    WrapDlg fits("one line");
    fits.Create();
    auto* line = FindByName<QLabel>(fits, "Wrapped");
    std::string words;
    // Thirty words of five characters each, spaces included, which can't fit on one line of this
    // width.
    for (int i = 0; i < 30; ++i) words += "word ";
    WrapDlg many(words);
    many.Create();
    auto* lines = FindByName<QLabel>(many, "Wrapped");
    ASSERT_TRUE(line && lines);
    // The dialog with one line serves as the measure, so the test needs no pixel numbers that
    // would depend on the font.
    EXPECT_EQ(lines->width(), line->width()) << "it breaks into lines rather than growing to the right";
    EXPECT_EQ(many.sizeHint().width(), fits.sizeHint().width());
    EXPECT_GT(lines->height(), line->height());
    // heightForWidth is what the label says its lines need at this width; anything less would cut
    // the last ones off.
    EXPECT_GE(lines->height(), lines->heightForWidth(lines->width()));
    EXPECT_GE(FindByName<QLineEdit>(many, "Below")->y(), lines->geometry().bottom()) << "what lies below moves down";
}

TEST(DialogUnits, TheFormScalesWithTheFont) {
    auto clientWidth = [](int pointSize) {
        RecordingDlg dlg;
        QFont font = dlg.font();
        font.setPointSize(pointSize);
        // Set before Create, which lays the form out by the font that the dialog has at that time.
        dlg.setFont(font);
        dlg.Create();
        return FindByName<QLineEdit>(dlg, "Count")->width();
    };
    const int small = clientWidth(8);
    const int large = clientWidth(16);
    EXPECT_GT(small, 0);
    // Twice the point size should give about twice the width. The margin leaves room for font
    // measures that are rounded to whole pixels.
    EXPECT_NEAR(static_cast<double>(large) / small, 2.0, 0.25);
}

}  // namespace
