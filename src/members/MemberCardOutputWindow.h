#pragma once

#include "members/MemberCardReport.h"
#include "members/PictureBox.h"
#include "report/CardOutputWindow.h"
#include "storage/SchedaIscritto.h"

#include <QImage>
#include <QShowEvent>

// The member card's preview and print windows, with the member's photo: the
// card comes from its caller as it stands on screen, saved or not; nothing
// is read from the member file.
template <typename Layout>
class MemberCardOutputWindow : public CardOutputWindow<Layout> {
public:
    // The card and the photo box whose picture goes with it; set by the
    // caller before showing.
    void setCard(const TSchedaIscritto& member, const PictureBox* photoBox)
    {
        m_member = member;
        m_photoBox = photoBox;
    }

    void FormShow()
    {
        // A photo that cannot be taken gives way to the stock picture, silently.
        const QImage photo = m_photoBox ? m_photoBox->bitmap() : QImage();
        this->imgLogo->setBitmap(photo.isNull() ? this->imgTemp->bitmap() : photo);
    }

protected:
    using CardOutputWindow<Layout>::CardOutputWindow;

    void showEvent(QShowEvent* event) override
    {
        CardOutputWindow<Layout>::showEvent(event);
        if (!event->spontaneous())
            FormShow();
    }

    Report buildReport() const override { return memberCardReport({this->imgLogo->bitmap(), m_member}); }

private:
    TSchedaIscritto m_member;
    const PictureBox* m_photoBox = nullptr;
};
