/*
 * Exercises the photo on the members card: loading a picture from a file, storing it as the
 * record's JPEG on Save, exporting it, zooming it and taking it from a webcam. Cases build on
 * MemberCardCases, whose card and m_program they use. MessageRecorder, FileDialogAnswer,
 * ModalAnswerer and FakeCameras, set up as locals in each case, stand in for the user and the
 * camera. The rule checked throughout is that a record's photo file changes only on a Save that
 * succeeds, and takes the blank picture only after the remove command. photoOf and bytesOf supply
 * pictures big enough to overflow a limited disk and byte-exact reads of the stored file.
 */
#include "MemberCardCases.h"
#include "MemberTestSupport.h"
#include "support/WindowControls.h"

#include "members/Camera.h"
#include "members/Tiratori.h"
#include "members/WebCam.h"
#include "members/Zoom.h"
#include "shell/FileDialogs.h"
#include "support/FakeCameras.h"
#ifdef Q_OS_UNIX
#include "support/FileSizeLimit.h"
#endif
#include "support/TestSeams.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QScreen>
#include <QtTest>

#include <deque>
#include <memory>

using namespace members_test;

namespace {
// Title the open-picture dialog must carry.
const QString kOpenTitle = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
// Title shared by the photo export and the webcam frame save.
const QString kSaveTitle = QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg.");
// The last message after every Save that succeeds.
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The message for a Save that fails; here it must come as an error.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A photo whose JPEG takes more than twice the room of the blank picture's
// and comes back from it unchanged: grey squares of the JPEG block's size,
// each of its own shade.
QImage photoOf(int seed)
{
    // 480 by 640 pixels make 60 by 80 blocks of 8 by 8, so 4800 flat shades in all.
    QImage picture(480, 640, QImage::Format_RGB32);
    // The seed is multiplied in so that different seeds start from different states; photoOf(1)
    // and photoOf(2) give different pictures.
    quint32 state = 2654435761u * quint32(seed);
    for (int top = 0; top < picture.height(); top += 8) {
        for (int left = 0; left < picture.width(); left += 8) {
            // One linear congruential step per block; the top 8 bits give a grey from 0 to 255,
            // which every pixel of that block takes.
            state = state * 1664525u + 1013904223u;
            const int grey = int(state >> 24);
            for (int y = top; y < top + 8; ++y) {
                for (int x = left; x < left + 8; ++x)
                    picture.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    }
    return picture;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // On failure it returns "<missing>" rather than empty bytes, so an absent file compares equal
    // to a before set to the same marker, as in the full-disk case for a new member.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

class TestMemberPhoto : public MemberCardCases {
    Q_OBJECT

private Q_SLOTS:
    void dialogsAreBuiltForEachUse()
    {
        // No start-up instance stands hidden: each use builds its own dialog.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Only the top-level widgets already present are looked at, and neither dialog name
            // may be among them.
            QVERIFY(w->objectName() != QStringLiteral("frmZoom"));
            QVERIFY(w->objectName() != QStringLiteral("frmWebCam"));
        }
        TfrmWebCam webcam(card);
        TfrmZoom zoom(card);
        QCOMPARE(webcam.objectName(), QStringLiteral("frmWebCam"));
        QCOMPARE(zoom.objectName(), QStringLiteral("frmZoom"));
        QVERIFY(!zoom.isVisible());
        QVERIFY(!webcam.isVisible());
        QCOMPARE(webcam.windowTitle(), QStringLiteral(" Cattura foto con webcam"));
        // The webcam window keeps a fixed size from the start.
        QCOMPARE(webcam.size(), QSize(807, 405));
        QCOMPARE(zoom.windowTitle(), QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    }

    void loadingAPicture()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        // The picture is written as BMP into the fixture's folder, outside the photo folder.
        const QString bmp = m_program->folder.path(QStringLiteral("ritratto.bmp"));
        QVERIFY(filled(Qt::green, QSize(90, 120)).save(bmp, "BMP"));
        dialogs.answer = bmp;
        ui<QToolButton>(card, "btnCaricaFoto")->click();
        // Exactly one dialog is asked, an open dialog, with the open title and a filter offering
        // JPEG and BMP.
        QCOMPARE(dialogs.asked.size(), 1);
        QVERIFY(!dialogs.asked.first().save);
        QCOMPARE(dialogs.asked.first().title, kOpenTitle);
        QCOMPARE(dialogs.asked.first().filter, QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
        // The picture shows exactly as read, at its own 90 by 120 size.
        QCOMPARE(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::green, QSize(90, 120)));
        // Nothing reaches the photo folder before the card is saved.
        QVERIFY(!QDir(photoFolder()).exists());

        // Cancelling keeps the picture; a file that is no picture gives the blank one.
        dialogs.answer.clear();
        // An empty answer stands for a cancelled dialog.
        ui<QToolButton>(card, "btnCaricaFoto")->click();
        QCOMPARE(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::green, QSize(90, 120)));
        const QString broken = m_program->folder.path(QStringLiteral("rotto.jpg"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file opens like a JPEG but holds no image, so loading fails; the card shows the
        // blank picture, with no message.
        file.write("\xFF\xD8 not really");
        file.close();
        dialogs.answer = broken;
        ui<QToolButton>(card, "btnCaricaFoto")->click();
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        QVERIFY(messages.shown.isEmpty());
    }

    void bmpIsStoredAsJpeg()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        dialogs.answer = m_program->folder.path(QStringLiteral("ritratto.bmp"));
        QVERIFY(filled(Qt::green, QSize(90, 120)).save(dialogs.answer, "BMP"));
        ui<QToolButton>(card, "btnCaricaFoto")->click();
        fillRequired(card);
        // Save writes record 1, and its photo as Anagrafica/Scheda_Iscritto_1.jpg in the fixture
        // folder.
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("1"));
        QFile photo(m_program->folder.path(QStringLiteral("Anagrafica/Scheda_Iscritto_1.jpg")));
        QVERIFY(photo.open(QIODevice::ReadOnly));
        // A JPEG file starts with the FF D8 start-of-image marker, and the next FF opens the
        // following marker, so this head shows that the BMP was stored as JPEG rather than copied.
        QVERIFY(photo.read(3).startsWith("\xFF\xD8\xFF"));
        // similar rather than equal, because JPEG does not keep every pixel.
        QVERIFY(similar(photoFileOf(1), filled(Qt::green, QSize(90, 120))));
    }

    void savingKeepsAnUnchangedPhotoAsItIs()
    {
        // Record 1 exists in the archive before its photo file is placed.
        writeArchive(1);
        // A photo with grain and a comment: any new encoding would change its
        // pixels and drop the comment.
        QImage grain(60, 80, QImage::Format_RGB32);
        for (int y = 0; y < grain.height(); ++y) {
            for (int x = 0; x < grain.width(); ++x)
                grain.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * y) & 0xFF, (x ^ y) * 5 & 0xFF));
        }
        QByteArray original = photoBytes(grain, nullptr);
        const QByteArray comment("Scattata in palestra");
        // Inserts a JPEG comment segment right after the two-byte start marker: FF FE, then a
        // two-byte big-endian length that counts itself. The comment has 20 bytes, so the length
        // is 22, with a zero high byte.
        original.insert(2, QByteArray("\xFF\xFE", 2) + char(0) + char(comment.size() + 2) + comment);
        // photoPathFor gives record 1's photo file; its folder must exist before the file can be
        // written.
        const QString path = *photoPathFor(QStringLiteral("1"));
        QVERIFY(QDir().mkpath(photoFolder()));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        const auto fileBytes = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        MessageRecorder messages;
        // cmdPrimo loads record 1 with this photo.
        ui<QToolButton>(card, "cmdPrimo")->click();
        // Three saves in a row each report success and leave the file byte for byte as written.
        for (int save = 0; save < 3; ++save) {
            ui<QToolButton>(card, "cmdSalva")->click();
            QCOMPARE(messages.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
            QCOMPARE(fileBytes(), original);
        }

        // A new picture is encoded once; saving again keeps what was written.
        FileDialogAnswer dialogs;
        dialogs.answer = m_program->folder.path(QStringLiteral("nuova.bmp"));
        QVERIFY(filled(Qt::green).save(dialogs.answer, "BMP"));
        ui<QToolButton>(card, "btnCaricaFoto")->click();
        ui<QToolButton>(card, "cmdSalva")->click();
        // After one save the file holds the new encoding; the next save must keep it and not
        // encode again.
        const QByteArray written = fileBytes();
        QVERIFY(written != original);
        QVERIFY(similar(QImage::fromData(written), filled(Qt::green)));
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(fileBytes(), written);
    }

    void clearingWithoutSavingLeavesTheFile()
    {
        writeArchive(1);
        putPhotoFile(1, filled(Qt::blue));
        MessageRecorder messages;
        ui<QToolButton>(card, "cmdPrimo")->click();
        // Removing shows the blank picture on the card only.
        ui<QToolButton>(card, "btnCancFoto")->click();
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        // cmdNuovo then cmdUltimo leave and reload record 1 with no Save between, and its file
        // still gives the blue photo.
        ui<QToolButton>(card, "cmdNuovo")->click();
        ui<QToolButton>(card, "cmdUltimo")->click();
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::blue)));
    }

    // A photo that finds no room on the disk is told as a failed save; the
    // card keeps it, and the next Save, with room again, writes it: never the
    // blank picture.
    void aPhotoThatFindsNoRoomIsKeptForTheNextSave_data()
    {
        QTest::addColumn<bool>("savedMember");  // the card shows record 1, with its photo file
        QTest::addColumn<bool>("newPicture");   // a picture is loaded before Save
        QTest::newRow("the member's photo, as read") << true << false;
        QTest::newRow("a new picture for a saved member") << true << true;
        QTest::newRow("a new member's picture") << false << true;
    }
    void aPhotoThatFindsNoRoomIsKeptForTheNextSave()
    {
#ifdef Q_OS_UNIX
        QFETCH(bool, savedMember);
        QFETCH(bool, newPicture);
        // Record 1's photo path serves every row; a new member's Save also lands in position 1.
        const QString photo = *photoPathFor(QStringLiteral("1"));
        // Stays "<missing>" for a new member, so the failed Save must leave no photo file at all.
        QByteArray before("<missing>");
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        // With a saved member the photo comes from record 1's file; otherwise fillRequired fills a
        // new card.
        if (savedMember) {
            writeArchive(1);
            putPhotoFile(1, photoOf(1));
            before = bytesOf(photo);
            ui<QToolButton>(card, "cmdPrimo")->click();
            QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), photoOf(1)));
        } else {
            fillRequired(card);
        }
        // The picture that the Save which finally succeeds must store.
        const QImage expected = newPicture ? photoOf(2) : photoOf(1);
        if (newPicture) {
            dialogs.answer = m_program->folder.path(QStringLiteral("nuova.bmp"));
            QVERIFY(photoOf(2).save(dialogs.answer, "BMP"));
            ui<QToolButton>(card, "btnCaricaFoto")->click();
        }
        const QImage shown = ui<PictureBox>(card, "imgFoto")->bitmap();
        // JPEG bytes of the blank picture, to prove the limit would let it through.
        const QByteArray blank = photoBytes(ui<PictureBox>(card, "imgBianco")->bitmap(), nullptr);
        // Room for the record and for the blank picture, not for the photo.
        const qint64 room = 8192;
        // The blank fits in the room and the expected photo does not, so only the photo's write
        // can fail.
        QVERIFY(blank.size() < room);
        QVERIFY(photoBytes(expected, nullptr).size() > room);
        {
            // The limit holds only inside this block; held() confirms it took effect before Save
            // is pressed.
            FileSizeLimit fullDisk(room);
            QVERIFY(fullDisk.held());
            ui<QToolButton>(card, "cmdSalva")->click();
        }
        // One error with kAccess. The record itself was written at position 1, under the stored
        // name or the new card's name, while the picture shown and the photo file stay as they
        // were.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        QCOMPARE(messages.lastText(), kAccess);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("1"));
        QCOMPARE(readRecord(1).Nominativo, savedMember ? member(1).Nominativo : QStringLiteral("Rossi Mario"));
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == shown);
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() != ui<PictureBox>(card, "imgBianco")->bitmap());
        QCOMPARE(bytesOf(photo), before);

        // Outside the limit the same Save succeeds and stores the kept picture, byte-identical to
        // the file when the photo was only read.
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.lastText(), kUpdated);
        const QByteArray after = bytesOf(photo);
        QVERIFY(after != blank);
        if (!newPicture)
            QCOMPARE(after, before);
        QVERIFY(similar(QImage::fromData(after), expected));
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), expected));
#else
        QSKIP("the full disk is a file-size limit, which this system does not have");
#endif
    }

    // The blank picture shown in place of a photo that could not be shown is
    // not the member's photo: only the remove command makes it so.
    void aBlankInPlaceOfAPhotoIsNeverSavedOverIt_data()
    {
        QTest::addColumn<bool>("fileReads");  // the photo file is a picture this system reads
        QTest::addColumn<bool>("loadFails");  // a chosen picture file then fails to load
        QTest::addColumn<bool>("removed");    // the remove command then
        QTest::newRow("a photo file that does not read") << false << false << false;
        QTest::newRow("a picture that could not be loaded") << true << true << false;
        QTest::newRow("a picture that could not be loaded, over a photo file that does not read") << false << true << false;
        QTest::newRow("removed after a photo file that does not read") << false << false << true;
        QTest::newRow("removed after a picture that could not be loaded") << true << true << true;
    }
    void aBlankInPlaceOfAPhotoIsNeverSavedOverIt()
    {
        QFETCH(bool, fileReads);
        QFETCH(bool, loadFails);
        QFETCH(bool, removed);
        writeArchive(1);
        // Record 1's photo file, compared before and after the Save.
        const QString photo = *photoPathFor(QStringLiteral("1"));
        if (fileReads) {
            putPhotoFile(1, photoOf(1));
        } else {
            // A photo in a format this system does not decode.
            QVERIFY(QDir().mkpath(photoFolder()));
            QFile file(photo);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Twelve header bytes followed by 20000 bytes of filler: the file exists, but the card
            // cannot show it and falls back to the blank.
            file.write(QByteArray("\x00\x00\x00\x18"
                                  "ftypheic",
                                  12)
                       + QByteArray(20000, 'h'));
        }
        const QByteArray before = bytesOf(photo);
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        ui<QToolButton>(card, "cmdPrimo")->click();
        // A load that fails also puts the blank picture on the card, over a good photo.
        if (loadFails) {
            dialogs.answer = m_program->folder.path(QStringLiteral("rotta.jpg"));
            QFile broken(dialogs.answer);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("\xFF\xD8 not really");
            broken.close();
            ui<QToolButton>(card, "btnCaricaFoto")->click();
        }
        // In every row the card now shows the blank picture while the file is still as before.
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        if (removed)
            ui<QToolButton>(card, "btnCancFoto")->click();
        // A changed note gives Save something to store in the record.
        ui<QLineEdit>(card, "txtNote")->setText(QStringLiteral("Nota cambiata"));
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastText(), kUpdated);
        QCOMPARE(readRecord(1).Note, QStringLiteral("Nota cambiata"));
        // Only after the remove command does the stored photo become the blank; otherwise the file
        // is untouched, byte for byte.
        if (removed)
            QVERIFY(similar(photoFileOf(1), ui<PictureBox>(card, "imgBianco")->bitmap()));
        else
            QCOMPARE(bytesOf(photo), before);
    }

    void exportingThePhoto()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        // The photo is set straight on the card; no file is involved.
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        dialogs.answer = m_program->folder.path(QStringLiteral("esportata.jpg"));
        ui<QToolButton>(card, "btnSalvaFoto")->click();
        QCOMPARE(dialogs.asked.size(), 1);
        // Export asks a save dialog with the save title, a JPEG filter and Foto.jpg as the
        // proposed name.
        QVERIFY(dialogs.asked.first().save);
        QCOMPARE(dialogs.asked.first().title, kSaveTitle);
        QCOMPARE(dialogs.asked.first().filter, QStringLiteral("File Jpeg (*.jpg)"));
        QCOMPARE(dialogs.asked.first().proposedName, QStringLiteral("Foto.jpg"));
        QVERIFY(similar(QImage(dialogs.answer), filled(Qt::red)));

        // The extension names the format; none means JPEG.
        dialogs.answer = m_program->folder.path(QStringLiteral("copia.bmp"));
        ui<QToolButton>(card, "btnSalvaFoto")->click();
        // The .bmp extension made the file a BMP.
        QCOMPARE(QImageReader(dialogs.answer).format(), QByteArray("bmp"));
        dialogs.answer = m_program->folder.path(QStringLiteral("senza_estensione"));
        ui<QToolButton>(card, "btnSalvaFoto")->click();
        // With no extension, .jpg is appended and the file is a JPEG.
        QCOMPARE(QImageReader(dialogs.answer + QStringLiteral(".jpg")).format(), QByteArray("jpeg"));

        // A failed export loses nothing: the card keeps its photo.
        dialogs.answer = m_program->folder.path(QStringLiteral("manca/cartella/foto.jpg"));
        // A folder that does not exist makes the write fail; the failure shows no message and the
        // card keeps its picture.
        ui<QToolButton>(card, "btnSalvaFoto")->click();
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::red)));
        QVERIFY(messages.shown.isEmpty());
        // Exporting never creates the photo folder.
        QVERIFY(!QDir(photoFolder()).exists());
    }

    void zoomShowsTheWholePhotoAndClosesOnAClick_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::newRow("photo") << "imgFoto";
        QTest::newRow("panel") << "panContainer";
    }
    void zoomShowsTheWholePhotoAndClosesOnAClick()
    {
        QFETCH(QString, clicked);
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::magenta, QSize(30, 40)));
        int shown = 0;
        // ModalAnswerer hands over each modal dialog opened; any dialog other than the zoom is
        // rejected at once.
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* zoom = dynamic_cast<TfrmZoom*>(dialog);
            if (!zoom)
                return int(QDialog::Rejected);
            ++shown;
            // The checks sit in an inner lambda returning void because QCOMPARE and QVERIFY leave
            // with a plain return on failure, which would not compile in this callback that
            // returns an int.
            [&] {
                QCOMPARE(ui<PictureBox>(zoom, "imgFoto")->bitmap(), filled(Qt::magenta, QSize(30, 40)));
                QVERIFY(zoom->windowState() & Qt::WindowMaximized);
                zoom->show();
                // Sizes are read after show(); the panel and the picture must each fill the screen
                // size less 60 by 90.
                const QSize area = zoom->screen()->size() - QSize(60, 90);
                QCOMPARE(ui<QWidget>(zoom, "panContainer")->size(), area);
                QCOMPARE(ui<PictureBox>(zoom, "imgFoto")->size(), area);
                QWidget* target = zoom->findChild<QWidget*>(clicked);
                // A click on the picture or on the panel around it closes the zoom, and the card
                // keeps its photo.
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
                QVERIFY(!zoom->isVisible());
            }();
            return zoom->result();
        });
        ui<QToolButton>(card, "btnZoomFoto")->click();
        QCOMPARE(shown, 1);
        QCOMPARE(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::magenta, QSize(30, 40)));
    }

    void webcamImportsTheCapturedFrame()
    {
        FakeCameras cameras;
        MessageRecorder messages;
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        QStringList modes;
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* webcam = dynamic_cast<TfrmWebCam*>(dialog);
            if (!webcam)
                return int(QDialog::Rejected);
            // Records the mode of each webcam dialog opened; from the card it must read "euro_01".
            modes.append(ui<QLabel>(webcam, "lblMemory")->text());
            [&] {
                ui<QPushButton>(webcam, "btnAccendi")->click();
                QCOMPARE(int(cameras.made.size()), 1);
                FakeCameras::Camera* camera = &cameras.made.front();
                QVERIFY(camera->running());
                // Frames stream into imgCamera, and the last one shows.
                camera->emitFrame(filled(Qt::yellow));
                camera->emitFrame(filled(Qt::cyan));
                QCOMPARE(ui<PictureBox>(webcam, "imgCamera")->bitmap(), filled(Qt::cyan));
                ui<QPushButton>(webcam, "btnCattura")->click();
                camera->emitFrame(filled(Qt::darkGreen));
                // After capture, imgTarget keeps the cyan frame even as new frames arrive.
                QCOMPARE(ui<PictureBox>(webcam, "imgTarget")->bitmap(), filled(Qt::cyan));
                ui<QPushButton>(webcam, "btnImportaFoto")->click();
                // Import stops the camera and closes the window, and the card gets the frame
                // without the photo folder being made.
                QVERIFY(!camera->running());
                QVERIFY(!webcam->cameraActive());
            }();
            return webcam->result();
        });
        ui<QToolButton>(card, "btnWebcam")->click();
        QCOMPARE(modes, QStringList{QStringLiteral("euro_01")});
        QCOMPARE(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::cyan));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!QDir(photoFolder()).exists());
    }

    void webcamImportWithoutCaptureGivesThePlaceholder()
    {
        FakeCameras cameras;
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* webcam = dynamic_cast<TfrmWebCam*>(dialog);
            if (webcam) {
                // The import runs only while the target is still the blank picture; any other
                // state is rejected.
                if (ui<PictureBox>(webcam, "imgTarget")->bitmap() != ui<PictureBox>(webcam, "imgBianco")->bitmap())
                    return int(QDialog::Rejected);
                ui<QPushButton>(webcam, "btnImportaFoto")->click();
            }
            return dialog->result();
        });
        ui<QToolButton>(card, "btnWebcam")->click();
        // A fresh webcam dialog gives the blank picture to compare the card's photo against.
        TfrmWebCam fresh;
        QCOMPARE(ui<PictureBox>(card, "imgFoto")->bitmap(), ui<PictureBox>(fresh, "imgBianco")->bitmap());
    }

    void webcamCancelLeavesTheCardAndSwitchesOff()
    {
        FakeCameras cameras;
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        int result = -1;
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* webcam = dynamic_cast<TfrmWebCam*>(dialog);
            if (!webcam)
                return int(QDialog::Accepted);
            ui<QPushButton>(webcam, "btnAccendi")->click();
            cameras.made.front().emitFrame(filled(Qt::cyan));
            ui<QPushButton>(webcam, "btnCattura")->click();
            // Closing after a capture rejects the dialog, switches the camera off and leaves the
            // card's red picture.
            ui<QPushButton>(webcam, "btnClose")->click();
            result = webcam->result();
            return result;
        });
        ui<QToolButton>(card, "btnWebcam")->click();
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!cameras.made.front().running());
        QCOMPARE(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::red));
    }

    void webcamOutsideTheCardsModeStaysOpen()
    {
        FakeCameras cameras;
        QList<QImage> imported;
        TfrmWebCam webcam(card);
        webcam.setOnImport([&](const QImage& photo) { imported.append(photo); });
        // In "tiratori" mode import stops the camera but neither closes the window nor calls
        // onImport.
        ui<QLabel>(webcam, "lblMemory")->setText(QStringLiteral("tiratori"));
        webcam.show();
        ui<QPushButton>(webcam, "btnAccendi")->click();
        cameras.made.front().emitFrame(filled(Qt::cyan));
        ui<QPushButton>(webcam, "btnCattura")->click();
        ui<QPushButton>(webcam, "btnImportaFoto")->click();
        QVERIFY(webcam.isVisible());
        QVERIFY(!cameras.made.front().running());
        QVERIFY(imported.isEmpty());
        // Switching off twice, or before switching on, is harmless.
        ui<QPushButton>(webcam, "btnSpegni")->click();
        // The mode is read without its surrounding spaces: " euro_01 " closes the window and
        // passes the captured frame exactly once.
        ui<QLabel>(webcam, "lblMemory")->setText(QStringLiteral(" euro_01 "));
        ui<QPushButton>(webcam, "btnImportaFoto")->click();
        QVERIFY(!webcam.isVisible());
        QCOMPARE(imported, QList<QImage>{filled(Qt::cyan)});
    }

    void webcamWithoutACameraSaysSo()
    {
        FakeCameras cameras;
        // With no camera, switching on gives one warning with kNoCameraMessage, leaves the camera
        // inactive and keeps imgCamera blank.
        cameras.present = false;
        MessageRecorder messages;
        TfrmWebCam webcam(card);
        ui<QPushButton>(webcam, "btnAccendi")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), kNoCameraMessage);
        QVERIFY(!webcam.cameraActive());
        QCOMPARE(ui<PictureBox>(webcam, "imgCamera")->bitmap(), ui<PictureBox>(webcam, "imgBianco")->bitmap());
    }

    void webcamSavesTheCapturedFrame()
    {
        FakeCameras cameras;
        FileDialogAnswer dialogs;
        TfrmWebCam webcam(card);
        ui<QPushButton>(webcam, "btnAccendi")->click();
        cameras.made.front().emitFrame(filled(Qt::cyan));
        ui<QPushButton>(webcam, "btnCattura")->click();
        dialogs.answer = m_program->folder.path(QStringLiteral("fotogramma.jpg"));
        // Saving the frame asks with the same title and proposed name as the photo export, and the
        // file holds the captured frame.
        ui<QPushButton>(webcam, "btnSalvaFotogramma")->click();
        QCOMPARE(dialogs.asked.first().proposedName, QStringLiteral("Foto.jpg"));
        QCOMPARE(dialogs.asked.first().title, kSaveTitle);
        QVERIFY(similar(QImage(dialogs.answer), filled(Qt::cyan)));
    }
};

QTEST_MAIN(TestMemberPhoto)
#include "tst_member_photo.moc"
