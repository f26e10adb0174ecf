#pragma once

#include "ui_CreaCatalogo.h"

#include <QWidget>

// The creation of a new course.
class TfrmCreaCatalogo : public QWidget, public Ui::TfrmCreaCatalogo {
public:
    explicit TfrmCreaCatalogo(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
