#pragma once

#include "ui_ApriCatalogo.h"

#include <QWidget>

// The list of courses.
class TfrmApriCatalogo : public QWidget, public Ui::TfrmApriCatalogo {
public:
    explicit TfrmApriCatalogo(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
