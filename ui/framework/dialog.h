#pragma once

// The dialog layer: a modal dialog built from a DialogTemplate, data
// exchange in binding order, and a table that binds control notifications
// to the handlers of the derived dialog.
//
// The lock-out: while a write exchange puts field values into controls,
// the change notifications those writes raise are dropped. Every other text
// change (typed, pasted, set by an assistive tool or by a spin control)
// is delivered, so a handler that moves a spin control can run again inside
// itself.

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dialog_template.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QMenu;
class CDialog;
class CSpinButtonCtrl;

enum class Notification {
    Change,   // an edit's text changed
    Clicked,  // a button, check box or radio was clicked
    Pressed,  // a push button went down (mouse press or Space, not auto-repeat)
    Command,  // a menu item was chosen; the id is its command number
};

// One binding of a notification from control (or command) `id` to a handler.
template <class D>
struct EventEntry {
    Notification code;
    int id;
    void (D::*handler)();
};

// The direction and dialog of one exchange, handed to DoDataExchange.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate, bool checkOnly = false)
        : m_pDlgWnd(&dialog), m_bSaveAndValidate(saveAndValidate), m_bCheckOnly(checkOnly) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to fields (read); false: fields to controls
    // Moves nothing: each binding only checks that its control exists and is
    // of the kind it needs. The window runs one such exchange as it is created.
    bool m_bCheckOnly;
};

// Edit or static text <-> UTF-8 string; a write leaves a control whose text
// is already equal untouched.
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// Check box <-> 0 or 1.
void DDX_Check(CDataExchange& dx, int id, int& value);
// Index of the checked radio among the radios of the group that begins at
// `id`, -1 when none is checked; a write checks that one and clears the rest.
void DDX_Radio(CDataExchange& dx, int id, int& value);
// Attaches a control object to its widget.
void DDX_Control(CDataExchange& dx, int id, CSpinButtonCtrl& control);

class CDialog : public QDialog {
public:
    // Told of every binding (event-table entry, exchange, radio group) whose
    // number names no control, or a control of the wrong kind, as the window
    // is created. By default a fault stops a debug build and is logged in
    // others; tests make each one a failure.
    using BindingFaultHandler = std::function<void(const std::string& fault)>;
    static void SetBindingFaultHandler(BindingFaultHandler handler);
    static void ReportBindingFault(const std::string& fault);

    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CDialog() override;

    // Creates the controls, binds them and runs OnInitDialog. DoModal does
    // this itself; a caller that wants the window without its modal loop
    // calls it once and then shows the window.
    void Create();
    // Creates the window, runs it until it ends and returns the code it
    // ended with (IDOK, IDCANCEL or EndDialog's).
    int DoModal();
    void EndDialog(int result);

    // Read exchange (true) or write exchange (false).
    bool UpdateData(bool saveAndValidate = true);

    QWidget* GetDlgItem(int id) const;
    // Sets an edit's text as typing or pasting it would: outside a write
    // exchange, so its change notification reaches the handler.
    void SetDlgItemText(int id, const std::string& text);
    // Clicks a button, check box or radio as the mouse would, notification
    // included.
    void ClickDlgButton(int id);
    // The radios of the group that begins at control `id`, in template
    // order (QButtonGroup::buttons keeps the order they were added in).
    QButtonGroup* RadioGroup(int id) const;

    // The timestamp, in milliseconds, of the input event being handled, when
    // the notification came from one; an assistive tool's press has none.
    std::optional<std::int64_t> GetCurrentInputTime() const { return m_currentInputTime; }

    // Checks the radio menu item of command `id` and clears the others of
    // its run, as choosing it would, but without its notification.
    void CheckMenuRadioItem(int id);

    // The stand-in for the system menu: the window's context menu.
    void AppendSystemMenuSeparator();
    void AppendSystemMenu(unsigned id, const std::string& text);

    // Local files dropped on the window, or on any control there is by then,
    // reach OnDropFiles from now on.
    void DragAcceptFiles();

    // A modal warning with an OK button.
    void MessageBox(const std::string& text, const std::string& caption);

protected:
    template <class D>
    void SetEventTable(std::span<const EventEntry<D>> table) {
        for (const auto& entry : table) {
            m_events.push_back({entry.code, entry.id,
                                [this, h = entry.handler] { (static_cast<D*>(this)->*h)(); }});
        }
    }

    virtual void DoDataExchange(CDataExchange& dx);
    // Runs once the controls exist, before the window shows; the base does a
    // write exchange.
    virtual bool OnInitDialog();
    // Enter (base: end with IDOK); Esc and the close box (base: end with IDCANCEL).
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSysCommand(unsigned id);
    // The local files of a drop, in the order dropped; never empty.
    virtual void OnDropFiles(const QStringList& paths);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void DDX_Text(CDataExchange&, int, std::string&);

    struct Binding {
        Notification code;
        int id;
        std::function<void()> handler;
    };

    void CreateControls();
    void CreateMenu();
    void FillMenu(QMenu& menu, std::span<const MenuItemTemplate> items);
    // The item of the menu, or of a submenu, that gives command `id`; null: none.
    const MenuItemTemplate* MenuItemOf(int id) const;
    void ConnectEvents();
    void CheckBindings();
    void ConnectAssistiveToggle(QAbstractButton* button, int id);
    void Dispatch(Notification code, int id, std::optional<std::int64_t> inputTime = {});
    bool IsTabStop(QWidget* w) const;
    void FitControls();
    void GrowToText(QWidget* w);
    // A text of the template in the user's language.
    QString Translated(const char* text) const;

    const DialogTemplate& m_template;
    std::vector<Binding> m_events;
    std::map<int, QWidget*> m_controls;
    std::map<int, const ControlTemplate*> m_templates;
    std::map<int, QButtonGroup*> m_radioGroups;  // by the group's first id
    std::map<int, QAction*> m_menuItems;         // by command, once the menu is filled
    std::vector<int> m_pendingRadioChecks;       // asked for before it was
    QMenu* m_systemMenu = nullptr;
    std::optional<std::int64_t> m_currentInputTime;
    int m_writeDepth = 0;  // > 0 while a write exchange runs: the lock-out
    bool m_created = false;
    QWidget* m_client = nullptr;  // the controls' parent, below the menu bar
    std::vector<QRect> m_drawn;   // each control's template rectangle in pixels, in template order
    QSize m_drawnClient;          // the template's client area in pixels
    QSize m_margin;               // kept between the controls and the right and bottom edges
};
