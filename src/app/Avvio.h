#pragma once

#include "ui_Avvio.h"

#include <QWidget>

// The home screen: its tiles lead to the three working screens.
class TfrmAvvio : public QWidget, private Ui::TfrmAvvio {
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    void imgApp01Click();
    void imgApp02Click();
    void imgApp03Click();
    void imgInfoClick();
    void imgCreditiClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();
    // Says once, when the launcher comes back, which archives the day's
    // copy had to pass over.
    void FormShow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The maker's web site, opened from the launcher's strip and the maker's window.
inline const QString kMakerSite = QStringLiteral("https://www.zefirano.example/");
// The maker's e-mail address, shown by the information window.
inline const QString kMakerEmail = QStringLiteral("info@zefirano.example");
