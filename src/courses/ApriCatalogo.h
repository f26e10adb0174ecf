#pragma once

#include "ui_ApriCatalogo.h"

#include <QWidget>

#include <functional>

// The list of courses: opens one in the lesson card or deletes one.
class TfrmApriCatalogo : public QWidget, private Ui::TfrmApriCatalogo {
public:
    explicit TfrmApriCatalogo(QWidget* parent = nullptr);

    void btnApriClick();
    void btnEliminaClick();
    void btnAnnullaClick();
    void imgGuidaClick();

    // Opens a course: gets the course file's full path and the course name
    // when the list closes on "Apri archivio".
    void setOnOpenCourse(std::function<void(const QString& path, const QString& name)> open)
    {
        m_openCourse = std::move(open);
    }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void listCourses();
    QString selectedFileName() const;

    std::function<void(const QString&, const QString&)> m_openCourse;
};
