#pragma once

#include "members/MemberCardOutputWindow.h"
#include "report/PrintWarnings.h"
#include "ui_StampaTiratori.h"

// Prints the member card of the member card window, with its photo, through
// the print dialog.
class TfrmStampaTiratori : public MemberCardOutputWindow<Ui::TfrmStampaTiratori> {
public:
    explicit TfrmStampaTiratori(QWidget* parent = nullptr) : MemberCardOutputWindow(parent, CardOutput::Print, {kPreviewFailedReducePhoto, kPrintFailedReducePhoto}) {}
};
