#pragma once

#include "ui_ApriCatalogo.h"

#include <QWidget>

// The list of courses: opens one in the lesson card or deletes one.
class TfrmApriCatalogo : public QWidget, public Ui::TfrmApriCatalogo {
public:
    explicit TfrmApriCatalogo(QWidget* parent = nullptr);

    void btnApriClick();
    void btnEliminaClick();
    void btnAnnullaClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void listCourses();
    QString selectedFileName() const;
};
