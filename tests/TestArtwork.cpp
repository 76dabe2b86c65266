// Checks the committed pictures: sizes, the magenta key around the shaped backgrounds, room for the
// texts laid over them, and that the buttons cut from a background line up with it.
#include <QImage>
#include <QRect>
#include <QtTest>

namespace {

// Key colour. Pixels of this RGB are cut out of a window's shape, and the window tests pass the
// same qRgb to RegionDesPixels.
const QRgb kMagenta = qRgb(255, 0, 255);

// Loads a picture by file name from the resources folder under PROJECT_SOURCE_DIR, which the build
// defines. A missing or unreadable file gives a null QImage, and every caller checks for that.
QImage picture(const QString &name)
{
    return QImage(QStringLiteral(PROJECT_SOURCE_DIR "/resources/talvero/pictures/") + name);
}

// Compares RGB only and ignores alpha, so a key pixel matches whatever alpha value the format
// stores.
bool isMagenta(QRgb c) { return (c & 0xffffff) == (kMagenta & 0xffffff); }

// Backgrounds are converted to RGB32, so pixel() returns opaque 0xffRRGGBB values whatever the
// file's own format. A null picture stays null.
QImage background(const QString &name) { return picture(name).convertToFormat(QImage::Format_RGB32); }

} // namespace

// These are pure image checks with no window shown, which is why the file ends with
// QTEST_GUILESS_MAIN.
class TestArtwork : public QObject {
    Q_OBJECT

    static void shapedBackgrounds()
    {
        // Shared rows for noFringeAroundTheKey and oneRunPerRow. It is a plain static function,
        // not listed under private slots, so QtTest never runs it as a test.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("firstRow"); // rows of the window; the others are all key
        QTest::addColumn<int>("lastRow");
        // How far red may rise above green on the outline: the frames are teal, blue and
        // grey-lavender, so more would be a blend with the key.
        QTest::addColumn<int>("redOverGreen");
        // quiz_background.png is 524 rows tall and its window spans rows 3 to 520. Rows 0 to 2 and
        // 521 to 523 must therefore be all key, as backgroundAreas also checks.
        QTest::newRow("quiz") << "quiz_background.png" << 3 << 520 << 0;
        QTest::newRow("feedback") << "feedback_background.png" << 3 << 197 << 0;
        // Only the notice picture allows red to exceed green by up to 10 on its outline; the
        // others allow no red surplus at all.
        QTest::newRow("notice") << "notice_background.png" << 2 << 217 << 10;
        QTest::newRow("about") << "about_background.png" << 6 << 394 << 0;
        QTest::newRow("image") << "image_background.png" << 2 << 426 << 0;
    }

private slots:

    void sizes_data()
    {
        // Every picture the program loads gets a row with its expected size. transparent marks the
        // files that must carry an alpha channel.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        // transparent defaults to false, for pictures painted opaque.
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
        // Each button stem gets one file per state, all of the same size. For example,
        // btn_quitter_idle.png must be 85 x 44.
        for (const char *state : {"idle", "hover", "pressed"}) {
            const struct { const char *stem; int w, h; } buttons[] = {
                {"btn_quitter", 85, 44},     {"btn_fichier", 57, 20},    {"btn_parametrer", 90, 25},
                {"btn_precedent", 53, 30},   {"btn_correction", 89, 30}, {"btn_suivant", 53, 30},
                {"btn_commencer", 89, 30},   {"btn_bilan", 116, 31},     {"btn_impression", 116, 31},
                {"btn_retour", 116, 31},     {"btn_loupe", 34, 35},
            };
            for (const auto &b : buttons) {
                // The file name is built from stem, state and extension, e.g.
                // btn_fichier_hover.png.
                const QByteArray file = QByteArray(b.stem) + '_' + state + ".png";
                row(file.constData(), b.w, b.h);
            }
        }
        row("btn_aide_idle.png", 44, 21);
        row("btn_aide_hover.png", 44, 21);
        // The pressed help button is 45 wide, one pixel more than its other two states.
        row("btn_aide_pressed.png", 45, 21);
        for (const char *tool : {"tool_restart.png", "tool_load.png", "tool_globe.png", "tool_close.png",
                                 "tool_exam.png", "tool_training.png", "tool_about.png", "tool_help.png"})
            row(tool, 16, 16, true);
        row("talvero_icon.png", 32, 32, true);
        row("feedback_background.png", 313, 201);
        // The feedback and image close buttons have a fourth, disabled state, each at 38 x 39.
        for (const char *state : {"idle", "hover", "pressed", "disabled"}) {
            const QByteArray file = QByteArray("btn_feedback_close_") + state + ".png";
            row(file.constData(), 38, 39);
        }
        row("notice_background.png", 346, 220);
        row("about_background.png", 400, 400);
        row("image_background.png", 539, 430);
        for (const char *state : {"idle", "hover", "pressed", "disabled"}) {
            const QByteArray file = QByteArray("btn_image_close_") + state + ".png";
            row(file.constData(), 38, 39);
        }
    }

    void sizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        const QImage img = picture(file);
        // A null image means the file is missing or could not be decoded, and the row fails before
        // the size is read.
        QVERIFY2(!img.isNull(), qPrintable(file + " missing or unreadable"));
        QCOMPARE(img.size(), size);
        // pictures painted opaque carry no alpha; toolbar images and the icon show what lies behind
        QCOMPARE(img.hasAlphaChannel(), transparent);
        if (transparent) {
            // Converted to ARGB32 so qAlpha reads a real alpha value for every pixel, whatever the
            // stored format.
            const QImage a = img.convertToFormat(QImage::Format_ARGB32);
            int clear = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    clear += qAlpha(a.pixel(x, y)) == 0;
            // For a 16 x 16 tool image, at least 32 of its 256 pixels must be fully clear (one
            // eighth) and at most 204 (1024 / 5 with integer division). The icon at 32 x 32 needs
            // 128 to 819.
            QVERIFY2(clear >= a.width() * a.height() / 8, "too little transparent background");
            QVERIFY2(clear <= a.width() * a.height() * 4 / 5, "almost nothing drawn");
        }
    }

    void backgroundAreas_data()
    {
        // Rectangles are QRect(x, y, width, height), and the test covers right() and bottom()
        // inclusively. So QRect(840, 0, 3, 524) covers columns 840 to 842 of the 843-wide quiz
        // picture.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("area");
        // "key", "white", "strip", "navy", "frame", or "light": pale enough under navy text
        QTest::addColumn<QString>("content");
        auto row = [](const char *name, const char *file, QRect area, const char *content) {
            QTest::newRow(name) << QString::fromLatin1(file) << area << QString::fromLatin1(content);
        };
        const char *quiz = "quiz_background.png";
        row("quiz: rows 0-2", quiz, QRect(0, 0, 843, 3), "key");
        row("quiz: rows 521-523", quiz, QRect(0, 521, 843, 3), "key");
        row("quiz: left margin", quiz, QRect(0, 0, 3, 524), "key");
        row("quiz: right margin", quiz, QRect(840, 0, 3, 524), "key");
        // The quiz outline steps in from row 116 down: columns 0 to 15 stay key from there to the
        // bottom edge.
        row("quiz: left of the left panel", quiz, QRect(0, 116, 16, 408), "key");
        row("quiz: below the left panel", quiz, QRect(0, 507, 328, 17), "key");
        row("quiz: top-left corner", quiz, QRect(3, 3, 2, 2), "key");
        row("quiz: top-right corner", quiz, QRect(838, 3, 2, 2), "key");
        row("quiz: bottom-right corner", quiz, QRect(838, 519, 2, 2), "key");
        row("quiz: left panel", quiz, QRect(21, 121, 305, 384), "white");
        row("quiz: right panel", quiz, QRect(346, 85, 478, 396), "white");
        row("quiz: tab of the right panel", quiz, QRect(664, 40, 146, 45), "white");
        row("quiz: strip under the right panel", quiz, QRect(348, 483, 474, 31), "strip");
        row("quiz: top band, full width", quiz, QRect(3, 20, 837, 80), "frame");
        row("quiz: frame between the panels", quiz, QRect(328, 111, 17, 396), "frame");
        row("quiz: frame below the strip", quiz, QRect(340, 517, 490, 4), "frame");
        row("quiz: frame left of the left panel", quiz, QRect(19, 121, 2, 384), "frame");

        const char *feedback = "feedback_background.png";
        row("feedback: outermost rows", feedback, QRect(0, 0, 313, 3), "key");
        row("feedback: bottom rows", feedback, QRect(0, 198, 313, 3), "key");
        row("feedback: left columns", feedback, QRect(0, 0, 2, 201), "key");
        row("feedback: right columns", feedback, QRect(309, 0, 4, 201), "key");
        row("feedback: below the tab", feedback, QRect(256, 72, 57, 129), "key");
        row("feedback: top-left corner", feedback, QRect(2, 3, 2, 2), "key");
        row("feedback: top-right corner", feedback, QRect(307, 3, 2, 2), "key");
        row("feedback: bottom-left corner", feedback, QRect(2, 196, 2, 2), "key");
        row("feedback: top band", feedback, QRect(4, 8, 303, 50), "frame");
        row("feedback: frame left of the panel", feedback, QRect(2, 10, 12, 180), "frame");
        // These frame rows only require "not key", so any frame colour or drawing passes.
        row("feedback: frame below the panel", feedback, QRect(8, 178, 232, 19), "frame");
        row("feedback: frame right of the panel", feedback, QRect(234, 64, 13, 125), "frame");
        row("feedback: panel tab under the verdict", feedback, QRect(22, 38, 100, 17), "white");
        row("feedback: panel body under the text box", feedback, QRect(16, 72, 209, 105), "white");
        row("feedback: band under the title", feedback, QRect(152, 24, 84, 20), "light");

        const char *notice = "notice_background.png";
        row("notice: top border line", notice, QRect(0, 0, 346, 1), "key");
        row("notice: bottom border line", notice, QRect(0, 219, 346, 1), "key");
        row("notice: left border line", notice, QRect(0, 0, 1, 220), "key");
        row("notice: right border line", notice, QRect(345, 0, 1, 220), "key");
        row("notice: top-left corner", notice, QRect(2, 2, 3, 3), "key");
        row("notice: bottom-right corner", notice, QRect(341, 215, 3, 3), "key");
        row("notice: across the middle", notice, QRect(2, 30, 342, 160), "frame");
        row("notice: title line", notice, QRect(40, 24, 265, 20), "light");
        row("notice: sentence on the right", notice, QRect(176, 60, 155, 106), "light");
        row("notice: blinking line", notice, QRect(104, 184, 159, 16), "light");

        const char *about = "about_background.png";
        row("about: top margin", about, QRect(0, 0, 400, 6), "key");
        row("about: bottom margin", about, QRect(0, 395, 400, 5), "key");
        row("about: left margin", about, QRect(0, 0, 6, 400), "key");
        row("about: right margin", about, QRect(393, 0, 7, 400), "key");
        row("about: top-left corner", about, QRect(6, 6, 3, 3), "key");
        row("about: top-right corner", about, QRect(390, 6, 3, 3), "key");
        row("about: bottom-left corner", about, QRect(6, 392, 3, 3), "key");
        row("about: bottom-right corner", about, QRect(390, 392, 3, 3), "key");
        row("about: left line", about, QRect(6, 40, 3, 320), "navy");
        row("about: right line", about, QRect(390, 40, 3, 320), "navy");
        row("about: top line", about, QRect(40, 6, 320, 3), "navy");
        row("about: bottom line", about, QRect(40, 392, 320, 3), "navy");
        row("about: under the title labels", about, QRect(24, 16, 262, 48), "light");
        row("about: under the credit label", about, QRect(24, 370, 220, 18), "light");
        row("about: across the middle", about, QRect(9, 30, 381, 340), "frame");
        // The two middle bands together cover the inside of the navy lines, except the four corner
        // areas next to the rounded corners.
        row("about: down the middle", about, QRect(30, 9, 340, 383), "frame");

        const char *image = "image_background.png";
        row("image: top rows", image, QRect(0, 0, 539, 2), "key");
        row("image: bottom rows", image, QRect(0, 427, 539, 3), "key");
        row("image: left columns", image, QRect(0, 0, 2, 430), "key");
        row("image: right of the strip", image, QRect(535, 0, 4, 430), "key");
        // Columns 474 to 538 are key from row 64 down. This matches the window test, where (500,
        // 63) is inside the shape and (500, 64) outside.
        row("image: below the strip", image, QRect(474, 64, 65, 366), "key");
        row("image: top-left corner", image, QRect(2, 2, 2, 2), "key");
        row("image: top-right corner of the strip", image, QRect(532, 2, 3, 3), "key");
        row("image: bottom-right corner", image, QRect(471, 424, 3, 3), "key");
        row("image: bottom-left corner", image, QRect(2, 424, 2, 3), "key");
        row("image: the body", image, QRect(4, 16, 468, 398), "frame");
        row("image: the strip", image, QRect(474, 4, 44, 56), "frame");
        // The strip's right end reaches column 532, so the window's widest rows are its top ones.
        row("image: the strip's right end", image, QRect(474, 20, 59, 38), "frame");
        row("image: panel under the scroll box", image, QRect(16, 74, 441, 321), "white");
        row("image: tab under the picture title", image, QRect(24, 24, 236, 40), "white");
    }

    void backgroundAreas()
    {
        QFETCH(QString, file);
        QFETCH(QRect, area);
        QFETCH(QString, content);
        // Read as RGB32 so the masked comparisons below see plain 0xRRGGBB values.
        const QImage img = background(file);
        QVERIFY2(!img.isNull(), qPrintable(file + " missing or unreadable"));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = img.pixel(x, y) & 0xffffff;
                // Each content name picks its test. key, white, strip and navy must be exact
                // colours. light needs a gray level of at least 170 and no key. Any other name,
                // frame included, only needs to be something other than the key.
                const bool ok = content == "key"     ? isMagenta(c)
                                : content == "white" ? c == 0xffffff
                                : content == "strip" ? c == 0xa7cdc9
                                : content == "navy"  ? c == 0x000080
                                : content == "light" ? qGray(c) >= 170 && !isMagenta(c)
                                                     : !isMagenta(c);
                // Stops at the first failing pixel, and reports its place, colour and the expected
                // content.
                if (!ok)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected %4")
                                         .arg(x).arg(y).arg(c, 6, 16, QChar('0')).arg(content)));
            }
    }

    // Blended outline pixels would become part of the window with a pink cast.
    void noFringeAroundTheKey_data() { shapedBackgrounds(); }
    void noFringeAroundTheKey()
    {
        QFETCH(QString, file);
        QFETCH(int, redOverGreen);
        const QImage bg = background(file);
        QVERIFY2(!bg.isNull(), qPrintable(file + " missing or unreadable"));
        for (int y = 0; y < bg.height(); ++y)
            for (int x = 0; x < bg.width(); ++x) {
                const QRgb c = bg.pixel(x, y);
                if (isMagenta(c))
                    continue;
                // distance is the largest channel gap from pure magenta. 0xd020e0 gives max(47,
                // 32, 31) = 47 and fails as near-magenta. The teal 0x36bea1 gives max(201, 190,
                // 94) = 201 and passes.
                const int distance = std::max({255 - qRed(c), qGreen(c), 255 - qBlue(c)});
                if (distance <= 64)
                    QFAIL(qPrintable(QStringLiteral("near-magenta pixel at (%1, %2)").arg(x).arg(y)));
                // A pixel lies on the outline when one of its four neighbours is key. Each
                // neighbour is bounds-checked, so pixels on the image edge are handled too.
                const bool onOutline = (x > 0 && isMagenta(bg.pixel(x - 1, y)))
                    || (x + 1 < bg.width() && isMagenta(bg.pixel(x + 1, y)))
                    || (y > 0 && isMagenta(bg.pixel(x, y - 1)))
                    || (y + 1 < bg.height() && isMagenta(bg.pixel(x, y + 1)));
                // On the outline, red may exceed green by at most redOverGreen. With 0, any red
                // surplus fails the row.
                if (onOutline && qRed(c) - qGreen(c) > redOverGreen)
                    QFAIL(qPrintable(QStringLiteral("magenta-tinted outline pixel at (%1, %2)").arg(x).arg(y)));
            }
    }

    void oneRunPerRow_data() { shapedBackgrounds(); }
    void oneRunPerRow()
    {
        QFETCH(QString, file);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        const QImage bg = background(file);
        QVERIFY2(!bg.isNull(), qPrintable(file + " missing or unreadable"));
        for (int y = 0; y < bg.height(); ++y) {
            // runs counts the places where a non-key pixel follows a key pixel or the row's start.
            // A row of key, body, key, body, key has 2 runs and fails.
            int runs = 0;
            bool inRun = false;
            for (int x = 0; x < bg.width(); ++x) {
                const bool key = isMagenta(bg.pixel(x, y));
                if (!key && !inRun)
                    ++runs;
                inRun = !key;
            }
            // Rows outside firstRow to lastRow must be all key. Rows inside must hold exactly one
            // unbroken stretch of window, so the shape has no holes or separate pieces on any row.
            const int expected = (y < firstRow || y > lastRow) ? 0 : 1;
            if (runs != expected)
                QFAIL(qPrintable(QStringLiteral("row %1 has %2 runs").arg(y).arg(runs)));
        }
    }

    // Buttons and icons lying on the frame are cut from the background, so they sit on it seamlessly.
    void cutsLineUpWithTheBackground_data()
    {
        QTest::addColumn<QString>("file");
        // at is where the cut picture's top-left lies on its background. Every state of a button
        // is checked at the same place.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("background");
        const QString quiz = QStringLiteral("quiz_background.png");
        const struct { const char *stem; int x, y; } cuts[] = {
            {"btn_quitter", 16, 64},   {"btn_fichier", 11, 39},    {"btn_parametrer", 76, 35},
            {"btn_aide", 96, 38},      {"btn_precedent", 528, 488}, {"btn_correction", 560, 488},
            {"btn_suivant", 632, 488}, {"btn_commencer", 704, 488},
        };
        for (const auto &c : cuts)
            for (const char *state : {"_idle.png", "_hover.png", "_pressed.png"}) {
                const QByteArray file = QByteArray(c.stem) + state;
                // Three states per stem. For example, btn_aide_pressed.png is checked at (96, 38)
                // even though it is one pixel wider than its other states.
                QTest::newRow(file.constData()) << QString::fromLatin1(file) << QPoint(c.x, c.y) << quiz;
            }
        QTest::newRow("icon_clock") << "icon_clock.png" << QPoint(112, 70) << quiz;
        QTest::newRow("icon_training") << "icon_training.png" << QPoint(165, 36) << quiz;
        QTest::newRow("icon_exam") << "icon_exam.png" << QPoint(165, 36) << quiz;
        for (const char *state : {"idle", "hover", "pressed", "disabled"}) {
            const QByteArray file = QByteArray("btn_feedback_close_") + state + ".png";
            QTest::newRow(file.constData()) << QString::fromLatin1(file) << QPoint(256, 16)
                                            << QStringLiteral("feedback_background.png");
        }
        for (const char *state : {"idle", "hover", "pressed", "disabled"}) {
            const QByteArray file = QByteArray("btn_image_close_") + state + ".png";
            QTest::newRow(file.constData()) << QString::fromLatin1(file) << QPoint(480, 16)
                                            << QStringLiteral("image_background.png");
        }
    }

    void cutsLineUpWithTheBackground()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, at);
        QFETCH(QString, background);
        const QImage img = picture(file).convertToFormat(QImage::Format_RGB32);
        // The leading :: names the free function, because the local QString called background
        // hides it.
        const QImage bg = ::background(background);
        QVERIFY(!img.isNull() && !bg.isNull());
        // Compares three corners: top-left, top-right and bottom-left, all in RGB32. For
        // btn_quitter at (16, 64), its pixel (84, 0) must equal the background's pixel (100, 64).
        for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1)})
            QCOMPARE(img.pixel(corner), bg.pixel(at + corner));
    }

    void statesLookDifferent_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("states");
        const QStringList three = {QStringLiteral("idle"), QStringLiteral("hover"), QStringLiteral("pressed")};
        for (const char *stem : {"btn_quitter", "btn_fichier", "btn_parametrer", "btn_aide", "btn_precedent",
                                 "btn_correction", "btn_suivant", "btn_commencer", "btn_bilan", "btn_impression",
                                 "btn_retour", "btn_loupe"})
            QTest::newRow(stem) << QString::fromLatin1(stem) << three;
        // btn_feedback_close also compares its disabled picture. btn_image_close lists only three
        // states, because its disabled picture must equal hover and would fail the pairwise check.
        QTest::newRow("btn_feedback_close") << QStringLiteral("btn_feedback_close")
                                            << (three + QStringList{QStringLiteral("disabled")});
        QTest::newRow("btn_image_close") << QStringLiteral("btn_image_close") << three;
    }

    void statesLookDifferent()
    {
        QFETCH(QString, stem);
        QFETCH(QStringList, states);
        QList<QImage> looks;
        for (const QString &state : states) {
            looks << picture(stem + '_' + state + ".png");
            QVERIFY2(!looks.last().isNull(), qPrintable(stem + '_' + state + " missing or unreadable"));
        }
        // Every pair is compared once, i before j, so three states give three comparisons and four
        // give six.
        for (qsizetype i = 0; i < looks.size(); ++i)
            for (qsizetype j = i + 1; j < looks.size(); ++j)
                QVERIFY2(looks[i] != looks[j], qPrintable(states[i] + " looks like " + states[j]));
    }

    // A disabled button that is drawn like another state.
    void disabledLikeAnotherState_data()
    {
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("same");
        // Any further pair of files expected to be identical would go here as another row.
        QTest::newRow("image window close") << "btn_image_close_disabled.png" << "btn_image_close_hover.png";
    }

    void disabledLikeAnotherState()
    {
        QFETCH(QString, disabled);
        QFETCH(QString, same);
        const QImage a = picture(disabled), b = picture(same);
        QVERIFY(!a.isNull() && !b.isNull());
        // Both files must decode to equal images, so the disabled close button of the image window
        // looks exactly like its hover state.
        QVERIFY(a == b);
    }

    // Colours named for the pictures, at points where nothing else is drawn over them.
    void colours_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // The largest gap over red, green and blue must not exceed the tolerance. For example,
        // (60, 190, 150) against (54, 190, 161) is off by max(6, 0, 11) = 11, which is within 12.
        QTest::addColumn<int>("tolerance"); // per channel
        QTest::newRow("about: plain ground") << "about_background.png" << QPoint(40, 200) << QColor(218, 218, 218) << 0;
        QTest::newRow("about: ground by the corner") << "about_background.png" << QPoint(380, 380) << QColor(218, 218, 218) << 0;
        QTest::newRow("image: frame near the top") << "image_background.png" << QPoint(8, 24) << QColor(54, 190, 161) << 12;
        QTest::newRow("image: frame near the bottom") << "image_background.png" << QPoint(200, 420) << QColor(8, 135, 153) << 6;
        QTest::newRow("image: outline") << "image_background.png" << QPoint(2, 200) << QColor(0, 52, 56) << 40;
    }

    void colours()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QFETCH(int, tolerance);
        const QImage img = background(file);
        QVERIFY(!img.isNull());
        // Read from the RGB32 background, so alpha plays no part and the channels are those of the
        // file.
        const QRgb c = img.pixel(at);
        const int off = std::max({std::abs(qRed(c) - colour.red()), std::abs(qGreen(c) - colour.green()),
                                  std::abs(qBlue(c) - colour.blue())});
        QVERIFY2(off <= tolerance, qPrintable(QStringLiteral("#%1 is %2 away").arg(c & 0xffffff, 6, 16, QChar('0')).arg(off)));
    }

    void programIconKeepsTo16Colours()
    {
        // Sixteen RGB values. Every opaque pixel of the icon must be one of them.
        const QList<QRgb> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                     0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
        const QImage icon = picture(QStringLiteral("talvero_icon.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        int red = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb c = icon.pixel(x, y);
                // Fully clear pixels are skipped. Any partly transparent pixel fails the alpha
                // check that follows.
                if (qAlpha(c) == 0)
                    continue;
                QCOMPARE(qAlpha(c), 255);
                QVERIFY2(palette.contains(c & 0xffffff),
                         qPrintable(QStringLiteral("off-palette pixel at (%1, %2)").arg(x).arg(y)));
                // Counts pure red pixels among the opaque ones.
                red += (c & 0xffffff) == 0xff0000;
            }
        // More than 100 of the icon's 1024 pixels (32 x 32) must be pure red.
        QVERIFY2(red > 100, "the question mark should be mostly red");
    }
};

// Runs the slots without creating a GUI application, which these image-only checks do not need.
QTEST_GUILESS_MAIN(TestArtwork)
#include "TestArtwork.moc"
