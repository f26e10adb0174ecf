#pragma once

#include "report/Report.h"

#include <QString>

#include <functional>

class QDialog;

enum class CardOutput { Preview, Print };

// What a card's print and preview say when the engine or the printer fails.
struct CardWarnings {
    QString previewFailed;
    QString printFailed;
};

// What the print and preview windows of a card do with its page: build and
// prepare it, then show it in the engine's preview or print it through the
// print dialog, as one guarded block. A failure of the engine or of the
// printer shows the warning of the output; a print dialog cancelled shows
// nothing. A print from the preview that fails shows the print warning.
// The window closes either way.
void outputCard(QDialog* window, CardOutput output, const std::function<Report()>& build,
                const CardWarnings& warnings);
