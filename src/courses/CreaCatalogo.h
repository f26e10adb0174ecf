#pragma once

#include "ui_CreaCatalogo.h"

#include <QWidget>

// The creation of a new course: an empty course file named after it.
class TfrmCreaCatalogo : public QWidget, private Ui::TfrmCreaCatalogo {
public:
    explicit TfrmCreaCatalogo(QWidget* parent = nullptr);

    void btnApplicaClick();
    void btnAnnullaClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
