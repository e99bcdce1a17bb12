#pragma once

#include <QCoreApplication>
#include <string>

#include "dialog.h"

// The About box: the program's name, version and notices, and the libraries
// it uses with their licences; OK or Esc close it.
class CAboutDlg : public CDialog {
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    std::string m_strVersion;
    std::string m_strCredits;
};
