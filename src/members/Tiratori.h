#pragma once

#include "ui_Tiratori.h"

#include <QWidget>

// The member card.
class TfrmTiratori : public QWidget, public Ui::TfrmTiratori {
public:
    explicit TfrmTiratori(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
