#pragma once

// The note length table: every note value from 1/1 to 1/128, normal, dotted
// and triplet, and 1, 2 and 4 measures, in the note calculator's unit and as
// a rate in hertz. A window beside the main one, never modal.
//
// Every cell comes from a copy of the main window's calculator with the
// cell's note value, modifier and count set, so the table and the main
// window cannot disagree; the main window hands its calculator over after
// each change of tempo, unit or sample rate while the table is shown.

#include <QCoreApplication>
#include <QPoint>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "dialog.h"
#include "tempo_calculator.h"

class QTableWidget;

class CNoteTableDlg : public CDialog {
    Q_DECLARE_TR_FUNCTIONS(CNoteTableDlg)

public:
    explicit CNoteTableDlg(QWidget* parent);
    ~CNoteTableDlg() override;

    // Recomputes every cell from `calc`. `bpmText` is the tempo as its field
    // shows it, for the title; with `hasLengths` false the tempo gives no
    // length at all and every cell of a length shows no result.
    void ShowLengths(const CTempoCalculator& calc, const std::string& bpmText, bool hasLengths);

    // Tab-separated lines, headers first: the whole table, or the rows and
    // columns that hold a selected cell (other cells of those left empty).
    std::string TableText(bool selectedOnly) const;

    // Puts the window's client area at `stored` (as geometry() gives it) when
    // its top would be on a screen there; otherwise beside `owner` as every
    // new window of the program opens (PlaceBeside).
    void Place(const QWidget& owner, std::optional<QPoint> stored);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCopyAll();
    void OnCopySelection();
    void FitColumns();
    QTableWidget* Table() const;

    std::array<int, 6> m_headerWidths{};  // of each column's header, as last titled
    std::map<char, int> m_charWidths;     // of the characters a cell can hold
    int m_nCellMargin = 0;
    std::string m_strUnit;
    std::string m_strTempo;  // the tempo the cells are computed at, as titled
};
