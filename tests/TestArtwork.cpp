// Checks the committed pictures of the quiz window: sizes, the magenta key around the shaped
// background, and that the buttons cut from the background line up with it.
#include <QImage>
#include <QRect>
#include <QtTest>

namespace {

const QRgb kMagenta = qRgb(255, 0, 255);

QImage picture(const QString &name)
{
    return QImage(QStringLiteral(PROJECT_SOURCE_DIR "/resources/talvero/pictures/") + name);
}

bool isMagenta(QRgb c) { return (c & 0xffffff) == (kMagenta & 0xffffff); }

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

    QImage bg;

private slots:
    void initTestCase()
    {
        bg = picture(QStringLiteral("quiz_background.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!bg.isNull(), "quiz_background.png missing or unreadable");
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        auto row = [](const char *file, int w, int h, bool transparent = false) {
            QTest::newRow(file) << QString::fromLatin1(file) << QSize(w, h) << transparent;
        };
        row("quiz_background.png", 843, 524);
        row("default_question.png", 170, 230);
        row("icon_clock.png", 20, 19);
        row("icon_training.png", 27, 23);
        row("icon_exam.png", 27, 23);
        row("icon_landscape_small.png", 22, 22);
        row("icon_landscape_large.png", 22, 22);
        for (const char *state : {"idle", "hover", "pressed"}) {
            const struct { const char *stem; int w, h; } buttons[] = {
                {"btn_quitter", 85, 44},     {"btn_fichier", 57, 20},    {"btn_parametrer", 90, 25},
                {"btn_precedent", 53, 30},   {"btn_correction", 89, 30}, {"btn_suivant", 53, 30},
                {"btn_commencer", 89, 30},   {"btn_bilan", 116, 31},     {"btn_impression", 116, 31},
                {"btn_retour", 116, 31},     {"btn_loupe", 34, 35},
            };
            for (const auto &b : buttons) {
                const QByteArray file = QByteArray(b.stem) + '_' + state + ".png";
                row(file.constData(), b.w, b.h);
            }
        }
        row("btn_aide_idle.png", 44, 21);
        row("btn_aide_hover.png", 44, 21);
        row("btn_aide_pressed.png", 45, 21);
        for (const char *tool : {"tool_restart.png", "tool_load.png", "tool_globe.png", "tool_close.png",
                                 "tool_exam.png", "tool_training.png", "tool_about.png", "tool_help.png"})
            row(tool, 16, 16, true);
        row("talvero_icon.png", 32, 32, true);
    }

    void sizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        const QImage img = picture(file);
        QVERIFY2(!img.isNull(), qPrintable(file + " missing or unreadable"));
        QCOMPARE(img.size(), size);
        // pictures painted opaque carry no alpha; toolbar images and the icon show what lies behind
        QCOMPARE(img.hasAlphaChannel(), transparent);
        if (transparent) {
            const QImage a = img.convertToFormat(QImage::Format_ARGB32);
            int clear = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    clear += qAlpha(a.pixel(x, y)) == 0;
            QVERIFY2(clear >= a.width() * a.height() / 8, "too little transparent background");
            QVERIFY2(clear <= a.width() * a.height() * 4 / 5, "almost nothing drawn");
        }
    }

    void backgroundAreas_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("content"); // "key", "white", "strip" or "frame"
        QTest::newRow("rows 0-2") << QRect(0, 0, 843, 3) << "key";
        QTest::newRow("rows 521-523") << QRect(0, 521, 843, 3) << "key";
        QTest::newRow("left margin") << QRect(0, 0, 3, 524) << "key";
        QTest::newRow("right margin") << QRect(840, 0, 3, 524) << "key";
        QTest::newRow("left of the left panel") << QRect(0, 116, 16, 408) << "key";
        QTest::newRow("below the left panel") << QRect(0, 507, 328, 17) << "key";
        QTest::newRow("top-left corner") << QRect(3, 3, 2, 2) << "key";
        QTest::newRow("top-right corner") << QRect(838, 3, 2, 2) << "key";
        QTest::newRow("bottom-right corner") << QRect(838, 519, 2, 2) << "key";
        QTest::newRow("left panel") << QRect(21, 121, 305, 384) << "white";
        QTest::newRow("right panel") << QRect(346, 85, 478, 396) << "white";
        QTest::newRow("tab of the right panel") << QRect(664, 40, 146, 45) << "white";
        QTest::newRow("strip under the right panel") << QRect(348, 483, 474, 31) << "strip";
        QTest::newRow("top band, full width") << QRect(3, 20, 837, 80) << "frame";
        QTest::newRow("frame between the panels") << QRect(328, 111, 17, 396) << "frame";
        QTest::newRow("frame below the strip") << QRect(340, 517, 490, 4) << "frame";
        QTest::newRow("frame left of the left panel") << QRect(19, 121, 2, 384) << "frame";
    }

    void backgroundAreas()
    {
        QFETCH(QRect, area);
        QFETCH(QString, content);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = bg.pixel(x, y) & 0xffffff;
                const bool ok = content == "key"     ? isMagenta(c)
                                : content == "white" ? c == 0xffffff
                                : content == "strip" ? c == 0xa7cdc9
                                                     : !isMagenta(c);
                if (!ok)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected %4")
                                         .arg(x).arg(y).arg(c, 6, 16, QChar('0')).arg(content)));
            }
    }

    // Blended outline pixels would become part of the window with a pink cast.
    void noFringeAroundTheKey()
    {
        for (int y = 0; y < bg.height(); ++y)
            for (int x = 0; x < bg.width(); ++x) {
                const QRgb c = bg.pixel(x, y);
                if (isMagenta(c))
                    continue;
                const int distance = std::max({255 - qRed(c), qGreen(c), 255 - qBlue(c)});
                if (distance <= 64)
                    QFAIL(qPrintable(QStringLiteral("near-magenta pixel at (%1, %2)").arg(x).arg(y)));
                const bool onOutline = (x > 0 && isMagenta(bg.pixel(x - 1, y)))
                    || (x + 1 < bg.width() && isMagenta(bg.pixel(x + 1, y)))
                    || (y > 0 && isMagenta(bg.pixel(x, y - 1)))
                    || (y + 1 < bg.height() && isMagenta(bg.pixel(x, y + 1)));
                // the frame is teal: a red channel above the green one is a blend with the key
                if (onOutline && qRed(c) > qGreen(c))
                    QFAIL(qPrintable(QStringLiteral("magenta-tinted outline pixel at (%1, %2)").arg(x).arg(y)));
            }
    }

    void oneRunPerRow()
    {
        for (int y = 0; y < bg.height(); ++y) {
            int runs = 0;
            bool inRun = false;
            for (int x = 0; x < bg.width(); ++x) {
                const bool key = isMagenta(bg.pixel(x, y));
                if (!key && !inRun)
                    ++runs;
                inRun = !key;
            }
            const int expected = (y < 3 || y > 520) ? 0 : 1;
            if (runs != expected)
                QFAIL(qPrintable(QStringLiteral("row %1 has %2 runs").arg(y).arg(runs)));
        }
    }

    // Buttons and icons lying on the frame are cut from the background, so they sit on it seamlessly.
    void cutsLineUpWithTheBackground_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("at");
        const struct { const char *stem; int x, y; } cuts[] = {
            {"btn_quitter", 16, 64},   {"btn_fichier", 11, 39},    {"btn_parametrer", 76, 35},
            {"btn_aide", 96, 38},      {"btn_precedent", 528, 488}, {"btn_correction", 560, 488},
            {"btn_suivant", 632, 488}, {"btn_commencer", 704, 488},
        };
        for (const auto &c : cuts)
            for (const char *state : {"_idle.png", "_hover.png", "_pressed.png"}) {
                const QByteArray file = QByteArray(c.stem) + state;
                QTest::newRow(file.constData()) << QString::fromLatin1(file) << QPoint(c.x, c.y);
            }
        QTest::newRow("icon_clock") << "icon_clock.png" << QPoint(112, 70);
        QTest::newRow("icon_training") << "icon_training.png" << QPoint(165, 36);
        QTest::newRow("icon_exam") << "icon_exam.png" << QPoint(165, 36);
    }

    void cutsLineUpWithTheBackground()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, at);
        const QImage img = picture(file).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!img.isNull());
        for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1)})
            QCOMPARE(img.pixel(corner), bg.pixel(at + corner));
    }

    void statesLookDifferent_data()
    {
        QTest::addColumn<QString>("stem");
        for (const char *stem : {"btn_quitter", "btn_fichier", "btn_parametrer", "btn_aide", "btn_precedent",
                                 "btn_correction", "btn_suivant", "btn_commencer", "btn_bilan", "btn_impression",
                                 "btn_retour", "btn_loupe"})
            QTest::newRow(stem) << QString::fromLatin1(stem);
    }

    void statesLookDifferent()
    {
        QFETCH(QString, stem);
        const QImage idle = picture(stem + "_idle.png");
        const QImage hover = picture(stem + "_hover.png");
        const QImage pressed = picture(stem + "_pressed.png");
        QVERIFY(!idle.isNull() && !hover.isNull() && !pressed.isNull());
        QVERIFY(idle != hover);
        QVERIFY(idle != pressed);
    }

    void programIconKeepsTo16Colours()
    {
        const QList<QRgb> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                     0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
        const QImage icon = picture(QStringLiteral("talvero_icon.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        int red = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb c = icon.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                QCOMPARE(qAlpha(c), 255);
                QVERIFY2(palette.contains(c & 0xffffff),
                         qPrintable(QStringLiteral("off-palette pixel at (%1, %2)").arg(x).arg(y)));
                red += (c & 0xffffff) == 0xff0000;
            }
        QVERIFY2(red > 100, "the question mark should be mostly red");
    }
};

QTEST_GUILESS_MAIN(TestArtwork)
#include "TestArtwork.moc"
