#pragma once

#include "lessons/LessonCardOutputWindow.h"
#include "report/PrintWarnings.h"
#include "ui_AnteprimaLezione.h"

// Shows the lesson card of the lesson card window in the report engine's preview.
class TfrmAnteprimaLezione : public LessonCardOutputWindow<Ui::TfrmAnteprimaLezione> {
public:
    explicit TfrmAnteprimaLezione(QWidget* parent = nullptr) : LessonCardOutputWindow(parent, CardOutput::Preview, {kPreviewFailedCheckPrinter, kPrintFailedCheckPrinter}) {}
};
