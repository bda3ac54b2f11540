// Paints the 55 cards, the program icon and both arrows onto one sheet.
// With a path it saves the sheet as PNG; without one it shows it in a window.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <iterator>

#include "core/CardPictures.h"
#include "platform/qt/PicturePainter.h"

namespace {

constexpr int Columns = 11;
constexpr int Gap = 4;
constexpr int CardW = 72;
constexpr int CardH = 100;

QImage PaintSheet() {
    const auto cards = vek::CardPictureDesigns();
    const int rows = (static_cast<int>(cards.size()) + Columns - 1) / Columns;
    const int iconRowTop = Gap + rows * (CardH + Gap);
    const int handTop = iconRowTop + 64 + 2 * Gap;
    QImage sheet(Gap + Columns * (CardW + Gap), handTop + 24 + CardH + Gap, QImage::Format_ARGB32);
    // The table's green, so transparent corners show as they will in play.
    sheet.fill(QColor(0, 128, 0));
    QPainter p(&sheet);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        const int x = Gap + (i % Columns) * (CardW + Gap);
        const int y = Gap + (i / Columns) * (CardH + Gap);
        p.drawImage(x, y, vek::qt::PaintPicture(cards[static_cast<std::size_t>(i)]));
    }
    // The icons at their own size and doubled, pixel for pixel.
    const QImage icons[] = {vek::qt::PaintPicture(vek::ProgramIconDesign()),
                            vek::qt::PaintPicture(vek::ArrowDesign(true)),
                            vek::qt::PaintPicture(vek::ArrowDesign(false))};
    int x = Gap;
    for (const QImage& icon : icons) {
        p.drawImage(x, iconRowTop, icon);
        p.drawImage(QRect(x + 32 + Gap, iconRowTop, 64, 64), icon);
        x += 32 + Gap + 64 + 3 * Gap;
    }
    // Two rows of a hand as the table lays them: 24 pixels of each card show.
    const int hand[] = {0, 14, 28, 42, 10, 24, 38, 52, 53, 54, 11, 25, 39, 12, 26, 40, 51, 8, 9, 22, 35};
    for (int i = 0; i < static_cast<int>(std::size(hand)); ++i) {
        const int x = Gap + (i % 13) * 24;
        const int y = handTop + (i / 13) * 24;
        p.drawImage(x, y, vek::qt::PaintPicture(cards[static_cast<std::size_t>(hand[i])]));
    }
    p.end();
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QImage sheet = PaintSheet();
    if (argc > 1) {
        if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "CardSheet: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    QLabel view;
    view.setWindowTitle(QStringLiteral("Vek32 pictures"));
    view.setPixmap(QPixmap::fromImage(sheet));
    view.show();
    return app.exec();
}
