/*
 * Builds a dialog from the menu and control tables of kTavorinDialogTemplate, with no signals
 * connected and no dialog-unit conversion. Menu bar, client area and controls are all children of
 * the dialog, directly or through the client, so deleting the returned dialog frees them.
 */
#include "bare_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms.h"

std::unique_ptr<QDialog> MakeBareDialog() {
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(QStringLiteral("Bare dialog"));
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* bar = new QMenuBar(dialog.get());
    for (const MenuTemplate& m : kTavorinDialogTemplate.menu) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(m.text));
        for (const MenuItemTemplate& item : m.items) menu->addAction(QString::fromUtf8(item.text));
    }
    layout->setMenuBar(bar);
    auto* client = new QWidget(dialog.get());
    layout->addWidget(client);
    // The client has no layout of its own, so this fixed size is what the dialog's fixed-size
    // layout adds to the menu bar's height.
    client->setFixedSize(408, 420);

    // Fixed pixels: the bare dialog does no dialog-unit arithmetic.
    for (const ControlTemplate& c : kTavorinDialogTemplate.controls) {
        const QString text = QString::fromUtf8(c.text);
        QWidget* w = nullptr;
        // Each case must set w, which is dereferenced after the switch.
        switch (c.kind) {
            case ControlKind::PushButton: w = new QPushButton(text, client); break;
            case ControlKind::Edit: w = new QLineEdit(client); break;
            case ControlKind::Static: w = new QLabel(text, client); break;
            case ControlKind::GroupBox: w = new QGroupBox(text, client); break;
            case ControlKind::CheckBox: w = new QCheckBox(text, client); break;
            case ControlKind::Radio: w = new QRadioButton(text, client); break;
            case ControlKind::Spin:
            case ControlKind::Icon:
            case ControlKind::Table: w = new QWidget(client); break;
        }
        // Multiplying first keeps the fraction, as 7 / 4 alone is 1: x = 10 gives 70 / 4 = 17, y =
        // 10 gives 170 / 8 = 21.
        w->setGeometry(c.x * 7 / 4, c.y * 17 / 8, c.cx * 7 / 4, c.cy * 17 / 8);
    }
    return dialog;
}
