#pragma once

#include "lessons/LessonCardReport.h"
#include "report/CardOutputWindow.h"

#include <utility>

// The lesson card's preview and print windows: the card comes from its
// caller as it stands on screen, saved or not; nothing is read from the
// course file.
template <typename Layout>
class LessonCardOutputWindow : public CardOutputWindow<Layout> {
public:
    // The card to show or print; set by the caller before showing.
    void setCard(LessonCardPrint card) { m_card = std::move(card); }

protected:
    using CardOutputWindow<Layout>::CardOutputWindow;
    Report buildReport() const override { return lessonCardReport(m_card); }

private:
    LessonCardPrint m_card;
};
