#pragma once

#include "lessons/LessonCardOutputWindow.h"
#include "report/PrintWarnings.h"
#include "ui_StampaLezione.h"

// Prints the lesson card of the lesson card window through the print dialog.
class TfrmStampaLezione : public LessonCardOutputWindow<Ui::TfrmStampaLezione> {
public:
    explicit TfrmStampaLezione(QWidget* parent = nullptr) : LessonCardOutputWindow(parent, CardOutput::Print, {kPreviewFailedCheckPrinter, kPrintFailedCheckPrinter}) {}
};
