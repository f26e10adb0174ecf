#pragma once

#include "ui_Corsi.h"

#include <QWidget>

// The lesson card of the open course.
class TfrmCorsi : public QWidget, public Ui::TfrmCorsi {
public:
    explicit TfrmCorsi(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
