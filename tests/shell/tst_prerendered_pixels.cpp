/*
 * Checks that encodePrerenderedPicture and decodePrerenderedPicture carry an image through without
 * loss, and that decoding returns a null image for any byte array that is not exactly one
 * complete, well-formed picture.
 */
#include "shell/PrerenderedPixels.h"

#include <QPainter>
#include <QtTest>

#include <cstring>

class TestPrerenderedPixels : public QObject {
    Q_OBJECT

    // An odd width, so that a QImage of 24-bit pixels pads its lines.
    static QImage sample()
    {
        QImage image(7, 3, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(1, 1, 5, 1, QColor(70, 130, 180));
        painter.setPen(QColor(200, 20, 20));
        painter.drawPoint(6, 2);
        return image;
    }

private Q_SLOTS:
    void keepsEveryPixel()
    {
        const QImage image = sample();
        const QByteArray data = encodePrerenderedPicture(image);
        // The encoding is a 12-byte header plus 4 bytes per pixel with no line padding: 7 × 3 × 4
        // = 84, so 96 bytes in all, even though the 24-bit source pads its lines.
        QCOMPARE(data.size(), 12 + 7 * 3 * 4);
        const QImage decoded = decodePrerenderedPicture(data);
        QCOMPARE(decoded.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(decoded, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void refusesWhatIsNotAWholePicture_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray whole = encodePrerenderedPicture(sample());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << whole.left(12);
        QTest::newRow("one byte short") << whole.chopped(1);
        QTest::newRow("one byte more") << whole + '\0';
        QByteArray magic = whole;
        // Byte 3 lies in the leading bytes the width and size rows leave untouched, so this row
        // changes only the marker the decoder checks first.
        magic[3] = '2';
        QTest::newRow("other magic") << magic;
        QByteArray empty = whole.left(12);
        const quint32 zero = 0;
        // Zero goes into bytes 4 to 7, where the width is read, in native byte order.
        std::memcpy(empty.data() + 4, &zero, sizeof zero);
        QTest::newRow("no width") << empty;
        QByteArray huge = whole;
        const quint32 wide = 0x40000001;
        // The data keeps its full length, so only the header's claim disagrees with the bytes
        // present.
        std::memcpy(huge.data() + 4, &wide, sizeof wide);
        QTest::newRow("size past the data") << huge;
    }

    void refusesWhatIsNotAWholePicture()
    {
        QFETCH(QByteArray, data);
        QVERIFY(decodePrerenderedPicture(data).isNull());
    }
};

QTEST_APPLESS_MAIN(TestPrerenderedPixels)
#include "tst_prerendered_pixels.moc"
