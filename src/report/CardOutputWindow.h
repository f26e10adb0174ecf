#pragma once

#include "report/CardOutput.h"
#include "report/Report.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QString>

#include <utility>

// What the preview and print windows of the cards share: a fixed dialog on
// its own layout with the commands btnAnnulla (closes it) and btnStampa
// (builds the card's page and previews or prints it as one guarded step,
// report/CardOutput.h). A card's windows add how its page is built.
template <typename Layout>
class CardOutputWindow : public QDialog, protected Layout {
public:
    void btnAnnullaClick() { close(); }
    void btnStampaClick()
    {
        outputCard(this, m_output, [this] { return buildReport(); }, m_warnings);
    }

protected:
    CardOutputWindow(QWidget* parent, CardOutput output, CardWarnings warnings)
        : QDialog(parent, windowFlagsFor(WindowStyle::Fixed)), m_output(output), m_warnings(std::move(warnings))
    {
        applyFormatSettings();
        this->setupUi(this);
        prepareWindow(this, WindowStyle::Fixed);
        connectCommands(this, {
            {this->btnAnnulla, &CardOutputWindow::btnAnnullaClick},
            {this->btnStampa, &CardOutputWindow::btnStampaClick},
        });
    }

    virtual Report buildReport() const = 0;

private:
    CardOutput m_output;
    CardWarnings m_warnings;
};
