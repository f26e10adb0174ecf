/*
 * Helpers for the member tests, built around the archive file at memberArchivePath(), which holds
 * fixed-size records back to back. They make a distinct member for any number k, write an archive
 * of members 1 to count, and read one record back by its 1-based position. They also make plain
 * pictures, compare pictures despite JPEG loss, store and load the photo file of a position, and
 * fill the card's fields.
 */
#pragma once

#include "members/MemberFiles.h"
#include "members/Tiratori.h"
#include "storage/SchedaIscritto.h"
#include "support/WindowControls.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdlib>

namespace members_test {

// A member as the archive holds it; k tells members apart.
inline TSchedaIscritto member(int k)
{
    // Every text that varies carries k, so records from different k differ in name, phone, card,
    // note, first file and third description.
    TSchedaIscritto r;
    r.Nominativo = QStringLiteral("Iscritto %1").arg(k);
    r.Sesso = QStringLiteral("F");
    r.ScadenzaCertificato = QStringLiteral("31/12/2026");
    r.Sport = QStringLiteral("Nuoto");
    r.Cellulare = QStringLiteral("333000%1").arg(k);
    r.Tessera = QStringLiteral("T-%1").arg(k);
    r.Quota = QStringLiteral("35,00");
    r.RilascioTessera = QStringLiteral("01/01/2026");
    r.ScadenzaTessera = QStringLiteral("31/12/2026");
    r.Note = QStringLiteral("Nota %1").arg(k);
    r.File01 = QStringLiteral("certificato_%1.pdf").arg(k);
    r.Desc03 = QStringLiteral("Descrizione %1").arg(k);
    return r;
}

// Truncates first, so the archive holds exactly members 1..count in order; a count of 0 leaves an
// empty file.
inline void writeArchive(int count)
{
    QFile file(memberArchivePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the test archive");
    for (int k = 1; k <= count; ++k)
        file.write(member(k).toBytes());
}

inline qint64 archiveSize()
{
    return QFileInfo(memberArchivePath()).size();
}

// Positions are 1-based: k = 3 seeks to 2 * Size. A failed open or seek gives a default record
// rather than stopping the test.
inline TSchedaIscritto readRecord(int k)
{
    QFile file(memberArchivePath());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(k - 1) * TSchedaIscritto::Size))
        return TSchedaIscritto();
    return TSchedaIscritto::fromBytes(file.read(TSchedaIscritto::Size));
}

inline QImage filled(QColor colour, QSize size = QSize(60, 80))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Whether two pictures show the same thing, allowing for JPEG's losses.
inline bool similar(const QImage& a, const QImage& b)
{
    // Any null picture or a size mismatch counts as different.
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 difference = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Mean difference per colour channel under 8: at 60x80, every pixel off by 10 in red alone
    // sums to 48000, and 48000 / 14400 gives 3, so the pictures match.
    return difference / (3 * qint64(x.width()) * x.height()) < 8;
}

// The photo file is found by the decimal text of the position.
inline QImage photoFileOf(int position)
{
    return QImage(*photoPathFor(QString::number(position)));
}

inline void putPhotoFile(int position, const QImage& picture)
{
    if (!writePhoto(photoBytes(picture, nullptr), *photoPathFor(QString::number(position))))
        qFatal("cannot write the test photo");
}

// Fills the card's fields with valid values; with these set, the card can be saved.
inline void fillRequired(TfrmTiratori* card)
{
    ui<QLineEdit>(card, "txtTiratore")->setText(QStringLiteral("Rossi Mario"));
    ui<QLineEdit>(card, "txtStudio")->setText(QStringLiteral("30/06/2026"));
    ui<QLineEdit>(card, "txtEnte")->setText(QStringLiteral("Pallavolo"));
    ui<QLineEdit>(card, "txtCel")->setText(QStringLiteral("3331234567"));
    ui<QLineEdit>(card, "txtTessera")->setText(QStringLiteral("T-100"));
    ui<QLineEdit>(card, "txtQuota")->setText(QStringLiteral("50,00"));
    ui<QLineEdit>(card, "txtInizioTes")->setText(QStringLiteral("01/02/2026"));
    ui<QLineEdit>(card, "txtFineTes")->setText(QStringLiteral("31/01/2027"));
}

}
