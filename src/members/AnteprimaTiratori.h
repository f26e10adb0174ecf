#pragma once

#include "members/MemberCardOutputWindow.h"
#include "report/PrintWarnings.h"
#include "ui_AnteprimaTiratori.h"

// Shows the member card of the member card window, with its photo, in the
// report engine's preview.
class TfrmAnteprimaTiratori : public MemberCardOutputWindow<Ui::TfrmAnteprimaTiratori> {
public:
    explicit TfrmAnteprimaTiratori(QWidget* parent = nullptr) : MemberCardOutputWindow(parent, CardOutput::Preview, {kPreviewFailedReducePhoto, kPrintFailedReducePhoto}) {}
};
