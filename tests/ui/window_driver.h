#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

#include "find_control.h"

// Drives a window as a person would, finding its controls by the names a
// screen reader announces: keys, clicks, pastes and menu commands.
class WindowDriver {
public:
    explicit WindowDriver(QWidget& window) : m_window(window) {}

    QLineEdit* Edit(const char* name) { return FindByName<QLineEdit>(m_window, QString::fromUtf8(name)); }
    QAbstractButton* Button(const char* name) {
        return FindByName<QAbstractButton>(m_window, QString::fromUtf8(name));
    }
    QString Text(const char* name) { return Edit(name)->text(); }
    bool Checked(const char* name) { return Button(name)->isChecked(); }

    // The tapped tempo, whose accessible name must carry it too.
    QString Tapped() {
        for (auto* label : m_window.findChildren<QLabel*>()) {
            if (label->accessibleName().startsWith(QStringLiteral("Tapped BPM "))) {
                EXPECT_EQ(label->accessibleName(), "Tapped BPM " + label->text());
                return label->text();
            }
        }
        ADD_FAILURE() << "no tapped tempo";
        return {};
    }

    // Replaces the whole text at once, as a paste or an assistive tool does.
    void Paste(const char* name, const char* text) { Edit(name)->setText(QString::fromUtf8(text)); }
    // Selects all, then types each character.
    void Type(const char* name, const char* text) {
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (*text == '\0') QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    // A mouse press on Tap Tempo stamped `pressMs`, released `holdMs` later.
    void MouseTap(std::int64_t pressMs, std::int64_t holdMs = 40) {
        QAbstractButton* tap = Button("Tap Tempo");
        const QPointF at(5, 5);
        QMouseEvent down(QEvent::MouseButtonPress, at, tap->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        down.setTimestamp(static_cast<quint64>(pressMs));
        QApplication::sendEvent(tap, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, tap->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        up.setTimestamp(static_cast<quint64>(pressMs + holdMs));
        QApplication::sendEvent(tap, &up);
    }

    // The item of the menu bar with this text (mnemonic included), in a
    // menu or a submenu.
    QAction* MenuItem(const char* text) {
        // The menus fill on the event loop's first turn after the window is made.
        QCoreApplication::sendPostedEvents();
        for (QAction* menu : m_window.findChild<QMenuBar*>()->actions()) {
            if (QAction* item = ItemOf(*menu->menu(), QString::fromUtf8(text))) return item;
        }
        ADD_FAILURE() << "no menu item " << text;
        return nullptr;
    }

private:
    static QAction* ItemOf(QMenu& menu, const QString& text) {
        for (QAction* item : menu.actions()) {
            if (item->text() == text) return item;
            if (QAction* inner = item->menu() ? ItemOf(*item->menu(), text) : nullptr) return inner;
        }
        return nullptr;
    }

    QWidget& m_window;
};
